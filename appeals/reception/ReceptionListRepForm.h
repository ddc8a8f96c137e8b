#pragma once
// The lists of personal reception: the user chooses an official who takes pre-registration and
// one of his receptions, and prints or previews who is written down for it (template
// "RECLIST001", a variant under the code's suffix first). The list is always built for the
// first organisation (department 1). Another official leaves the chosen reception as it is. The
// choice is remembered between openings when the report settings are kept.
#include "framework/forms/DBExtForm.h"

#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class TEXIBQuery;
class TLookUpEdit;
class TRoradozuroReportEngine;
class TVariantLookUpData;
struct TReportDialogActions;

class TReceptionListRepForm : public TDBExtForm {
    Q_OBJECT
public:
    TReceptionListRepForm(QWidget* owner, TIBDatabase* database);
    ~TReceptionListRepForm() override;

    QGroupBox* SettingsBox = nullptr;
    QLabel* OrganizationLabel = nullptr;
    TLookUpEdit* OrganizationEdit = nullptr;
    QLabel* OfficialLabel = nullptr;
    TLookUpEdit* OfficialEdit = nullptr;
    QLabel* ReceptionLabel = nullptr;
    TLookUpEdit* ReceptionEdit = nullptr;
    std::unique_ptr<TReportDialogActions> Actions;
    std::unique_ptr<TVariantLookUpData> Official;
    std::unique_ptr<TVariantLookUpData> Reception;
    std::unique_ptr<TRoradozuroReportEngine> ReportEngine;
    // Called with the engine once the template is loaded, before the data is read (the print
    // options come with the template).
    std::function<void(TRoradozuroReportEngine&)> PrepareEngine;

    QString GetSettingsPath(bool forSaving) override;
    void DoOtherAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void LoadSettings(TBaseRegistryController* store) override;
    void SaveSettings(std::uint8_t flags, TBaseRegistryController* store) override;

private:
    void buildWindow();
    bool print(TDBActionClass actionClass);

    TEXIBQuery* queries_[4] = {};
};
