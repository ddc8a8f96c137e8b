#pragma once
// Registers the windows of the task registers with the dispatcher: the course of execution of
// a task (wcTaskStagesList), the documents by tasks (wcTaskDocuments) and the registry of task
// documents (wcTaskDocumentsRegistry). Called once by the client's start-up.
void RegisterTaskRegistersWindows();
