#pragma once
// The builder of a statistical report (window 0xB00A): a kind, a year and a period are chosen
// and the kind's print functions are run for the whole office (department 1, no organisation)
// and printed or previewed through its template. Opened with the key 1 it exports, with any
// other key but 0 it mails the report to a correspondent; the period list follows the kind's receive interval.
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtFwd.h"
#include "reports/engine/ReportDialogParts.h"

#include <cstdint>
#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class TLookUpEdit;
class TRoradozuroReportEngine;
class TStatReportLUData;
class TTextLUData;

class TStatReportForm : public TDBExtForm {
    Q_OBJECT
public:
    enum class TMode { Print, Export, EMail };

    TStatReportForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                    TDBFormFilter* openParams);
    ~TStatReportForm() override;

    QGroupBox* SettingsBox = nullptr;
    TLookUpEdit* ReportNameEdit = nullptr;
    TLazyEdit* YearEdit = nullptr;
    TLazyComboBox* PeriodBox = nullptr;
    TLazyCheckBox* WODetailsBox = nullptr;
    QLabel* CorrespondentLabel = nullptr;
    TLookUpEdit* CorrespondentEdit = nullptr;
    TReportDialogActions Actions;
    QAction* acExport = nullptr;
    QAction* acEMail = nullptr;

    TMode Mode = TMode::Print;
    std::unique_ptr<TStatReportLUData> Report;
    std::unique_ptr<TTextLUData> Correspondent;
    std::int32_t Year = 0;
    std::int32_t Period = 0;
    bool Impersonal = false;
    // Called with the engine before each report action (where to print, say); may be empty.
    std::function<void(TRoradozuroReportEngine&)> OnPrepareReportEngine;
    // Answers the ".csr" file the export writes, empty to give up; when empty itself, the save
    // dialog asks.
    std::function<QString()> ChooseExportFile;

    QString GetSettingsPath(bool forSaving) override;
    void DoOtherAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void LoadSettings(TBaseRegistryController* store) override;
    void SaveSettings(std::uint8_t flags, TBaseRegistryController* store) override;

    bool ValidateReportParams();
    // Writes the registered reports of the chosen kind, year and period into a ".csr" file.
    void ExportReport();
    // Mails them in that file to the chosen correspondent.
    void EMailReport();
    void FillPeriodList(int interval);

private:
    bool run(TDBActionClass actionClass, bool& done);

    TEXIBQuery* info_ = nullptr;
};
