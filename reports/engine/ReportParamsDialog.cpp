#include "reports/engine/ReportParamsDialog.h"

#include "framework/foundation/DBExtRegistry.h"
#include "reports/engine/ReportDialogParts.h"
#include "shell/ApplicationSettings.h"

#include <memory>

QString TReportParamsDialog::GetSettingsPath(bool forSaving)
{
    return GetApplicationSettings().GetWindowSettingsPath(ReportSettingsName, !forSaving);
}

void TReportParamsDialog::LoadSettings(TBaseRegistryController* store)
{
    TDBExtForm::LoadSettings(store);
    std::unique_ptr<TBaseRegistryController> own;
    if (TBaseRegistryController* s = ReportSettingsStore(this, store, false, own))
        ReadReportParams(*s);
}

void TReportParamsDialog::SaveSettings(std::uint8_t, TBaseRegistryController* store)
{
    std::unique_ptr<TBaseRegistryController> own;
    if (TBaseRegistryController* s = ReportSettingsStore(this, store, true, own))
        WriteReportParams(*s);
}
