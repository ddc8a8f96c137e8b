#include "tasks/registers/TaskRegistersWindows.h"

#include "shell/Windowdispatcher.h"
#include "tasks/registers/TaskStagesListForm.h"

void RegisterTaskRegistersWindows()
{
    RegisterWindow(wcTaskStagesList, WindowFactoryS<TTaskStagesListForm>());
}
