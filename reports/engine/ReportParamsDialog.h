#pragma once
// The base of the parameter dialogs of the printed reports: the dialog's settings are kept under
// its own name among the windows' settings, and its report parameters are read after the
// window's own settings and written on their own, in the store of the report settings (see
// ReportSettingsStore: nothing is read or written where the user keeps no report settings).
#include "framework/forms/DBExtForm.h"

#include <QString>

class TReportParamsDialog : public TDBExtForm {
    Q_OBJECT
public:
    using TDBExtForm::TDBExtForm;

    QString GetSettingsPath(bool forSaving) override;
    void LoadSettings(TBaseRegistryController* store) override;
    // The report parameters only: the window's place and size are not kept.
    void SaveSettings(std::uint8_t flags, TBaseRegistryController* store) override;

protected:
    // The name under which the dialog keeps its settings; set by the heir's constructor.
    QString ReportSettingsName;
    virtual void ReadReportParams(TBaseRegistryController& store) = 0;
    virtual void WriteReportParams(TBaseRegistryController& store) = 0;
};
