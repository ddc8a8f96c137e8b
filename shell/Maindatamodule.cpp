/*
 * Opens the client's database, registers the session there and keeps that registration alive until
 * the program ends. ConnectDatabase runs once at the start: find the file, attach, compare
 * versions, register, load settings, show the main window. From then on a timer reports activity
 * and takes the lock on the session's row again, and a result of 0 asks the main window to end the
 * session. Database errors from here and from the rest of the program meet in HandleDatabaseError,
 * which sorts them into messages or tries to reconnect. Connection, timer and ConnectionId are
 * shared state, so the order of stopping, closing and reopening matters.
 */
#include "shell/Maindatamodule.h"

#include "db/DatabaseFileError.h"
#include "framework/analysis/DBExtAggregatePreview.h"
#include "framework/grid/DBExtColumnsManager.h"
#include "framework/foundation/DBExtFBRegistry.h"
#include "framework/forms/DBExtForm.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DeadHolders.h"
#include "framework/grid/DBExtSortManager.h"
#include "platform/KeyboardLayout.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Windowservice.h"
#include "platform/IBDatabase.h"
#include "platform/IBError.h"
#include "platform/IBField.h"
#include "platform/IBParam.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "platform/Registry.h"
#include "platform/SystemNames.h"
#include "shell/ApplicationSettings.h"
#include "shell/Asr.h"
#include "shell/Commontypes.h"
#include "shell/Commonutils.h"
#include "shell/Csr.h"
#include "shell/Errorlog.h"
#include "shell/Mainappform.h"
#include "shell/Regsettingspaths.h"
#include "shell/Systemversionchecker.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStatusBar>
#include <QTimer>

TAppDataModule* AppDataModule = nullptr;

namespace {

// The function-local static is built on first use, so a hook can be set from any start-up code
// without depending on the order in which globals are initialised.
TShellMessageBox& messageBoxHook()
{
    static TShellMessageBox hook;
    return hook;
}

const QString kDatabaseUser = QStringLiteral("REVIROZE");
const QString kProgramUnit = QStringLiteral("CL004");
constexpr int kProgramUnitVersion = 1000;
// The engine's answer when a lock wait ran out of time.
constexpr int gdsLockTimeout = 335544510;

// With these parameters a read sees the latest committed version of a row, and a row held by
// someone else raises an error at once instead of waiting.
const QStringList kNoWaitParams{QStringLiteral("read_committed"), QStringLiteral("rec_version"),
                                QStringLiteral("nowait")};

// Meant for catch blocks, where the first error is the one to report: a failure of the rollback
// itself is swallowed so that it cannot replace it. A null or inactive transaction is left alone.
void rollbackQuietly(TIBTransaction* transaction)
{
    if (transaction && transaction->Active()) {
        try {
            transaction->Rollback();
        } catch (...) {
        }
    }
}

// A nowait transaction fails at once with a conflict, while UpdateTransaction waits up to 10
// seconds and then fails with the timeout code. Both mean that somebody holds the row, so both
// count as a lock conflict here.
bool isLockConflict(const EIBError& e)
{
    return IsLockConflict(e) || e.HasGdsCode(gdsLockTimeout);
}

QWidget* mainWindow()
{
    return GetMainForm();
}

// Refusing to reconnect ends the program: the main window then asks nothing more.
void quitWithoutQuestions()
{
    if (auto* form = qobject_cast<TMainAppForm*>(mainWindow()))
        form->QuitWithoutQuestions();
    else
        QCoreApplication::quit();
}

}

void SetShellMessageBox(TShellMessageBox box)
{
    messageBoxHook() = std::move(box);
}

int ShellMessageBox(QWidget* owner, const QString& text, unsigned flags, int shieldButton)
{
    if (messageBoxHook())
        return messageBoxHook()(owner, text, flags, shieldButton);
    return ShowMessageBox(owner, text, flags, nullptr, shieldButton);
}

// Each job has its own transaction, so that committing one does not end another. This matters most
// for LockTransaction, which has to stay open to hold the row while queries and reports commit
// beside it. The database objects get no Qt parent, so the destructor deletes them by hand.
TAppDataModule::TAppDataModule(QObject* owner)
    : QObject(owner)
{
    AppDatabase = new TIBDatabase;
    AppDatabase->Params() = QStringList{QStringLiteral("lc_ctype=UTF8")};
    DefaultTransaction = new TIBTransaction(AppDatabase);
    DefaultTransaction->Params() = kNoWaitParams;
    AppDatabase->SetDefaultTransaction(DefaultTransaction);
    // AfterConnect starts the timer and BeforeDisconnect stops it and signs off. Code that closes
    // a broken or dying connection first clears BeforeDisconnect, because the sign-off needs a
    // working one.
    AppDatabase->AfterConnect = [this](TIBDatabase* db) { AppDatabaseAfterConnect(db); };
    AppDatabase->BeforeDisconnect = [this](TIBDatabase* db) { AppDatabaseBeforeDisconnect(db); };

    QueryTransaction = new TIBTransaction(AppDatabase);
    QueryTransaction->Params() = kNoWaitParams;
    AppQuery = new TIBQuery(AppDatabase, QueryTransaction);
    AppQuery->BeforeOpen = [this](TIBQuery* q) { AppQueryBeforeOpen(q); };
    AppQuery->AfterOpen = [this](TIBQuery* q) { AppQueryAfterOpen(q); };

    // The report waits on a lock, but not for ever: a held row must not freeze the window.
    UpdateTransaction = new TIBTransaction(AppDatabase);
    UpdateTransaction->Params() = QStringList{QStringLiteral("read_committed"),
                                              QStringLiteral("rec_version"),
                                              QStringLiteral("wait"),
                                              QStringLiteral("lock_timeout=10")};
    UpdateQuery = new TIBQuery(AppDatabase, UpdateTransaction);
    UpdateQuery->SetSQLText(QStringLiteral("SELECT * FROM SYS$UPDATEACTIVITY(:CONNECTIONID, :ACTIVITY)"));

    LockTransaction = new TIBTransaction(AppDatabase);
    LockTransaction->Params() = kNoWaitParams;
    LockQuery = new TIBQuery(AppDatabase, LockTransaction);
    // WITH LOCK makes the read itself lock the row, and the lock lasts until LockTransaction ends.
    // Opening this query is therefore how the session marks itself as alive, and committing that
    // transaction gives the mark up.
    LockQuery->SetSQLText(QStringLiteral(
        "SELECT * FROM SYS_CONNECTION_LOCKS WHERE CONNECTION_ID=:CONNECTIONID WITH LOCK"));

    UpdateTimer = new QTimer(this);
    // One minute between reports. The timer is only set up here; AppDatabaseAfterConnect starts
    // it, on the first connection and again after a reconnection.
    UpdateTimer->setInterval(60000);
    connect(UpdateTimer, &QTimer::timeout, this, &TAppDataModule::UpdateTimerTimer);

    ConnectionId = 0;
    ServerName = Csr::_strServerTypeLocal;
    AppDataModule = this;
    // Installs this module as the program-wide handler of database errors. The lambda captures
    // this, so the destructor must clear it.
    DatabaseErrorHandler = [this](const EIBError& error, std::int32_t callerCode, QObject* owner,
                                  const TDatabaseErrorRaiseProc& raiseProc, bool showMessage) {
        return HandleDatabaseError(error, callerCode, owner, raiseProc, showMessage);
    };
    GetApplicationSettings().SettingsPathBuilder = &GetSettingsRegistryPath;
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

TAppDataModule::~TAppDataModule()
{
    // The timer is stopped first so that no report can start while the connection and the queries
    // are being taken down.
    UpdateTimer->stop();
    if (AppDatabase->Connected()) {
        // Without the hook the forced close sends no sign-off, whose failure could open a message
        // box from inside a destructor. Errors of the close are swallowed, since a destructor must
        // not throw.
        AppDatabase->BeforeDisconnect = nullptr;
        try {
            AppDatabase->ForceClose();
        } catch (...) {
        }
    }
    // Queries go before the transactions they use, and transactions before the database. The
    // database lets go of its default transaction before that one is deleted, so it is not left
    // with a dangling pointer.
    delete LockQuery;
    delete UpdateQuery;
    delete AppQuery;
    delete LockTransaction;
    delete UpdateTransaction;
    delete QueryTransaction;
    AppDatabase->SetDefaultTransaction(nullptr);
    delete DefaultTransaction;
    delete AppDatabase;
    // The globals are cleared only if they still belong to this instance; a module created later
    // has put its own in their place.
    if (AppDataModule == this) {
        AppDataModule = nullptr;
        DatabaseErrorHandler = nullptr;
    }
}

bool TAppDataModule::eventFilter(QObject* watched, QEvent* e)
{
    // A filter on the application object sees the events of other objects too, so the receiver is
    // checked as well as the type. The event is swallowed only when ApplicationMessage reports it
    // handled.
    if (watched == QCoreApplication::instance() && e->type() == QEvent::Type(WM_APPLYSETTINGS)) {
        bool handled = false;
        ApplicationMessage(WM_APPLYSETTINGS, handled);
        if (handled)
            return true;
    }
    return QObject::eventFilter(watched, e);
}

void TAppDataModule::ApplicationMessage(int message, bool& handled)
{
    if (message == WM_APPLYSETTINGS) {
        GetApplicationSettings().Apply();
        handled = true;
    }
}

// A status bar outside the main window, or a null one, is ignored. An empty ServerName is shown as
// the local server.
void TAppDataModule::FillStatusBar(QStatusBar* statusBar)
{
    TMainAppForm* form = statusBar ? qobject_cast<TMainAppForm*>(statusBar->window()) : nullptr;
    if (!form)
        return;
    const QString server = ServerName.isEmpty() ? QString(Csr::_strServerTypeLocal) : ServerName;
    form->SetStatusPanelText(2, QString(Csr::_strStatusServer).replace(QStringLiteral("%s"), server));
    form->SetStatusPanelText(3, QString());
}

void TAppDataModule::AppDatabaseAfterConnect(TIBDatabase*)
{
    UpdateTimer->start();
}

void TAppDataModule::AppDatabaseBeforeDisconnect(TIBDatabase*)
{
    // The timer stops before the sign-off, so no later tick can report the session active again.
    // The sign-off goes out here because the connection is still open at this point.
    UpdateTimer->stop();
    UpdateActivity(false);
}

void TAppDataModule::AppQueryBeforeOpen(TIBQuery*)
{
    PushCursor(crSQLWait);
}

void TAppDataModule::AppQueryAfterOpen(TIBQuery*)
{
    PopCursor(1);
}

QString TAppDataModule::MakeConnectionPassword()
{
    QRandomGenerator* random = QRandomGenerator::global();
    QString password;
    int count = 0;
    // The limit is drawn anew on each pass. Eight characters are certain, since the smallest limit
    // is 0 + 8; after that, a draw of 3 gives 11 and adds a character at length 10 but stops at
    // length 11. The largest limit is 9 + 8, so the length never passes 17.
    while (count < int(random->bounded(10u)) + 8) {
        // bounded(126) gives 0 to 125, and adding 1 makes it 1 to 126, so no null character can
        // cut the password short.
        password += QChar(char16_t(random->bounded(126u) + 1));
        ++count;
    }
    return password;
}

int TAppDataModule::AttachDatabase(const QString& userName, const QString& password, QString& errorText)
{
    QStringList& params = AppDatabase->Params();
    // Removes an earlier line of the same name, in whatever case, before adding the new one. A
    // second attach thus replaces the user and password instead of piling them up, and other lines
    // such as lc_ctype stay.
    const auto setParam = [&params](const QString& name, const QString& value) {
        const QString prefix = name + QLatin1Char('=');
        params.erase(std::remove_if(params.begin(), params.end(),
                                    [&](const QString& l) { return l.startsWith(prefix, Qt::CaseInsensitive); }),
                     params.end());
        params << prefix + value;
    };
    setParam(QStringLiteral("user_name"), userName);
    setParam(QStringLiteral("password"), password);
    // Names Firebird's embedded engine as the provider, so the file is opened inside this process
    // and not through a server.
    setParam(QStringLiteral("config"), QStringLiteral("Providers=Engine12"));
    TWaitCursor cursor(crSQLWait);
    attachError_.reset();
    try {
        AppDatabase->Open();
    } catch (const EIBError& e) {
        // The whole error is kept, not just its text, because ConnectDatabase passes it to
        // AttachErrorMessage to recognise file troubles.
        attachError_ = std::make_unique<EIBError>(e);
        errorText = e.Message();
        // An error without a code of its own becomes -1, since 0 is the answer for success.
        return e.IBErrorCode() != 0 ? e.IBErrorCode() : -1;
    }
    return 0;
}

QString TAppDataModule::AttachErrorMessage(const EIBError& error, const QString& databaseName)
{
    const QString known = db::DescribeDatabaseFileError(error, databaseName);
    if (!known.isEmpty())
        return known;
    return QString(Asr::_msgUnhandledError).replace(QStringLiteral("%s"), error.Message());
}

bool TAppDataModule::ConnectDatabase()
{
    // Shows the reason and returns false, so each failed step can tell the user and leave in a
    // single return.
    const auto fail = [](const QString& message) {
        ShellMessageBox(nullptr, message, MB_OK | MB_ICONERROR);
        return false;
    };

    // This default holds unless the registry names another file. A stored but empty name also
    // replaces it, and the file check below then refuses the start.
    DatabasePath = TApplicationSettings::GetCommonDataFolder() + QStringLiteral("/Database/roradozuro.fdb");
    {
        TRegistry registry(KEY_READ);
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        // Read only: the configurator writes the connection, the client never makes its key.
        if (registry.OpenKey(GetSystemRegistryPath(), false)
            && registry.OpenKey(QStringLiteral("Connections"), false)
            && registry.ValueExists(QStringLiteral("DatabaseName")))
            DatabasePath = registry.ReadString(QStringLiteral("DatabaseName"));
        registry.CloseKey();
    }
    ServerName = Csr::_strServerTypeLocal;
    AppDatabase->SetDatabaseName(DatabasePath);

    // The message names the file, so that a wrong path set in the configurator is seen at once.
    if (!QFileInfo(DatabasePath).isFile())
        return fail(Asr::_msgDatabaseFileIsAbsent + QStringLiteral("\r\n")
                    + Asr::_msgDatabaseFileName.toString().arg(QDir::toNativeSeparators(DatabasePath)));

    QString errorText;
    const int attached = AttachDatabase(kDatabaseUser, MakeConnectionPassword(), errorText);
    if (attached != 0) {
        if (attachError_)
            return fail(AttachErrorMessage(*attachError_, AppDatabase->DatabaseName()));
        return fail(QString(Asr::_msgUnhandledError).replace(QStringLiteral("%s"), errorText));
    }

    // The version is compared before registerConnection, so a client refused here leaves no
    // connection row behind. ConnectionId is still 0 then, which makes the sign-off at
    // disconnection do nothing.
    switch (CheckProgramUnitVersion(AppDatabase, kProgramUnit, kProgramUnitVersion)) {
    case puvAbsent:
        return fail(Asr::_msgProgramModuleDontExists);
    case puvProgramOlder:
        // The system has no automatic update: the start ends whatever the answer.
        ShellMessageBox(nullptr, Asr::_msgObsoleteProgramVersion, MB_YESNO | MB_ICONWARNING, IDYES);
        return false;
    case puvProgramNewer:
        return fail(Asr::_msgIncorrectProgramVersion);
    case puvCheckFailed:
        return fail(Asr::_msgVersionCheckError);
    default:
        break;
    }

    if (!registerConnection())
        return false;

    SetSharedDialogPaths();
    // Settings are loaded and applied before the window is shown, so it first appears with the
    // user's choices in force.
    loadSettings();
    QWidget* form = mainWindow();
    if (form) {
        form->show();
        // Paints the frame at once instead of waiting for the event loop, because reopening the
        // windows of the last run comes before control returns to it.
        form->repaint();
    }
    const TApplicationSettings& settings = GetApplicationSettings();
    if (settings.ChangeWorkLanguage)
        platform::ActivateKeyboardLayout(settings.WorkLanguage);
    if (auto* main = qobject_cast<TMainAppForm*>(form))
        main->RestoreActiveWindows();
    return true;
}

// Registers through AppQuery, locks the new row through LockQuery, and only then looks at the
// answer. On success LockTransaction is left open on purpose, as it holds the row for the session;
// QueryTransaction is ended on the way out.
bool TAppDataModule::registerConnection()
{
    int result = 0;
    int connectionId = 0;
    // The registration closes the connections of clients that died: the engine lets go of them first.
    ReleaseDeadHolders(AppDatabase);
    try {
        AppQuery->Close();
        AppQuery->SetSQLText(QStringLiteral(
            "SELECT * FROM SYS$INSERTCONNECTION(:COMPUTERNAME, :OSSESSIONID, :OSUSERNAME, :APPNAME)"));
        AppQuery->ParamByName(QStringLiteral("COMPUTERNAME")).SetAsString(GetLocalComputerName());
        AppQuery->ParamByName(QStringLiteral("OSSESSIONID"))
            .SetAsInt64(GetProcessSessionId(platform::CurrentProcessId()));
        AppQuery->ParamByName(QStringLiteral("OSUSERNAME")).SetAsString(GetLocalUserName());
        AppQuery->ParamByName(QStringLiteral("APPNAME")).SetAsString(platform::ProgramFileName());
        AppQuery->Open();
        // Commits the new row so that LockTransaction, a separate transaction, can see and lock
        // it. The retaining form keeps AppQuery open, so its fields can still be read below.
        QueryTransaction->CommitRetaining();
        if (!AppQuery->IsEmpty()) {
            connectionId = AppQuery->FieldByName(QStringLiteral("CONNECTIONID")).AsInteger();
            result = AppQuery->FieldByName(QStringLiteral("RESULT")).AsInteger();
        } else {
            // No answer row counts as -1, so the user gets the message about an obsolete program
            // version.
            result = -1;
        }
        LockQuery->Close();
        LockQuery->ParamByName(QStringLiteral("CONNECTIONID")).SetAsInteger(connectionId);
        LockQuery->Open();
    } catch (const EIBError& e) {
        rollbackQuietly(QueryTransaction);
        HandleDatabaseError(e, 0, mainWindow(), {}, true);
        return false;
    }

    // Tells the user, ends the transaction that CommitRetaining kept open, and returns false so
    // that the cases below can return it directly.
    const auto refuse = [this](const QString& message, unsigned flags) {
        ShellMessageBox(nullptr, message, flags);
        try {
            QueryTransaction->Commit();
        } catch (const EIBError&) {
            rollbackQuietly(QueryTransaction);
        }
        return false;
    };
    // The database names the operating-system account it refused.
    const QString user = GetLocalUserName();
    switch (result) {
    case -5:
        return refuse(Asr::_msgNotAccesByTime, MB_OK | MB_ICONERROR);
    case -3:
        return refuse(QString(Asr::_msgUserInactive).replace(QStringLiteral("%s"), user), MB_OK | MB_ICONERROR);
    case -2:
        return refuse(QString(Asr::_msgNoUser).replace(QStringLiteral("%s"), user), MB_OK | MB_ICONERROR);
    case -1:
        return refuse(Asr::_msgObsoleteProgramVersion, MB_OK | MB_ICONWARNING);
    default:
        break;
    }
    // For example, -4 matches no case above and is reported as "SYS$INSERTCONNECTION RESULT = -4",
    // while 0 and positive answers go on.
    if (result < 0) {
        // An answer the client does not know is a refusal, not an acceptance.
        return refuse(QString(Asr::_msgUnhandledError)
                          .replace(QStringLiteral("%s"),
                                   QStringLiteral("SYS$INSERTCONNECTION RESULT = %1").arg(result)),
                      MB_OK | MB_ICONERROR);
    }

    if (connectionId != 0) {
        // ConnectionId must be set before the call, because UpdateActivity does nothing while it
        // is 0. The first report goes out now instead of a minute later.
        ConnectionId = connectionId;
        UpdateActivity(true);
    }
    try {
        QueryTransaction->Commit();
    } catch (const EIBError& e) {
        rollbackQuietly(QueryTransaction);
        HandleDatabaseError(e, 0, mainWindow(), {}, true);
        return false;
    }
    return true;
}

void TAppDataModule::SetSharedDialogPaths()
{
    const TApplicationSettings& settings = GetApplicationSettings();
    // Each dialog gets two paths, one to read its state from and one to save it to, told apart by
    // forReading.
    const auto path = [&settings](const char* name, bool forReading) {
        return settings.GetWindowSettingsPath(QString::fromLatin1(name), forReading);
    };
    SetColumnsManagerLoadPath(path("ColManager", true));
    SetColumnsManagerSavePath(path("ColManager", false));
    SetSortManagerLoadPath(path("SortManager", true));
    SetSortManagerSavePath(path("SortManager", false));
    SetAggregatePreviewLoadPath(path("AggregatePreview", true));
    SetAggregatePreviewSavePath(path("AggregatePreview", false));
}

// Reads the general settings from the Windows registry, then the style from the database, and
// applies both in one go. If a key cannot be opened, that part keeps its present values and Apply
// still runs.
void TAppDataModule::loadSettings()
{
    TApplicationSettings& settings = GetApplicationSettings();
    settings.FormSettings.StoreKind = 0;
    {
        TWinRegistryController store;
        if (store.OpenKey(GetSettingsRegistryPath(0, QStringLiteral("AppSettings"), true), true))
            settings.Load(&store);
    }
    {
        // The interface style is kept in the database only, so it follows the user everywhere.
        TFBRegistryController store(AppDatabase);
        if (store.OpenKey(GetSettingsRegistryPath(1, QStringLiteral("AppSettings"), true), false))
            settings.LoadStyle(&store);
    }
    settings.Apply();
}

// Works in two steps: a short transaction reports the activity and commits, then the row lock is
// given up and taken again. Callers must keep 0 and -1 apart: 0 means the session is over, -1 only
// that this report did not succeed.
int TAppDataModule::UpdateActivity(bool activity)
{
    // The timer already runs between the attach and the registration; a tick in that time ends
    // here with -1 and does no harm.
    if (ConnectionId == 0)
        return -1;
    int result = -1;
    try {
        UpdateQuery->Close();
        UpdateQuery->ParamByName(QStringLiteral("ACTIVITY")).SetAsInteger(activity ? 1 : 0);
        UpdateQuery->ParamByName(QStringLiteral("CONNECTIONID")).SetAsInteger(ConnectionId);
        UpdateQuery->Open();
        result = UpdateQuery->FieldByName(QStringLiteral("RESULT")).AsInteger();
        UpdateQuery->Close();
        // The commit makes the report visible to other connections and keeps this transaction
        // short.
        UpdateTransaction->Commit();
    } catch (const EIBError& e) {
        rollbackQuietly(UpdateTransaction);
        HandleDatabaseError(e, 0, mainWindow(), {}, true);
        return -1;
    }
    // A sign-off needs no new lock, and with a result of 0 the session is over, so the row is left
    // as it is.
    if (!activity || result == 0)
        return result;
    // The row is taken again only after the report: another desk looking for dead connections
    // passes over one heard of a moment ago, so it never takes the row in between.
    try {
        // The commit releases the lock held since the last report, and reopening LockQuery takes
        // it in a new transaction. That one does not wait: if another connection has the row, the
        // error is shown and the answer is -1, not 0.
        if (LockTransaction->Active())
            LockTransaction->Commit();
        LockQuery->Close();
        LockQuery->ParamByName(QStringLiteral("CONNECTIONID")).SetAsInteger(ConnectionId);
        LockQuery->Open();
        // No row to lock: the database has dropped this connection.
        if (LockQuery->IsEmpty())
            return 0;
    } catch (const EIBError& e) {
        rollbackQuietly(LockTransaction);
        HandleDatabaseError(e, 0, mainWindow(), {}, true);
        return -1;
    }
    return result;
}

void TAppDataModule::UpdateTimerTimer()
{
    // Only 0 ends the session. A failed report gives -1 and the next tick tries again. EndSession
    // merely marks the end, so the form is not closed from inside this timer call.
    if (UpdateActivity(true) == 0) {
        if (auto* form = qobject_cast<TMainAppForm*>(mainWindow()))
            form->EndSession();
    }
}

void TAppDataModule::WriteErrorLog(const EIBError& error, int operationCode)
{
    // The setting rules here even when the command-line switch asks for all errors to be logged.
    if (!GetApplicationSettings().ErrorLogging)
        return;
    TErrorLogEntry entry;
    entry.When = Now();
    entry.OperationCode = operationCode;
    entry.SQLCode = error.SQLCode();
    entry.IBErrorCode = error.IBErrorCode();
    entry.Message = error.Message();
    AppendErrorLogEntry(ErrorLogFileName(TApplicationSettings::GetCommonDataFolder()), entry);
}

// Tests run from the most specific cause to the general message, and the first match decides. Only
// the missing-privilege branch looks at messageCallback and show; the others show a box whatever
// these hold.
bool TAppDataModule::HandleDatabaseError(const EIBError& error, int operationCode, QObject* owner,
                                         const TDatabaseMessageCallback& messageCallback, bool show)
{
    // With the switch each error is logged here, before sorting. Without it only lost connections
    // and unrecognised errors are logged, further on, and logAll keeps those from being written
    // twice.
    const bool logAll = ErrorLogSwitchGiven(QCoreApplication::arguments());
    if (logAll)
        WriteErrorLog(error, operationCode);
    QWidget* box = qobject_cast<QWidget*>(owner);
    const auto showError = [box](const QString& message) {
        ShellMessageBox(box, message, MB_OK | MB_ICONERROR);
        return false;
    };

    if (IsNetworkError(error))
        return reconnect(error, operationCode, logAll, box);
    if (isLockConflict(error)) {
        // A conflict whose text names a foreign key concerns a locked record in a related table,
        // so the message describes that table. The text is upper-cased first, so the engine's
        // letter case does not matter.
        if (error.Message().toUpper().contains(QStringLiteral("FOREIGN KEY CONSTRAINT \""))) {
            QString description;
            GetForeignKeyTableDescription(AppDatabase, error, description);
            return showError(QString(Asr::_msgRefRecordIsLock).replace(QStringLiteral("%s"), description));
        }
        return showError(Asr::_msgRecordIsLock);
    }
    if (IsNoPrivilege(error)) {
        // The window's action ends here: it gets its controls back before the message.
        if (auto* form = dynamic_cast<TDBExtForm*>(owner))
            form->EndAction();
        const QString message = IsWriteOperation(operationCode) ? QString(Asr::_msgNoPermissionForAction)
                                                                : QString(Asr::_msgNoPrivilege);
        // The box comes first, then the callback. With neither, the message is thrown as an
        // Exception, so a caller that passes show as false and no callback must be ready to catch
        // it.
        if (show)
            return showError(message);
        if (messageCallback) {
            messageCallback(message);
            return false;
        }
        throw Exception(message);
    }
    if (IsForeignKeyViolation(error)) {
        QString description;
        GetForeignKeyTableDescription(AppDatabase, error, description);
        // Without a description of the table the general foreign-key message is used, so the user
        // does not see one with a gap in it.
        if (description.isEmpty())
            return showError(Asr::_msgForeignKeyError);
        return showError(QString(Asr::_msgDefForeignKeyError).replace(QStringLiteral("%s"), description));
    }
    if (!logAll)
        WriteErrorLog(error, operationCode);
    return showError(QString(Asr::_msgUnhandledError).replace(QStringLiteral("%s"), error.Message()));
}

bool TAppDataModule::reconnect(const EIBError& error, int operationCode, bool logged, QWidget* owner)
{
    // Timer and hook are both turned off before the close: either would call UpdateActivity on the
    // lost connection, and its error would lead back into this handler.
    UpdateTimer->stop();
    AppDatabase->BeforeDisconnect = nullptr;
    try {
        AppDatabase->ForceClose();
    } catch (...) {
    }
    if (!logged)
        WriteErrorLog(error, operationCode);
    // Puts the sign-off hook back. It is called on each way out, whether the user gives up or the
    // connection returns, so that a later normal disconnection signs off again.
    const auto reattach = [this] { AppDatabase->BeforeDisconnect = [this](TIBDatabase* db) { AppDatabaseBeforeDisconnect(db); }; };

    if (ShellMessageBox(owner, Asr::_msgNetworkError, MB_YESNO | MB_ICONERROR) != IDYES) {
        reattach();
        quitWithoutQuestions();
        return false;
    }
    // Tries until the database is open and the row query has run, or the user declines. The wait
    // cursor lives inside the try block, so it is gone before the next question appears.
    for (;;) {
        bool done = false;
        try {
            TWaitCursor cursor(crSQLWait);
            AppDatabase->Open();
            if (LockTransaction->Active())
                LockTransaction->Commit();
            LockQuery->Close();
            // The session goes on under its old ConnectionId without registering again. Opening
            // the database has already restarted the timer through AppDatabaseAfterConnect.
            LockQuery->ParamByName(QStringLiteral("CONNECTIONID")).SetAsInteger(ConnectionId);
            LockQuery->Open();
            done = true;
        } catch (const Exception&) {
        }
        if (done)
            break;
        if (ShellMessageBox(owner, Asr::_msgReconnectError, MB_YESNO | MB_ICONERROR) != IDYES) {
            reattach();
            quitWithoutQuestions();
            return false;
        }
    }
    reattach();
    return AppDatabase->Connected();
}
