/*
 * Ties the two stage dialogs' form classes to their launchers, which open nothing and answer 2
 * until then.
 */
#include "tasks/stages/TaskStagesWindows.h"

#include "tasks/stages/TaskDocumentEditorForm.h"
#include "tasks/stages/TaskStageEditorForm.h"
#include "tasks/stages/Taskeditorlaunchers.h"

void RegisterTaskStagesWindows()
{
    ShowTaskDocumentEditor.RegisterCard<TTaskDocumentEditorForm>();
    ShowTaskStageEditor.RegisterCard<TTaskStageEditorForm>();
}
