/*
 * Hands the outgoing documents window's factory to the window dispatcher under its code, and gives
 * the extended-selection launcher a function that builds its form. No form is built while the
 * registration runs.
 */
#include "documents/outgoing/register/OutgoingDocumentsWindows.h"

#include "documents/outgoing/register/OutgoingDocsExtendedFilterForm.h"
#include "documents/outgoing/register/OutgoingDocumentsForm.h"
#include "shell/Editorlaunchers.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

void RegisterOutgoingDocumentsWindows()
{
    RegisterWindow(wcOutgoingDocuments, WindowFactoryS<TOutgoingDocumentsForm>());
    // The form edits the caller's filter in place through its address; the launcher's last
    // argument is not used here.
    ShowOutgoingDocsExtendedFilter.Register([](QWidget* owner, TDBFormFilter& filter, TIBDatabase* database,
                                               std::int32_t) -> TDBExtForm* {
        return CreateDBExtForm<TOutgoingDocsExtendedFilterForm>(owner, &filter, nullptr, database);
    });
}
