#pragma once
// The top message window: a small borderless notice of what the program is waiting for while
// control is elsewhere (a document open in an external editor). It has no buttons and the user
// cannot close it; the code that shows it hides and frees it when the wait is over.
#include <QWidget>

class QFrame;
class QLabel;

class TTopMessagesForm : public QWidget {
    Q_OBJECT
public:
    explicit TTopMessagesForm(QWidget* owner);
    ~TTopMessagesForm() override;

    QFrame* Panel = nullptr;
    QLabel* MessageLabel = nullptr;
    QFrame* Frame = nullptr;

    // Puts the text into the window and repaints it at once; showing it is the caller's.
    void SetMessage(const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormCloseQuery(bool& canClose);
};
