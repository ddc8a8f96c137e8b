/*
 * Makes two register windows available to the shell: the documents window under its window code,
 * and the extended filter form through its launcher.
 */
#include "documents/incoming/register/IncomingRegisterWindows.h"

#include "documents/incoming/register/IncomingDocsExtendedFilterForm.h"
#include "documents/incoming/register/IncomingDocumentsAccForm.h"
#include "framework/foundation/Windowservice.h"
#include "shell/Editorlaunchers.h"
#include "shell/Windowdispatcher.h"

void RegisterIncomingRegisterWindows()
{
    RegisterWindow(wcIncomingDocumentsAcc, WindowFactoryS<TIncomingDocumentsAccForm>());
    // The launcher's integer argument is ignored; the form gets a pointer to the caller's own
    // filter.
    ShowIncomingDocsExtendedFilter.Register([](QWidget* owner, TDBFormFilter& filter, TIBDatabase* database,
                                               std::int32_t) -> TDBExtForm* {
        return CreateDBExtForm<TIncomingDocsExtendedFilterForm>(owner, &filter, nullptr, database);
    });
}
