#include "appeals/reception/OfficialWindows.h"

#include "appeals/reception/OfficialEditorForm.h"
#include "appeals/reception/ReceptionInfoEditorForm.h"
#include "shell/Editorlaunchers.h"

void RegisterOfficialWindows()
{
    ShowOfficialEditor.RegisterCard<TOfficialEditorForm>();
    ShowReceptionInfoEditor.RegisterCard<TReceptionInfoEditorForm>();
}
