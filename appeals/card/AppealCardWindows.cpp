/*
 * Ties the launcher ShowComplaintEditor to the form class TComplaintEditorForm.
 */
#include "appeals/card/AppealCardWindows.h"

#include "appeals/card/ComplaintEditorForm.h"
#include "shell/Editorlaunchers.h"

void RegisterAppealCardWindows()
{
    ShowComplaintEditor.RegisterCard<TComplaintEditorForm>();
}
