#pragma once
// The client's main window: the MDI frame in which the registers and handbooks open, with its
// status bar. It carries out the end of a work session that the database has ended, at the
// next idle moment, never inside the timer or database call that learnt of it.
#include <QMainWindow>

class QLabel;
class QMdiArea;

class TMainAppForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainAppForm(QWidget* owner = nullptr);
    ~TMainAppForm() override;

    QMdiArea* MdiArea = nullptr;

    // Marks that the work session must end; the end runs when the event loop is next idle.
    void EndSession();
    bool EndSessionPending() const { return endSession_; }
    // Reopens the windows of the last run when the user's settings ask for it.
    void RestoreActiveWindows();

    static constexpr int StatusPanelCount = 9;
    void SetStatusPanelText(int index, const QString& text);
    QString StatusPanelText(int index) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void carryOutEndSession();

    bool endSession_ = false;
    QLabel* panels_[StatusPanelCount] = {};
};

// The one main window, set by its constructor.
extern TMainAppForm* MainAppForm;
