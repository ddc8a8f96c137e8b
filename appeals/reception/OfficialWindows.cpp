#include "appeals/reception/OfficialWindows.h"

#include "appeals/reception/OfficialEditorForm.h"
#include "appeals/reception/ReceptionInfoEditorForm.h"
#include "appeals/reception/ReceptionListRepForm.h"
#include "shell/Editorlaunchers.h"
#include "shell/Windowdispatcher.h"

void RegisterOfficialWindows()
{
    ShowOfficialEditor.RegisterCard<TOfficialEditorForm>();
    ShowReceptionInfoEditor.RegisterCard<TReceptionInfoEditorForm>();
    RegisterWindow(wcReceptionListRep, WindowFactoryD<TReceptionListRepForm>());
}
