#include "shell/Applicationwindows.h"

#include "reports/engine/ReportEngineWindows.h"

void RegisterApplicationWindows()
{
    RegisterReportEngineWindows();
}
