/*
 * Connects the register, its extended selection, the document card and the mailing list item
 * editor to the dispatcher and the launchers that open them, so it has to run before any of these
 * windows is requested.
 */
#include "documents/dispositive/DispositiveDocumentsWindows.h"

#include "documents/dispositive/DispListservItemEditorForm.h"
#include "documents/dispositive/DispositiveDocEditorForm.h"
#include "documents/dispositive/DispositiveDocsExtendedFilterForm.h"
#include "documents/dispositive/DispositiveDocumentsAccForm.h"
#include "shell/Editorlaunchers.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

void RegisterDispositiveDocumentsWindows()
{
    RegisterWindow(wcDispositiveDocumentsAcc, WindowFactoryS<TDispositiveDocumentsAccForm>());
    // The dialog receives the address of the caller's filter, so that object must live as long as
    // the dialog; the integer argument is not used.
    ShowDispositiveDocsExtendedFilter.Register([](QWidget* owner, TDBFormFilter& filter, TIBDatabase* database,
                                                  std::int32_t) -> TDBExtForm* {
        return CreateDBExtForm<TDispositiveDocsExtendedFilterForm>(owner, &filter, nullptr, database);
    });
    ShowDispositiveDocEditor.RegisterCard<TDispositiveDocEditorForm>();
    RegisterItemEditor<TDispListservItemEditorForm>(ShowDispListservItemEditor);
}
