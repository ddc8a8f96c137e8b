#include "reports/printed/PrintedReportsWindows.h"

#include "reports/printed/AddControlCardRepForm.h"
#include "reports/printed/RegisterCardReportForm.h"
#include "shell/Reportdialoglaunchers.h"

void RegisterPrintedReports()
{
    ShowRegisterCardReport.RegisterCard<TRegisterCardReportForm>();
    ShowAddControlCardReport.RegisterCard<TAddControlCardRepForm>();
}
