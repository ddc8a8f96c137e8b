#pragma once
// Registers the task card and its companions with their launchers (ShowTaskEditor,
// ShowTaskPartEditor, ShowExternalTaskEditor) and the co-executors window with its code. Called
// once by the client's start-up.
void RegisterTaskCardWindows();
