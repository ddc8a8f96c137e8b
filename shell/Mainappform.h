#pragma once
// The client's main window: the MDI frame in which the registers and handbooks open, with the
// main menu, the four tool bars, the status bar and the action list through which the generic
// form actions reach the active data window. It keeps its frame and tool-bar layout in the
// registry and the list of its open windows, which it reopens at the next start. It carries out
// the end of a work session that the database has ended at the next idle moment, never inside
// the timer or database call that learnt of it.
#include "framework/forms/DBExtForm.h"
#include "shell/Mainmenucommands.h"

#include <QMainWindow>
#include <QPoint>
#include <QRect>

#include <functional>

class QLabel;
class QMdiArea;
class QMenu;
class QProgressBar;
class QToolBar;

class TMainAppForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainAppForm(QWidget* owner = nullptr);
    ~TMainAppForm() override;

    QMdiArea* MdiArea = nullptr;
    QStatusBar* MainStatusBar = nullptr;
    QToolBar* StandardToolBar = nullptr;
    QToolBar* RecordToolBar = nullptr;
    QToolBar* DataToolBar = nullptr;
    QToolBar* WindowToolBar = nullptr;
    QProgressBar* AppProgressBar = nullptr;
    QMenu* StdEditMenu = nullptr;
    QMenu* ToolBarPopupMenu = nullptr;
    // The icons data windows take by their index, with the category trees' node images.
    rz::forms::TImageList MainImageList;
    // The pictures of the commands by index, and those of the grids' coded columns.
    rz::forms::TImageList MainEnabledImageList;
    rz::forms::TImageList CommonGridImageList;

    // An action of the action list by its name ("acExit"), or null.
    QAction* Action(const QString& name) const;

    // Closes the window as the user's close does (open windows saved and closed, the database
    // told and closed), without the exit question.
    void CloseWithoutQuestions();

    // Marks that the work session must end; the end runs when the event loop is next idle.
    // It first rejects the modal windows that are open, top down, and carries out the rest
    // once their loops have returned to the main one; it asks nothing.
    void EndSession();
    bool EndSessionPending() const { return endSession_; }
    // Ends the program as the forced end does: the main window closes without the exit
    // question, the windows list or a save of its frame.
    void QuitWithoutQuestions();

    // The frame, the tool bars and the status bar from the registry, and back.
    void LoadWindowSettings();
    void SaveWindowSettings();
    // Writes the codes of the open MDI data windows as "ActiveWindows".
    void SaveActiveWindows();
    // Reopens the windows of the last run when the user's settings ask for it.
    void RestoreActiveWindows();
    // The codes of the open MDI data windows from the least to the most recently focused,
    // joined by ";" (forcedEnd: each code followed by ";").
    QString ActiveWindowsList(bool forcedEnd) const;

    // The stored normal rectangle pulled into the work area (one of that size at 0, 0): too
    // wide or high, it is made 4 pixels smaller than the area; off an edge on either side, it
    // is centred.
    static QRect FitToWorkArea(QRect bounds, QSize workArea);
    static QRect FitToWorkArea(QRect bounds, QRect workArea);

    // Keeps the status panels current and carries out a pending end of session.
    void ApplicationIdle();

    // Whether Caps Lock or Num Lock is on (toggled or held); without a source the panels stay
    // empty.
    using TKeyStateSource = std::function<bool(Qt::Key key)>;
    static void SetKeyStateSource(TKeyStateSource source);

    static constexpr int StatusPanelCount = 9;
    void SetStatusPanelText(int index, const QString& text);
    QString StatusPanelText(int index) const;
    QLabel* StatusPanel(int index) const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    QMenu* createPopupMenu() override;

private:
    void fitPendingBounds(int triesLeft);
    void createActions();
    void createMenus();
    void createToolBars();
    void createStatusBar();
    QAction* addAction(const QString& name, QAction* action);
    void openWindowCommand(TWindowCode code, bool modal, int keyValue);
    void closeAllWindows();
    void updateWindowActions();
    void updateEditActions();
    void updateMargins();
    void arrangeToolBars();
    void writeActiveWindows(const QString& list);
    bool FormCloseQuery();
    void FormClose();
    void carryOutEndSession();
    void scheduleEndSession(int delay);
    bool rejectModalWindows();

    bool endSession_ = false;
    bool endMessageShown_ = false;
    bool unasked_ = false;        // the close in progress asks nothing
    bool endScheduled_ = false;   // a step of the forced end waits in the event queue
    bool inEndStep_ = false;      // a step of the forced end is running
    bool quitting_ = false;       // the program ends without questions
    int mainLoopLevel_ = -1;      // the level of the event loop with no modal window up
    QLabel* panels_[StatusPanelCount] = {};
    QList<QToolBar*> bars_;       // standard, record, data, window
    QList<QPoint> barPositions_;  // their places in the tool-bar area, screen pixels
    QList<TOpenWindowCommand> openCommands_;
    QRect pendingBounds_;         // the stored frame rectangle until the window first shows
    QRect pendingPlace_;          // the window's own rectangle it was given for them
};

// The one main window, set by its constructor.
extern TMainAppForm* MainAppForm;
