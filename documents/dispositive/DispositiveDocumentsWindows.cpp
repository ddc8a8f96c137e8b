#include "documents/dispositive/DispositiveDocumentsWindows.h"

#include "documents/dispositive/DispositiveDocumentsAccForm.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

void RegisterDispositiveDocumentsWindows()
{
    RegisterWindow(wcDispositiveDocumentsAcc, WindowFactoryS<TDispositiveDocumentsAccForm>());
}
