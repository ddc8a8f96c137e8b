// The client program: one instance per user, the interface language, pending file
// replacements, the data module and the main window, the connection, the message loop and an
// orderly shutdown that commits nothing.
#include "db/DefaultDatabase.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/Windowservice.h"
#include "platform/FirebirdEnvironment.h"
#include "platform/IBDatabase.h"
#include "platform/IBTransaction.h"
#include "platform/KeyboardLayout.h"
#include "platform/Registry.h"
#include "platform/SingleInstance.h"
#include "shell/ApplicationSettings.h"
#include "shell/Applicationwindows.h"
#include "shell/Csr.h"
#include "shell/Filelistupdater.h"
#include "shell/Localization.h"
#include "shell/Maindatamodule.h"
#include "shell/Mainappform.h"
#include "shell/Regsettingspaths.h"

#include <QApplication>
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
// machine's settings name is never made here.
void ensureDefaultDatabase()
{
    TRegistry registry(KEY_READ);
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    const bool configured = registry.OpenKeyReadOnly(GetSystemRegistryPath(QStringLiteral("Connections")))
                         && registry.ValueExists(QStringLiteral("DatabaseName"));
    registry.CloseKey();
    if (!configured)
        db::EnsureDefaultDatabase(TApplicationSettings::GetCommonDataFolder()
                                  + QStringLiteral("/Database/roradozuro.fdb"));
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
    try {
        platform::SingleInstance instance(QStringLiteral("RoradozuroWFMutex"));
        if (!instance.acquire())
            return 0;

        try {
            SwitchInterfaceLanguage(GetDefaultLocale(), QStringLiteral("Locales"));
        } catch (...) {
        }
        ApplyPendingFileChanges(QStringLiteral("complupdate.upd"));

        app.setApplicationDisplayName(applicationTitle());
        platform::PrepareFirebirdEnvironment();
        SetActiveEditorColor(QPalette().color(QPalette::ToolTipBase));
        SetMarkActiveEditor(true);

        ensureDefaultDatabase();
        RegisterApplicationWindows();

        std::unique_ptr<TAppDataModule> dataModule = std::make_unique<TAppDataModule>();
        TMainAppForm::SetKeyStateSource([](Qt::Key key) { return platform::IsKeyLockOn(key); });
        std::unique_ptr<TMainAppForm> mainForm = std::make_unique<TMainAppForm>();
        SetMainForm(mainForm.get());
        QObject::connect(&instance, &platform::SingleInstance::activationRequested, mainForm.get(),
                         [form = mainForm.get()] { platform::SingleInstance::bringToFront(form); });

        if (dataModule->ConnectDatabase()) {
            app.setQuitOnLastWindowClosed(true);
            app.exec();
        }
        shutdown();
        mainForm.reset();
        dataModule.reset();
    } catch (const Exception& e) {
        QMessageBox::critical(nullptr, applicationTitle(), e.Message());
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, applicationTitle(), QString::fromLocal8Bit(e.what()));
    } catch (...) {
        QMessageBox::critical(nullptr, applicationTitle(), QString());
    }
    return 0;
}
