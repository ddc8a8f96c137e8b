#include "tasks/card/TaskCardWindows.h"

#include "shell/Editorlaunchers.h"
#include "shell/Windowdispatcher.h"
#include "tasks/card/ExternalTaskEditorForm.h"
#include "tasks/card/TaskAccomplicesForm.h"
#include "tasks/card/TaskEditorForm.h"
#include "tasks/card/TaskPartEditorForm.h"
#include "tasks/stages/Taskdata.h"
#include "tasks/stages/Taskeditorlaunchers.h"

void RegisterTaskCardWindows()
{
    ShowTaskEditor.RegisterCard<TTaskEditorForm>();
    ShowTaskPartEditor.RegisterCard<TTaskPartEditorForm>();
    ShowExternalTaskEditor.RegisterCard<TExternalTaskEditorForm>();
    RegisterWindow(wcTaskAccomplices, WindowFactoryS<TTaskAccomplicesForm>());
}
