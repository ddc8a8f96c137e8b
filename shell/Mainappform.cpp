#include "shell/Mainappform.h"
#include "shell/ApplicationSettings.h"

#include "framework/Windowservice.h"
#include "platform/IBDatabase.h"
#include "platform/IBTransaction.h"
#include "shell/Asr.h"
#include "shell/Csr.h"
#include "shell/Maindatamodule.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QStatusBar>
#include <QTimer>

TMainAppForm* MainAppForm = nullptr;

namespace {
// Widths of the status-bar panels in design pixels at 96 dots per inch.
constexpr int kPanelWidths[TMainAppForm::StatusPanelCount] = {355, 250, 200, 100, 60, 60, 60, 60, 60};
}

TMainAppForm::TMainAppForm(QWidget* owner)
    : QMainWindow(owner)
{
    setObjectName(QStringLiteral("MainAppForm"));
    setWindowTitle(QString(Csr::_strApplicationTitle) + QString(Csr::_strModuleName));
    MdiArea = new QMdiArea(this);
    setCentralWidget(MdiArea);
    QStatusBar* bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("MainStatusBar"));
    for (int i = 0; i < StatusPanelCount; ++i) {
        panels_[i] = new QLabel(bar);
        panels_[i]->setMinimumWidth(ScaleByScreenPPI(kPanelWidths[i], 96));
        bar->addWidget(panels_[i], i + 1 == StatusPanelCount ? 1 : 0);
    }
    setStatusBar(bar);
    resize(ScaleByScreenPPI(827, 96), ScaleByScreenPPI(573, 96));
    MainAppForm = this;
    if (!GetMainForm())
        SetMainForm(this);
}

TMainAppForm::~TMainAppForm()
{
    if (GetMainForm() == this)
        SetMainForm(nullptr);
    if (MainAppForm == this)
        MainAppForm = nullptr;
}

void TMainAppForm::SetStatusPanelText(int index, const QString& text)
{
    if (index >= 0 && index < StatusPanelCount)
        panels_[index]->setText(text);
}

QString TMainAppForm::StatusPanelText(int index) const
{
    return index >= 0 && index < StatusPanelCount ? panels_[index]->text() : QString();
}

void TMainAppForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (AppDataModule)
        AppDataModule->FillStatusBar(statusBar());
}

void TMainAppForm::RestoreActiveWindows()
{
    // The window dispatcher that reopens them registers itself with a later unit.
}

void TMainAppForm::EndSession()
{
    if (endSession_)
        return;
    endSession_ = true;
    QTimer::singleShot(0, this, &TMainAppForm::carryOutEndSession);
}

void TMainAppForm::carryOutEndSession()
{
    if (!endSession_)
        return;
    if (AppDataModule)
        AppDataModule->UpdateTimer->stop();
    ShellMessageBox(this, Asr::_msgWorkTimeExhaust, MB_OK | MB_ICONWARNING);
    if (MdiArea)
        MdiArea->closeAllSubWindows();
    if (AppDataModule && AppDataModule->AppDatabase->Connected()) {
        TIBDatabase* db = AppDataModule->AppDatabase;
        for (int i = 0; i < db->TransactionCount(); ++i) {
            if (db->Transactions(i)->Active()) {
                try {
                    db->Transactions(i)->Rollback();
                } catch (...) {
                }
            }
        }
        // The database ended the session itself: no report of inactivity.
        db->BeforeDisconnect = nullptr;
        try {
            db->Close();
        } catch (...) {
            db->ForceClose();
        }
    }
    endSession_ = false;
    QCoreApplication::quit();
}

void TMainAppForm::closeEvent(QCloseEvent* event)
{
    if (GetApplicationSettings().ConfirmExit
        && ShellMessageBox(this, Asr::_msgSystemQuitConfirm, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) {
        event->ignore();
        return;
    }
    // An ordinary exit tells the database that the client goes away.
    if (AppDataModule && AppDataModule->AppDatabase->Connected()) {
        try {
            AppDataModule->AppDatabase->Close();
        } catch (...) {
            AppDataModule->AppDatabase->ForceClose();
        }
    }
    event->accept();
}
