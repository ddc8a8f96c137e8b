#pragma once
// The register of citizens pre-registered for a personal reception (window code
// wcPrerecordComplaintAcc): the pre-records of the current department narrowed by the filter
// above the list; below it, on demand, the questions of the current pre-record and the
// executives of the pre-record or of its current question. From the register pre-records are
// added and edited through the pre-record card's launcher, deleted, counted, moved through their
// stages and their control cards printed.
//
// The three lists share the data holder's read-only transaction; the work query has a write
// transaction of its own that fails at once on a lock, for the department look-ups, the counts,
// the record lock, the record actions and the stage changes, and it is ended after each.
#include "appeals/reception/PrerecordsFilterBox.h"
#include "appeals/reception/PrerecordsRegisterQuery.h"
#include "framework/forms/DetailPanels.h"
#include "framework/grid/DBExtFwd.h"
#include "framework/pickers/LookUpEditData.h"
#include "registers/RegisterForm.h"

#include <QHash>

#include <functional>
#include <memory>

class EIBError;
class QAction;
class QGroupBox;
class QMenu;
class QPushButton;
class QSplitter;
class QToolButton;
class TRoradozuroReportEngine;
class TDBFQuestionsCount;
class TDBFDeclarantsCount;
class TPrerecordComplaintData;
class TPrerecordsFilter;

namespace rz::reception {
enum class TStageTransition;
}

class TPrerecordComplaintAccForm : public TRegisterForm {
    Q_OBJECT
public:
    TPrerecordComplaintAccForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                               TDBFormFilter* openParams);
    ~TPrerecordComplaintAccForm() override;

    TPrerecordsFilterBox QuickFilter;

    // ---- Layout ----
    QGroupBox*& FilterBox = QuickFilter.Box;
    QGroupBox* RoradozuroBox = nullptr;
    TDBExtGrid* RoradozuroGrid = nullptr;
    QWidget* DetailPanel = nullptr;
    QWidget* QuestionsPanel = nullptr;
    QGroupBox* QuestionsBox = nullptr;
    TDBExtGrid* QuestionsGrid = nullptr;
    QWidget* ExecutivesPanel = nullptr;
    QGroupBox* ExecutivesBox = nullptr;
    TDBExtGrid* ExecutivesGrid = nullptr;
    QToolButton*& FindButton = QuickFilter.FindButton;
    QToolButton*& ClearFilterButton = QuickFilter.ClearFilterButton;
    QToolButton*& AdvFilteringButton = QuickFilter.AdvFilteringButton;
    QMenu* RoradozuroPopupMenu = nullptr;
    QMenu* QuestionsPopupMenu = nullptr;
    QMenu* ExecutivesPopupMenu = nullptr;

    // ---- Commands ----
    TDBFQuestionsCount* acQuestionsCount = nullptr;
    TDBFDeclarantsCount* acDeclarantsCount = nullptr;
    QAction* acQuestionsView = nullptr;
    QAction* acExecutivesView = nullptr;
    QAction* acByComplaint = nullptr;
    QAction* acByComplQuestion = nullptr;
    QAction* acToReception = nullptr;
    QAction* acToWork = nullptr;
    QAction* acToDiscard = nullptr;
    QAction* acToRegister = nullptr;
    QAction* acTermFiltering = nullptr;
    QAction* acNumberFiltering = nullptr;
    QAction* acDeclarantFiltering = nullptr;
    QAction* acAddressFiltering = nullptr;
    QAction* acDeclarantToFilter = nullptr;
    QAction* acAddressToFilter = nullptr;

    // ---- State ----
    TPrerecordsFilter* PrerecordsFilter = nullptr; // the form's filters object
    TVariantLookUpData CurrentDepartment{1};       // key DEPARTMENT_INFO_ID, value 0 DEP_FULL_NAME
    TEXIBQuery* PrerecordsQuery = nullptr;
    TEXIBQuery* QuestionsQuery = nullptr;
    TEXIBQuery* ExecutivesQuery = nullptr;
    TEXIBQuery* WorkQuery = nullptr;
    // Called with the report engine of the control cards before it runs (where to print, say).
    std::function<void(TRoradozuroReportEngine&)> OnPrepareReportEngine;

    // ---- Hooks ----
    bool ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters) override;
    bool ValidateFilters(TDBFormFilter* filters) override;
    QString BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind, TFilterConditions conditions,
                           TJoins joins, const QString& extraCondition) override;
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;
    // The pre-record the user stands on (0 for none), which a new order of the list returns to.
    std::int32_t GetCurrentRecordId() override;
    void ClearFilters() override;
    bool IsExtendedFilterActive() override;
    QString GetSettingsPath(bool forSaving) override;
    // The register's extended filters are never stored.
    void SetSettings(const TDBExtFormSettings& settings) override;
    void DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    bool LockSelectedRecords() override;
    void DoOtherAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void DoRecordAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void AfterAction() override;
    bool ShowExtendedFilter() override;
    void ApplyFilters(TDBFormFilter* filters) override;

    // ---- Operations ----
    // The stage change of the chosen pre-records, then the changed rows re-read in place.
    void ChangeProcessingStage(rz::reception::TStageTransition kind);
    void RefreshProcessedRecords(const QStringList& ids);
    // Whether a stage command may run on what is chosen (the current row's stage decides for one).
    bool StageCommandEnabled(rz::reception::TStageTransition kind) const;
    // 1 when the questions list has the focus, 2 the executives list, else 0.
    int FocusLevel() const;
    // The department the register kept at its last close, read through the settings store of
    // the given window (empty when none is kept); the lists of personal reception follow it.
    static Variant RememberedDepartment(TDBExtForm& reader);

protected:
    void DoClose(TCloseAction& action) override;
    TDBExtGrid* mainGrid() const override;
    TEXIBQuery* workQuery() const override;
    QList<QPushButton*> mainButtons() const override;
    TSearchButtons searchButtons() const override;
    std::unique_ptr<TBaseRegistryController> defaultTemplate(TBaseRegistryController& store) override;
    void readRegisterSettings(TBaseRegistryController& store) override;
    void writeRegisterSettings(std::uint8_t flags, TBaseRegistryController& store) override;

private:
    void buildWindow();
    void buildGrids();
    void buildActions();
    void buildMenus();
    void findDepartment();
    void updateCaption();
    void syncQueryState() const;
    int joinMask() const;
    void reportDatabaseError(const EIBError& error, int code, bool show);
    void openDetail(TEXIBQuery* detail, TEXIBQuery* master);
    void updateRecordGroup(bool present);
    void updateStageCommands();
    void setQuestionsShown(bool shown);
    void setExecutivesShown(bool shown);
    void executivesModeChanged();
    void detailMoved(TIBQuery* dataSet);
    void refreshDetails();
    void valueToFilter(const char* field, QString TPrerecordsFilter::*member);
    // Record actions.
    void showRecordActions();
    void deleteRecords();
    void editRecord(bool add);
    bool readRecord(TPrerecordComplaintData& data);
    bool storeRecord(TPrerecordComplaintData& data, bool add);

    std::unique_ptr<TPrerecordsRegisterQuery> query_;
    QHash<const TDBExtGridColumn*, int> columnTags_;
    rz::forms::TDetailPanel questionsPanel_{nullptr, nullptr};
    rz::forms::TDetailPanel executivesPanel_{nullptr, nullptr};
    rz::forms::TRowFollower* detailFollower_ = nullptr;
};
