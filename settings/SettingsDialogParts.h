#pragma once
// What the modal dialogs of the settings windows share: "Прийняти" (Ctrl+S) and "Скасувати"
// (Esc), which close the dialog with the result 1 or 2 and leave the checks to its CloseQuery,
// with their buttons at the right of a row under the dialog's content; and the end of a dialog
// whose opening failed on the database.
#include "framework/forms/CommitCancelRow.h"

#include <QString>

class EIBError;
class QBoxLayout;
class TDBExtForm;

// The row of the dialog (framework/forms/CommitCancelRow.h), whose actions close it with the
// result 1 or 2 through its CloseQuery.
TCommitCancelParts AddCommitCancel(TDBExtForm* form, QBoxLayout* layout);

// Hands the error to the application's database-error handling, then stops the dialog's
// construction with an exception that shows nothing more.
[[noreturn]] void AbandonOpening(TDBExtForm* form, const EIBError& error, int windowCode);
