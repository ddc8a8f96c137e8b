#pragma once
// "Прийняти" and "Скасувати" of a dialog: the actions acCommit (Ctrl+S) and acCancel (Esc) with
// their texts and hints, the buttons OkButton and CancelButton bound to them, and their place at
// the right of a row under the dialog's content. What the actions do is the dialog's own: it
// connects them to its checks and its close.
#include "platform/ResourceString.h"

#include <QKeySequence>

#include <tuple>
#include <utility>

class QAction;
class QIcon;
class QBoxLayout;
class QDialog;
class QHBoxLayout;
class QPushButton;
class QWidget;
class TDBExtForm;

namespace rz::forms {
extern const ResourceString _strCommitCaption;
extern const ResourceString _strCommitHint;
extern const ResourceString _strCancelCaption;
extern const ResourceString _strCancelHint;
} // namespace rz::forms

struct TCommitCancelParts {
    QAction* Commit = nullptr;
    QAction* Cancel = nullptr;
    QPushButton* CommitButton = nullptr;
    QPushButton* CancelButton = nullptr;
};

// The shortcuts of the two actions; a dialog that has none for one of them gives an empty one.
struct TCommitCancelKeys {
    QKeySequence Commit{QStringLiteral("Ctrl+S")};
    QKeySequence Cancel{Qt::Key_Escape};
};

// The two actions alone, for a dialog that makes and places its buttons its own way (take them
// with std::tie).
std::pair<QAction*, QAction*> CreateCommitCancelActions(QWidget* dialog, const TCommitCancelKeys& keys = {});
// The two actions of the dialog and its two buttons, named and bound to them, not yet placed.
TCommitCancelParts CreateCommitCancel(QWidget* dialog, const TCommitCancelKeys& keys = {});
// The two buttons at the right of a new row at the end of the layout; the row is returned for a
// dialog that puts a button of its own at its left.
QHBoxLayout* PlaceCommitCancel(QBoxLayout* layout, const TCommitCancelParts& parts);
// Both at once.
TCommitCancelParts AddCommitCancelRow(QWidget* dialog, QBoxLayout* layout, const TCommitCancelKeys& keys = {});
// The images of the image buttons by name: "tick" (accept) and "cross" (cancel). A disabled
// button draws its own grey.
QIcon ButtonImage(const QString& name);
// For a dialog whose two buttons carry pictures: the actions, and so their buttons, take "tick"
// and "cross".
void SetCommitCancelImages(const TCommitCancelParts& parts);
// For a dialog whose actions only close it: acCommit ends it accepted (its done() may still
// refuse), acCancel rejected.
void CloseOnCommitCancel(QDialog* dialog, const TCommitCancelParts& parts);
// For a data window: the commit action (acCommit, or the dialog's own in its place) closes it
// with the result 1, acCancel with 2, through its CloseQuery.
void CloseWithResults(TDBExtForm* form, QAction* commit, QAction* cancel);

// The window takes the row's actions as its acCommit and acCancel, and its buttons as its
// OkButton (CommitButton in the settings dialogs, then also named so) and CancelButton where it
// holds them, so that every window reaches them under the same names.
template <class Window> void TakeCommitCancel(Window* window, const TCommitCancelParts& parts)
{
    window->acCommit = parts.Commit;
    window->acCancel = parts.Cancel;
    if constexpr (requires { window->OkButton; })
        window->OkButton = parts.CommitButton;
    else if constexpr (requires { window->CommitButton; }) {
        window->CommitButton = parts.CommitButton;
        window->CommitButton->setObjectName(QStringLiteral("CommitButton"));
    }
    if constexpr (requires { window->CancelButton; })
        window->CancelButton = parts.CancelButton;
}
