#include "settings/SettingsWindows.h"

#include "settings/FormTemplatesForm.h"
#include "settings/GlobalParamsEditorForm.h"
#include "shell/Windowdispatcher.h"

void RegisterSettingsWindows()
{
    RegisterWindow(wcGlobalParamsEditor, WindowFactoryD<TGlobalParamsEditorForm>());
    RegisterWindow(wcFormTemplates, [](const TWindowOpenArgs& a) -> TDBExtForm* {
        return CreateDBExtForm<TFormTemplatesForm>(a.Owner, a.Transaction, a.Database);
    });
}
