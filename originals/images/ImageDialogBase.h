#pragma once
// What the small dialogs of the image windows share: the two actions acCommit ("Прийняти",
// Ctrl+S, result 1) and acCancel ("Скасувати", Esc, result 2) with their buttons under the
// dialog's content, the checks of a commit in FormCloseQuery (the dialog stays open when they
// fail), and the numeric key filter of their number fields.
#include <QDialog>
#include <QString>

class QAction;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// What a key would leave in a number field: the text with the selection (or the character
// before or after the caret for Backspace and Delete) replaced. `typed` is the typed
// character, or 0x08 Backspace, 0x7F Delete.
QString TextAfterKey(const QString& text, int cursor, int selectionStart, int selectionLength, QChar typed);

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
    // The checks of a commit; false keeps the dialog open. Cancel closes without them.
    virtual bool FormCloseQuery(int modalResult);
    // Shows an input error over the dialog and gives the control the focus.
    void ShowInputError(const QString& text, QWidget* control);

private:
    QVBoxLayout* content_;
};
