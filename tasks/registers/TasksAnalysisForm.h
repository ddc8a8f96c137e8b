#pragma once
// The modal window "Аналіз роботи із дорученнями": the parameters of the analysis of work with
// tasks (variant, period and as-of date, executives or curators and how many of them, journals,
// control and task kinds, managers, executive kinds, time of day, violations, ordering), its
// print and preview through the report engine, and the parameters of the last use kept under
// "ReportParams\TaskAnalysis" when the user keeps report settings. The organisation is always 1.
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtFwd.h"
#include "reports/engine/ReportDialogParts.h"
#include "reports/engine/ReportOrderingBoxes.h"
#include "tasks/registers/TasksAnalysisQuery.h"

#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class TDirectoryLookUp;
class THardMultiSelector;
class TLookUpEdit;
class TRoradozuroReportEngine;
class TVariantLookUpData;

class TTasksAnalysisForm : public TDBExtForm {
    Q_OBJECT
public:
    TTasksAnalysisForm(QWidget* owner, TIBDatabase* database);
    ~TTasksAnalysisForm() override;

    QString GetSettingsPath(bool forSaving) override;
    void DoOtherAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void LoadSettings(TBaseRegistryController* store) override;
    void SaveSettings(std::uint8_t flags, TBaseRegistryController* store) override;

    // The parameters as the controls and fields hold them now.
    TTasksAnalysisParams AnalysisParams() const;
    // The bit field of the check boxes and the time and violations boxes, as stored.
    std::int32_t BinaryParams() const;
    void SetBinaryParams(std::int32_t bits);

    void TargetTypeBoxChange(bool bySender);
    // The lookup of the target by its volume: a category, a group pack, an executive or an
    // official; none for every executive.
    void TargetEditSelectData(TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp);
    void RegJournalTypeBoxChange();

    TRoradozuroReportEngine* Engine() const { return engine_.get(); }
    TEXIBQuery* DataQuery() const { return data_; }

    std::unique_ptr<TVariantLookUpData> OrganisationLookUpData;
    TTasksAnalysisOrdering Ordering = DefaultTasksAnalysisOrdering();
    TDateTime OtherDate = 0;
    std::unique_ptr<TVariantLookUpData> RegJournalLookUpData;
    TDateTime StartDate = 0;
    TDateTime StopDate = 0;
    std::unique_ptr<TVariantLookUpData> TargetLookUpData;

    QGroupBox* GroupBox = nullptr;
    QLabel* OrganisationLabel = nullptr;
    TLookUpEdit* OrganisationEdit = nullptr;
    TLazyComboBox* RegJournalTypeBox = nullptr;
    TLookUpEdit* RegJournalNameEdit = nullptr;
    TLazyComboBox* ReportTypeBox = nullptr;
    TLazyEdit* DateFromEdit = nullptr;
    TLazyEdit* DateToEdit = nullptr;
    TLazyEdit* OtherDateEdit = nullptr;
    QGroupBox* TargetTypeGroupBox = nullptr;
    TLazyComboBox* TargetTypeBox = nullptr;
    TLazyComboBox* TargetVolumeBox = nullptr;
    QLabel* TargetLabel = nullptr;
    TLookUpEdit* TargetEdit = nullptr;
    TLazyCheckBox* IncludeUnusedBox = nullptr;
    TLazyCheckBox* MainControlBox = nullptr;
    TLazyCheckBox* AdditionalControlBox = nullptr;
    TLazyCheckBox* MainTasksBox = nullptr;
    TLazyCheckBox* SubordinateTasksBox = nullptr;
    TLazyCheckBox* AdditionalTasksBox = nullptr;
    THardMultiSelector* ManagerSelector = nullptr;
    TLazyCheckBox* MainExecutiveBox = nullptr;
    TLazyCheckBox* AddExecutiveBox = nullptr;
    TLazyCheckBox* OtherExecutiveBox = nullptr;
    TLazyComboBox* TimePartBox = nullptr;
    TLazyComboBox* ViolationsBox = nullptr;
    TLazyComboBox* DataBox = nullptr;
    TLazyComboBox* SequenceBox = nullptr;
    TLazyComboBox* OrderBox = nullptr;
    QAction* acClearOrdering = nullptr;
    QPushButton* ClearOrderingButton = nullptr;
    TReportDialogActions Actions;

private:
    bool checkStart();
    bool checkStop();
    bool checkOther();

    std::unique_ptr<TRoradozuroReportEngine> engine_;
    TEXIBQuery* data_ = nullptr;
    TEXIBQuery* userInfo_ = nullptr;
    TEXIBQuery* departmentInfo_ = nullptr;
    TReportOrderingBoxes orderingBoxes_;
};
