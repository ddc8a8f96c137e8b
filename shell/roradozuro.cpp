// The client program: one instance per user, the interface language, pending file
// replacements, the data module and the main window, the connection, the message loop and an
// orderly shutdown that commits nothing. SIGTERM and SIGINT end it the same way, without
// questions.
#include "db/DefaultDatabase.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/Windowservice.h"
#include "platform/FirebirdEnvironment.h"
#include "platform/GroupBoxFrameStyle.h"
#include "platform/IBDatabase.h"
#include "platform/IBTransaction.h"
#include "platform/KeyboardLayout.h"
#include "platform/Registry.h"
#include "platform/SingleInstance.h"
#include "platform/TerminationSignals.h"
#include "shell/ApplicationIcon.h"
#include "shell/ApplicationSettings.h"
#include "shell/Applicationwindows.h"
#include "shell/Csr.h"
#include "shell/Filelistupdater.h"
#include "shell/Localization.h"
#include "shell/Maindatamodule.h"
#include "shell/Mainappform.h"
#include "shell/Regsettingspaths.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPalette>
#include <QTimer>

#include <memory>

namespace {

QString applicationTitle()
{
    return QString(Csr::_strApplicationTitle) + QString(Csr::_strModuleName);
}

// A fresh machine gets its database before the connection looks for it; a database that the
// machine's settings name elsewhere is never made here, and the default one only in the common
// data folder (never beside the program, where the data folder falls back to for other files).
// The configurator offers the default path and may have stored it before any database exists.
void ensureDefaultDatabase()
{
    TRegistry registry(KEY_READ);
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    QString configured;
    if (registry.OpenKeyReadOnly(GetSystemRegistryPath(QStringLiteral("Connections")))
        && registry.ValueExists(QStringLiteral("DatabaseName")))
        configured = registry.ReadString(QStringLiteral("DatabaseName"));
    registry.CloseKey();
    const QString defaultPath = db::DefaultDatabasePath();
    const auto same = [](const QString& a, const QString& b) {
        return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
    };
    if (configured.isNull() || same(configured, defaultPath))
        db::EnsureDefaultDatabase(defaultPath);
}

// After a signal: the main window closes as the user's close does, but asks nothing. Every
// loop a question or a window would run ends at once while the program ends.
void closeOnSignal()
{
    QCoreApplication::exit(0);
    if (MainAppForm && MainAppForm->isVisible())
        MainAppForm->CloseWithoutQuestions();
}

void shutdown()
{
    if (MainAppForm && MainAppForm->isVisible())
        MainAppForm->hide();
    if (AppDataModule && AppDataModule->AppDatabase->Connected()) {
        TIBDatabase* db = AppDataModule->AppDatabase;
        // Nothing is committed at exit: work a window had not committed is discarded.
        for (int i = 0; i < db->TransactionCount(); ++i) {
            if (db->Transactions(i)->Active())
                db->Transactions(i)->Rollback();
        }
        db->BeforeDisconnect = nullptr;
        db->Close();
    }
}

}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("roradozuro"));
    platform::UseWidgetStyle(platform::WidgetStyleName());
    try {
        platform::SingleInstance instance(QStringLiteral("RoradozuroWFMutex"));
        if (!instance.acquire())
            return 0;

        try {
            SwitchInterfaceLanguage(GetDefaultLocale(), QStringLiteral("Locales"));
        } catch (...) {
        }
        // A list that is there but cannot be read ends the start here, with its reason.
        ApplyPendingFileChanges(QStringLiteral("complupdate.upd"));

        app.setProperty("ApplicationTitle", applicationTitle());
        app.setProperty("HelpFile", QStringLiteral("roradozuro.chm"));
        app.setWindowIcon(ClientIcon());
        ReportDamagedUserSettings(nullptr);
        // A signal ends every loop that runs; the end itself follows the loop of the program.
        platform::TerminationSignals& termination = platform::TerminationSignals::Instance();
        QObject::connect(&termination, &platform::TerminationSignals::requested, &app,
                         [] { QCoreApplication::exit(0); });
        platform::WhenEngineLoaded([&termination] { termination.Install(); });
        platform::PrepareFirebirdEnvironment();
        SetActiveEditorColor(QPalette().color(QPalette::ToolTipBase));
        SetMarkActiveEditor(true);

        ensureDefaultDatabase();
        // Every built subsystem registers its windows once, before the menus ask for them.
        RegisterApplicationWindows();

        std::unique_ptr<TAppDataModule> dataModule = std::make_unique<TAppDataModule>();
        TMainAppForm::SetKeyStateSource([](Qt::Key key) { return platform::IsKeyLockOn(key); });
        // The main window is made anew when the interface language or style changes: it is
        // always the one MainAppForm names.
        struct MainFormOwner {
            ~MainFormOwner() { delete MainAppForm; }
        } mainFormOwner;
        SetMainForm(new TMainAppForm());
        QObject::connect(&instance, &platform::SingleInstance::activationRequested, &app, [] {
            if (MainAppForm)
                platform::SingleInstance::bringToFront(MainAppForm);
        });

        const bool connected = dataModule->ConnectDatabase();
        if (connected && !termination.Requested()) {
            app.setQuitOnLastWindowClosed(true);
            app.exec();
        }
        if (termination.Requested())
            closeOnSignal();
        shutdown();
    } catch (const Exception& e) {
        QMessageBox::critical(nullptr, applicationTitle(), e.Message());
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, applicationTitle(), QString::fromLocal8Bit(e.what()));
    } catch (...) {
        QMessageBox::critical(nullptr, applicationTitle(), QString());
    }
    return 0;
}
