#include "shell/Applicationwindows.h"

#include "reports/engine/ReportEngineWindows.h"
#include "settings/SettingsWindows.h"
#include "shell/ShellWindows.h"
#include "tasks/stages/TaskStagesWindows.h"

void RegisterApplicationWindows()
{
    RegisterShellWindows();
    RegisterSettingsWindows();
    RegisterReportEngineWindows();
    RegisterTaskStagesWindows();
}
