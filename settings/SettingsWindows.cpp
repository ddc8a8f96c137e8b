#include "settings/SettingsWindows.h"

#include "settings/FormTemplatesForm.h"
#include "settings/GlobalParamsEditorForm.h"
#include "shell/Windowdispatcher.h"

void RegisterSettingsWindows()
{
    RegisterWindow(0xB013, WindowFactoryD<TGlobalParamsEditorForm>());
    RegisterWindow(0xB006, [](const TWindowOpenArgs& a) -> TDBExtForm* {
        return CreateDBExtForm<TFormTemplatesForm>(a.Owner, a.Transaction, a.Database);
    });
}
