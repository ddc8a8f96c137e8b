#include "appeals/reception/ReceptionWindows.h"

#include "appeals/reception/PrerecordComplaintAccForm.h"
#include "shell/Windowdispatcher.h"

void RegisterReceptionWindows()
{
    RegisterWindow(wcPrerecordComplaintAcc, WindowFactoryS<TPrerecordComplaintAccForm>());
}
