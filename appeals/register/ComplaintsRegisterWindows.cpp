/*
 * Binds the window code to a factory of the form, so callers open it by code alone.
 */
#include "appeals/register/ComplaintsRegisterWindows.h"

#include "appeals/register/ComplaintAccountingForm.h"
#include "shell/Windowdispatcher.h"

void RegisterComplaintsRegisterWindows()
{
    RegisterWindow(wcComplaintAccounting, WindowFactoryS<TComplaintAccountingForm>());
}
