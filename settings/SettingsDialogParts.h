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

// The window takes the row's actions as its acCommit and acCancel, and its buttons as its
// OkButton (CommitButton in the settings dialogs) and CancelButton where it holds them, so that
// every window reaches them under the same names.
template <class Window> void TakeCommitCancel(Window* window, const TCommitCancelParts& parts)
{
    window->acCommit = parts.Commit;
    window->acCancel = parts.Cancel;
    if constexpr (requires { window->OkButton; })
        window->OkButton = parts.CommitButton;
    else if constexpr (requires { window->CommitButton; })
        window->CommitButton = parts.CommitButton;
    if constexpr (requires { window->CancelButton; })
        window->CancelButton = parts.CancelButton;
}

// Hands the error to the application's database-error handling, then stops the dialog's
// construction with an exception that shows nothing more.
[[noreturn]] void AbandonOpening(TDBExtForm* form, const EIBError& error, int windowCode);
