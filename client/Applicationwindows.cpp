#include "shell/Applicationwindows.h"

#include "appeals/register/AppealsExtendedFilterWindows.h"
#include "appeals/register/BatchQuestionCloseEditorForm.h"
#include "appeals/register/BatchQuestionToExecuteEditorForm.h"
#include "reports/engine/ReportEngineWindows.h"
#include "settings/SettingsWindows.h"
#include "shell/ShellWindows.h"
#include "tasks/card/TaskCardWindows.h"
#include "tasks/registers/TaskRegistersWindows.h"
#include "tasks/stages/TaskStagesWindows.h"

void RegisterApplicationWindows()
{
    RegisterShellWindows();
    RegisterSettingsWindows();
    RegisterReportEngineWindows();
    RegisterTaskStagesWindows();
    RegisterTaskCardWindows();
    RegisterTaskRegistersWindows();
    RegisterAppealsExtendedFilter();
    RegisterBatchQuestionCloseEditor();
    RegisterBatchQuestionToExecuteEditor();
}
