/*
 * Registers two forms with the dispatcher through different factory templates, WindowFactoryDP for
 * the first and WindowFactoryS for the second.
 */
#include "reports/engine/ReportEngineWindows.h"

#include "reports/engine/HBDataRep.h"
#include "reports/engine/ParamReportSettings.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

void RegisterReportEngineWindows()
{
    RegisterWindow(wcHBDataReport, WindowFactoryDP<THBDataReportForm>());
    RegisterWindow(wcParamReportSettings, WindowFactoryS<TParamReportSettingsForm>());
}
