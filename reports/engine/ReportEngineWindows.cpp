#include "reports/engine/ReportEngineWindows.h"

#include "reports/engine/HBDataRep.h"
#include "reports/engine/ParamReportSettings.h"
#include "shell/Windowdispatcher.h"

void RegisterReportEngineWindows()
{
    RegisterWindow(0xB009, WindowFactoryDP<THBDataReportForm>());
    RegisterWindow(0xB00E, WindowFactoryS<TParamReportSettingsForm>());
}
