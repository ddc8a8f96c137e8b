/*
 * Ties the card's form class to the launcher the register opens it with.
 */
#include "documents/incoming/card/IncomingCardWindows.h"

#include "documents/incoming/card/IncomingDocEditorForm.h"
#include "shell/Editorlaunchers.h"

void RegisterIncomingCardWindows()
{
    ShowIncomingDocEditor.RegisterCard<TIncomingDocEditorForm>();
}
