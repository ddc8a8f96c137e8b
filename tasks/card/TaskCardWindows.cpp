#include "tasks/card/TaskCardWindows.h"

#include "shell/Editorlaunchers.h"
#include "tasks/card/TaskEditorForm.h"
#include "tasks/stages/Taskdata.h"

void RegisterTaskCardWindows()
{
    ShowTaskEditor.RegisterCard<TTaskEditorForm>();
}
