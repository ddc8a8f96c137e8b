#include "documents/incoming/register/IncomingRegisterWindows.h"

#include "documents/incoming/register/IncomingDocumentsAccForm.h"
#include "shell/Windowdispatcher.h"

void RegisterIncomingRegisterWindows()
{
    RegisterWindow(wcIncomingDocumentsAcc, WindowFactoryS<TIncomingDocumentsAccForm>());
}
