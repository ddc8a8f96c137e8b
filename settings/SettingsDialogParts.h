#pragma once
// What the modal dialogs of the settings windows share: "Прийняти" (Ctrl+S) and "Скасувати"
// (Esc), which close the dialog with the result 1 or 2 and leave the checks to its CloseQuery,
// with their buttons at the right of a row under the dialog's content; and the end of a dialog
// whose opening failed on the database.
#include <QString>

class EIBError;
class QAction;
class QBoxLayout;
class QPushButton;
class TDBExtForm;

struct TCommitCancelParts {
    QAction* Commit = nullptr;
    QAction* Cancel = nullptr;
    QPushButton* CommitButton = nullptr;
    QPushButton* CancelButton = nullptr;
};

TCommitCancelParts AddCommitCancel(TDBExtForm* form, QBoxLayout* layout);

// Hands the error to the application's database-error handling, then stops the dialog's
// construction with an exception that shows nothing more.
[[noreturn]] void AbandonOpening(TDBExtForm* form, const EIBError& error, int windowCode);
