#pragma once
// Registers the dialogs of the task stages with their launchers: the stage editor
// (ShowTaskStageEditor) and the task document editor (ShowTaskDocumentEditor). Called once by
// the client's start-up.
void RegisterTaskStagesWindows();
