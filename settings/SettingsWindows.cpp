/*
 * Ties each settings window's code to a factory that creates its form when the dispatcher is asked
 * to open that window.
 */
#include "settings/SettingsWindows.h"

#include "settings/ApplicationSettingsEditorForm.h"
#include "settings/FormTemplatesForm.h"
#include "settings/GlobalParamsEditorForm.h"
#include "settings/UserActionsForm.h"
#include "shell/Windowdispatcher.h"

void RegisterSettingsWindows()
{
    RegisterWindow(wcGlobalParamsEditor, WindowFactoryD<TGlobalParamsEditorForm>());
    RegisterWindow(wcApplicationSettingsEditor, WindowFactoryD<TApplicationSettingsEditorForm>());
    RegisterWindow(wcUserActions, WindowFactoryS<TUserActionsForm>());
    // This factory hands the form the owner, transaction and database from the open arguments.
    RegisterWindow(wcFormTemplates, [](const TWindowOpenArgs& a) -> TDBExtForm* {
        return CreateDBExtForm<TFormTemplatesForm>(a.Owner, a.Transaction, a.Database);
    });
}
