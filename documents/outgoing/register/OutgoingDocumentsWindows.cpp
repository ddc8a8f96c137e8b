#include "documents/outgoing/register/OutgoingDocumentsWindows.h"

#include "documents/outgoing/register/OutgoingDocumentsForm.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

void RegisterOutgoingDocumentsWindows()
{
    RegisterWindow(wcOutgoingDocuments, WindowFactoryS<TOutgoingDocumentsForm>());
}
