/*
 * Adds a commit and cancel row that closes a dialog with a result, and ends a dialog's opening
 * after a database error.
 */
#include "settings/SettingsDialogParts.h"

#include "framework/forms/DBExtForm.h"
#include "framework/foundation/DBExtFormDataModule.h"

TCommitCancelParts AddCommitCancel(TDBExtForm* form, QBoxLayout* layout)
{
    const TCommitCancelParts parts = AddCommitCancelRow(form, layout);
    CloseWithResults(form, parts.Commit, parts.Cancel);
    return parts;
}

void AbandonOpening(TDBExtForm* form, const EIBError& error, int windowCode)
{
    // The error is reported first, because the throw below carries no text.
    ProcessDatabaseError(form->LocalDataModule, error, windowCode, form, {}, true);
    throw Exception(QString());
}
