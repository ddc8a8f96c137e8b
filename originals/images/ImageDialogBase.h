#pragma once
// What the small dialogs of the image windows share: the two actions acCommit ("Прийняти",
// Ctrl+S, result 1) and acCancel ("Скасувати", Esc, result 2) with their buttons under the
// dialog's content, the checks of a commit in FormCloseQuery (the dialog stays open when they
// fail), Enter that moves on from a value field, the numeric key filter of their number fields,
// and the focus on their first entry when they open, as every card has it.
#include <QDialog>
#include <QString>

class QAction;
class QKeyEvent;
class QShowEvent;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// What a key would leave in a number field: the text with the selection (or the character
// before or after the caret for Backspace and Delete) replaced. `typed` is the typed
// character, or 0x08 Backspace, 0x7F Delete.
QString TextAfterKey(const QString& text, int cursor, int selectionStart, int selectionLength, QChar typed);
// The character a key press types into a number field: 0x08 for Backspace, 0x7F for Delete, a
// printable character, or a null character for any other key.
QChar TypedCharacter(const QKeyEvent* key);
inline bool IsDeletion(QChar typed) { return typed == QChar(0x08) || typed == QChar(0x7F); }
// What the field would hold after the typed character (its text, caret and selection).
QString FieldAfterKey(const QLineEdit* edit, QChar typed);
// The text a number check reads for a field's candidate: empty reads "0", a trailing decimal
// separator gets a "0".
QString NumberCandidate(QString text);
// A key press in a number field: the character it types (as TypedCharacter), null for a key with
// Ctrl or one that types nothing (the field's own keys); Refused when it is neither a digit, a
// deletion nor, where the field takes one, the locale's decimal separator.
struct TNumberKey {
    QChar Typed;
    bool Refused = false;
};
TNumberKey NumberKey(const QKeyEvent* key, bool separator = true);

class TImageDialogBase : public QDialog {
    Q_OBJECT
public:
    explicit TImageDialogBase(QWidget* owner);

    QPushButton* OkButton;
    QPushButton* CancelButton;
    QAction* acCommit;
    QAction* acCancel;

    // Closes with the result when FormCloseQuery allows it (1 OK, 2 cancel).
    void CloseWith(int modalResult);
    void reject() override;

protected:
    // The content goes above the buttons.
    QVBoxLayout* Content() const { return content_; }
    // Enter in a value field moves on to the next entry, as in every window, instead of
    // pressing the default button.
    void keyPressEvent(QKeyEvent* event) override;
    // The buttons are made before the content, and would otherwise take the focus first.
    void showEvent(QShowEvent* event) override;
    // The checks of a commit; false keeps the dialog open. Cancel closes without them.
    virtual bool FormCloseQuery(int modalResult);
    // Shows an input error over the dialog and gives the control the focus.
    void ShowInputError(const QString& text, QWidget* control);

private:
    QVBoxLayout* content_;
};
