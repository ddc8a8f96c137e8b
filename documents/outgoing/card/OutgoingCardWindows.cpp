/*
 * Ties the launchers of the card and its two item editors to their forms, so that callers need
 * only the launchers.
 */
#include "documents/outgoing/card/OutgoingCardWindows.h"

#include "documents/outgoing/card/ListservItemEditorForm.h"
#include "documents/outgoing/card/OutgoingDocEditorForm.h"
#include "documents/outgoing/card/OutgoingDocSignEditorForm.h"
#include "shell/Editorlaunchers.h"

void RegisterOutgoingCardWindows()
{
    ShowOutgoingDocEditor.RegisterCard<TOutgoingDocEditorForm>();
    RegisterOutgoingDocSignEditor();
    RegisterListservItemEditor();
}
