#pragma once
// The log of what users did to one record of one table (window code wcUserActions): its
// additions, edits, printings and, on request, the deletions in the whole table, with date,
// time, user and details. Opened modally by the record actions of the registers, handbooks and
// cards with a TUserActionsFilter naming the table and the record; from a deletion row it opens
// itself once more for the deleted record. It only reads the log.
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtFwd.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSplitter;
class QTextEdit;
class QToolButton;
class QWidget;
class TLookUpEdit;
class TUserActionsFilter;

class TUserActionsForm : public TDBExtForm {
    Q_OBJECT
public:
    // The opening parameters must be a TUserActionsFilter.
    TUserActionsForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                     TDBFormFilter* openParams);
    ~TUserActionsForm() override;

    QGroupBox* FilterBox = nullptr;
    TLookUpEdit* SystemUserEdit = nullptr;
    TLazyEdit* TermStartEdit = nullptr;
    TLazyEdit* TermStopEdit = nullptr;
    TLazyEdit* ContentEdit = nullptr;
    QCheckBox* AddBox = nullptr;
    QCheckBox* UpdBox = nullptr;
    QCheckBox* DelBox = nullptr;
    QCheckBox* PrintBox = nullptr;
    QToolButton* RefreshButton = nullptr;
    QToolButton* ClearButton = nullptr;
    QGroupBox* ActionsBox = nullptr;
    TDBExtGrid* ActionsGrid = nullptr;
    QSplitter* Splitter = nullptr;
    QWidget* DetailPanel = nullptr;
    QTextEdit* DetailMemo = nullptr;
    QPushButton* OtherActionsButton = nullptr;
    QPushButton* CloseButton = nullptr;

    QAction* acClose = nullptr;
    QAction* acOtherActions = nullptr;
    QAction* acDetails = nullptr;
    TDBFClearFilters* acClearFilters = nullptr;
    TDBFResetSettings* acResetSettings = nullptr;
    TDBFSaveSettings* acSaveSettings = nullptr;
    TDBFRecordsCount* acRecordsCount = nullptr;
    TDBFRefreshRecords* acRefreshRecords = nullptr;
    TDBFActivateDataGrid* acActivateDataGrid = nullptr;
    TDBGColManagerAction* acColManager = nullptr;
    TDBGSortManagerAction* acSortManager = nullptr;
    TDBGSortAction* acSortAction = nullptr;
    TDBGVisibleAction* acVisibleAction = nullptr;

    TUserActionsFilter* ActionsFilter() const;
    bool OwnTransaction() const { return ownTransaction_; }
    TEXIBQuery* ListQuery() const { return listQuery_; }

    bool ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters) override;
    bool ValidateFilters(TDBFormFilter* filters) override;
    QString BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind, TFilterConditions conditions,
                           TJoins joins, const QString& extraCondition) override;
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;
    void BeforeAction() override;
    QString GetSettingsPath(bool forSaving) override;
    void DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void LoadSettings(TBaseRegistryController* store) override;
    void AfterAction() override;
    void ApplyFilters(TDBFormFilter* filters) override;
    void SaveSettings(std::uint8_t flags, TBaseRegistryController* store) override;

    // After every scroll of the list and every query: "Інші дії" is offered on a deletion row.
    void UpdateOtherActions();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void buildActions();
    void acOtherActionsExecute();
    void acDetailsExecute();
    // After a click on one of the action boxes none may stay the only one cleared: the next box
    // of the cycle addition, edit, printing, deletion is ticked again.
    void keepOneActionBox(QCheckBox* clicked, QCheckBox* next);
    void showDetail(bool show);
    void findObjectId();
    void showDetailText();

    TEXIBQuery* listQuery_ = nullptr;
    TEXIBQuery* serviceQuery_ = nullptr;
    QColor savedMemoColor_;
    bool ownTransaction_ = false;
    bool objectWide_ = true;    // as opened: deletions of the whole table may be listed
};
