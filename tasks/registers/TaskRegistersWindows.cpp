#include "tasks/registers/TaskRegistersWindows.h"

#include "shell/Windowdispatcher.h"
#include "tasks/registers/TaskStagesListForm.h"
#include "tasks/registers/TasksAccForm.h"

void RegisterTaskRegistersWindows()
{
    RegisterWindow(wcTaskStagesList, WindowFactoryS<TTaskStagesListForm>());
    RegisterWindow(wcTasksAcc, WindowFactoryS<TTasksAccForm>());
}
