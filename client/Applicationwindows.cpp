#include "shell/Applicationwindows.h"

#include "reports/engine/ReportEngineWindows.h"
#include "shell/ShellWindows.h"

void RegisterApplicationWindows()
{
    RegisterShellWindows();
    RegisterReportEngineWindows();
}
