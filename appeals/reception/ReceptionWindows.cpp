#include "appeals/reception/ReceptionWindows.h"

#include "appeals/reception/PrerecordCQEditorForm.h"
#include "appeals/reception/PrerecordComplaintAccForm.h"
#include "appeals/reception/PrerecordComplaintEditorForm.h"
#include "appeals/reception/PrerecordExecutiveEditorForm.h"
#include "shell/Editorlaunchers.h"
#include "shell/Windowdispatcher.h"

void RegisterReceptionWindows()
{
    RegisterWindow(wcPrerecordComplaintAcc, WindowFactoryS<TPrerecordComplaintAccForm>());
    ShowPrerecordComplaintEditor.RegisterCard<TPrerecordComplaintEditorForm>();
    ShowPrerecordCQEditor.RegisterCard<TPrerecordCQEditorForm>();
    ShowPrerecordExecutiveEditor.RegisterCard<TPrerecordExecutiveEditorForm>();
}
