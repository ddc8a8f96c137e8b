#pragma once
// The client's one data module: the database connection every window receives, the
// transactions and queries that belong to the connection itself (its registration, the lock of
// its row, the activity report), the connection routine, the activity ping and the handler of
// every database error.
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class EIBError;
class QStatusBar;
class QTimer;
class QWidget;
class TIBDatabase;
class TIBQuery;
class TIBTransaction;

// The application message the settings dialog posts to the application object (an event of
// this type) when it closes with OK.
inline constexpr int WM_APPLYSETTINGS = 2024;

// The message boxes of the connection routine and of the error handler go through this, so a
// test can answer them: (owner or none, text, message-box flags, button with the elevation
// shield or 0) → pressed button. An empty function restores ShowMessageBox.
using TShellMessageBox = std::function<int(QWidget* owner, const QString& text, unsigned flags, int shieldButton)>;
void SetShellMessageBox(TShellMessageBox box);
int ShellMessageBox(QWidget* owner, const QString& text, unsigned flags, int shieldButton = 0);

// What receives a message instead of a box, where the error handler honours it.
using TDatabaseMessageCallback = std::function<void(const QString& message)>;

class TAppDataModule : public QObject {
    Q_OBJECT
public:
    explicit TAppDataModule(QObject* owner = nullptr);
    ~TAppDataModule() override;

    // Components. The module owns them.
    TIBDatabase* AppDatabase = nullptr;
    TIBTransaction* DefaultTransaction = nullptr;
    TIBTransaction* QueryTransaction = nullptr;
    TIBQuery* AppQuery = nullptr;
    TIBTransaction* UpdateTransaction = nullptr;
    TIBQuery* UpdateQuery = nullptr;
    TIBTransaction* LockTransaction = nullptr;
    TIBQuery* LockQuery = nullptr;
    QTimer* UpdateTimer = nullptr;

    int ConnectionId = 0;
    QString DatabasePath;
    QString ServerName;

    // The connection routine: true when the database is open, the connection registered and
    // locked, the settings applied and the main window shown; false when the start must end
    // (the user has been told why).
    bool ConnectDatabase();
    // Opens AppDatabase as the user; 0 when open, else the Firebird error code with its
    // message in errorText.
    int AttachDatabase(const QString& userName, const QString& password, QString& errorText);
    // What the connection routine tells the user when the attach failed with this error: the
    // file's trouble in the system's words when it is a known one, else the unhandled-error
    // message with the engine's text.
    static QString AttachErrorMessage(const EIBError& error, const QString& databaseName);

    // Renews the lock of the connection's row and reports activity; the database's RESULT,
    // 0 also when the row could not be locked again (the connection is gone), -1 without a
    // connection identifier or after a database error.
    int UpdateActivity(bool activity);

    // The handler of every database error; true only when a lost connection was opened again.
    bool HandleDatabaseError(const EIBError& error, int operationCode, QObject* owner,
                             const TDatabaseMessageCallback& messageCallback, bool show);
    void WriteErrorLog(const EIBError& error, int operationCode);

    // The application's message hook: answers WM_APPLYSETTINGS.
    void ApplicationMessage(int message, bool& handled);
    void FillStatusBar(QStatusBar* statusBar);
    void IgnoreText(const QString&) {}

    void AppDatabaseAfterConnect(TIBDatabase*);
    void AppDatabaseBeforeDisconnect(TIBDatabase*);
    void UpdateTimerTimer();
    void AppQueryBeforeOpen(TIBQuery*);
    void AppQueryAfterOpen(TIBQuery*);

    // A password of 8 to 17 characters of codes 1 to 126, made anew for every connection.
    static QString MakeConnectionPassword();

    bool eventFilter(QObject* watched, QEvent* e) override;

    // Gives the dialogs that every window shares (the column and sort managers, the analysis's
    // preview) the keys of their window state, as the sign-in does.
    void SetSharedDialogPaths();

private:
    std::unique_ptr<EIBError> attachError_;   // the last failure of AttachDatabase
    bool registerConnection();
    void loadSettings();
    // The lost connection logged with the failed operation's code unless logged already, then
    // opened again while the user asks for it.
    bool reconnect(const EIBError& error, int operationCode, bool logged, QWidget* owner);
};

// The one data module, set by its constructor and cleared by its destructor.
extern TAppDataModule* AppDataModule;
