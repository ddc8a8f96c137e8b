/*
 * Carries a report dialog from its stored parameters to its printout. An heir's constructor calls
 * SetDialogFrame, then AddParamsBox, fills the box, and passes the layout to AddDialogActions. The
 * print and preview actions arrive in DoOtherAction, which hands them to the heir's PrintReport.
 */
#include "reports/engine/ReportParamsDialog.h"

#include "framework/forms/DBExtStandardActions.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Windowservice.h"
#include "shell/ApplicationSettings.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <memory>

void TReportParamsDialog::PrepareEngine(TRoradozuroReportEngine& engine) const
{
    if (OnPrepareReportEngine)
        OnPrepareReportEngine(engine);
}

QString TReportParamsDialog::GetSettingsPath(bool forSaving)
{
    return GetApplicationSettings().GetWindowSettingsPath(ReportSettingsName, !forSaving);
}

void TReportParamsDialog::LoadSettings(TBaseRegistryController* store)
{
    TDBExtForm::LoadSettings(store);
    std::unique_ptr<TBaseRegistryController> own;
    // A null store leaves the parameters as they are. The owning pointer is declared outside the
    // condition so that a store handed back through it outlives the reading.
    if (TBaseRegistryController* s = ReportSettingsStore(this, store, false, own))
        ReadReportParams(*s);
}

void TReportParamsDialog::SaveSettings(std::uint8_t, TBaseRegistryController* store)
{
    std::unique_ptr<TBaseRegistryController> own;
    if (TBaseRegistryController* s = ReportSettingsStore(this, store, true, own))
        WriteReportParams(*s);
}

void TReportParamsDialog::SetDialogFrame(const char* name, const QString& settingsName, const QString& caption,
                                         int helpContext)
{
    setObjectName(QString::fromLatin1(name));
    ReportSettingsName = settingsName;
    setWindowTitle(caption);
    HelpContext = helpContext;
    SetBorderStyle(bsDialog);
    setFont(SmallFormFont(font()));
}

void TReportParamsDialog::keyPressEvent(QKeyEvent* event)
{
    // Only a plain F1 in a dialog that is its own window is swallowed; with modifiers, or in an
    // embedded dialog, it goes on to the base class.
    if (HelpContext == 0 && event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier && isWindow()) {
        event->accept();
        return;
    }
    TDBExtForm::keyPressEvent(event);
}

QVBoxLayout* TReportParamsDialog::AddParamsBox(const QString& title)
{
    auto* layout = new QVBoxLayout(this);
    ParamsGroupBox = new QGroupBox(title, this);
    ParamsGroupBox->setObjectName(QStringLiteral("ParamsGroupBox"));
    return layout;
}

void TReportParamsDialog::DoOtherAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    // Other action classes are ignored without an error.
    if (actionClass != TDBActionClass(typeid(TDBFPrint)) && actionClass != TDBActionClass(typeid(TDBFPrintPreview)))
        return;
    RunShowingErrors(this, [&] { PrintReport(actionClass); });
}

void TReportParamsDialog::AddDialogActions(QVBoxLayout* layout)
{
    // The box joins the layout only here, so AddParamsBox must have run before, and the buttons
    // follow it.
    layout->addWidget(ParamsGroupBox);
    Actions = CreateReportDialogActions(this, layout, TPrintShortcuts::CtrlP);
}
