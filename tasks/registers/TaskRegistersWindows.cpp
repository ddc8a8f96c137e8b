#include "tasks/registers/TaskRegistersWindows.h"

#include "shell/Windowdispatcher.h"
#include "tasks/registers/TaskStagesListForm.h"
#include "tasks/registers/TasksAnalysisForm.h"

void RegisterTaskRegistersWindows()
{
    RegisterWindow(wcTaskStagesList, WindowFactoryS<TTaskStagesListForm>());
    RegisterWindow(wcTasksAnalysis, WindowFactoryD<TTasksAnalysisForm>());
}
