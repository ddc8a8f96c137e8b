#include "reports/printed/PrintedReportsWindows.h"

#include "reports/printed/AddControlCardRepForm.h"
#include "reports/printed/FreeNumbersForm.h"
#include "reports/printed/RegisterCardReportForm.h"
#include "shell/Reportdialoglaunchers.h"
#include "shell/Windowdispatcher.h"

void RegisterPrintedReports()
{
    ShowRegisterCardReport.RegisterCard<TRegisterCardReportForm>();
    ShowAddControlCardReport.RegisterCard<TAddControlCardRepForm>();
    RegisterWindow(wcFreeNumbers, WindowFactoryD<TFreeNumbersForm>());
}
