/*
 * Connects the statistical reports' forms to the shell: the list and parameter windows go to the
 * dispatcher under their window codes, and the two record cards go to their launcher objects.
 */
#include "reports/statistics/StatisticalReportsWindows.h"

#include "reports/statistics/RegistredStatRepParamsForm.h"
#include "reports/statistics/RegistredStatReportEditorForm.h"
#include "reports/statistics/RegistredStatReportStrEditorForm.h"
#include "reports/statistics/ReportParamsForm.h"
#include "reports/statistics/StatReportAccountingForm.h"
#include "reports/statistics/StatReportForm.h"
#include "reports/statistics/StatReportSettingsForm.h"
#include "shell/Editorlaunchers.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

void RegisterStatisticalReports()
{
    RegisterWindow(wcStatReportAccounting, WindowFactoryS<TStatReportAccountingForm>());
    RegisterWindow(wcStatReport, WindowFactoryS<TStatReportForm>());
    RegisterWindow(wcStatReportSettings, WindowFactoryS<TStatReportSettingsForm>());
    RegisterWindow(wcReportParams, WindowFactoryS<TReportParamsForm>());
    RegisterWindow(wcRegistredStatRepParams, WindowFactoryS<TRegistredStatRepParamsForm>());
    // A card gets no window code here; the launcher object takes the form class as a template
    // argument and stands for the card in place of a code.
    ShowRegistredStatReportEditor.RegisterCard<TRegistredStatReportEditorForm>();
    ShowRegistredStatReportStrEditor.RegisterCard<TRegistredStatReportStrEditorForm>();
}
