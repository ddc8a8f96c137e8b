#pragma once
// Registers the windows of the task registers with the dispatcher: the course of execution of
// a task (wcTaskStagesList), the documents by tasks (wcTaskDocuments), the registry of task
// documents (wcTaskDocumentsRegistry) and the register of tasks (wcTasksAcc), with the extended
// selection of tasks behind ShowTasksExtendedFilter. Called once by the client's start-up.
void RegisterTaskRegistersWindows();
