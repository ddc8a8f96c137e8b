#pragma once
// What the two linkers of the task card share: a modal list of the candidates the database
// offers for the task open in the card, the text of the current candidate below it, and
// "Сформувати", which inserts one link per chosen row into the card's transaction under the
// savepoint "TaskLinkState". The insert takes every value it is not given from the list's
// current row (the list is its master source), so one prepared statement serves every row.
// A failure returns to the savepoint, so no row of that commit stays, and the window stays
// open for another choice.
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtFwd.h"
#include "platform/ResourceString.h"

#include <QString>

#include <span>

class EIBError;
class QAction;
class QGroupBox;
class QMenu;
class QPushButton;
class QSplitter;
class TIBQuery;
class TTaskData;

// The names and texts by which the two linkers differ.
struct TTaskLinkerParts {
    const char* ObjectName;
    const ResourceString* Caption;
    const char* SettingsKey;        // under the window settings
    const char* ContentHeightKey;   // the content panel's height in the window settings
    const char* Procedure;          // the selectable procedure of the candidates
    const char* ListPanelName;
    const char* ListBoxName;
    const ResourceString* ListBoxCaption;
    int ListMinHeight;
    const char* GridName;
    const char* ContentPanelName;
    const char* ContentBoxName;
    const ResourceString* ContentBoxCaption;
    const char* ContentMemoName;
    const char* ContentField;
    int ContentMinHeight;
    const ResourceString* CommitHint;
};

// A column of a linker's list: its field, title and hint, its width in design pixels, whether it
// shows at first and whether the user may hide it.
struct TTaskLinkerColumn {
    const char* Field;
    const char* Title;
    const char* Hint;
    int Width;
    bool Shown;
    bool CanBeHidden = true;
};

class TTaskLinkerForm : public TDBExtForm {
    Q_OBJECT
public:
    static constexpr const char* SavepointName = "TaskLinkState";

    // The task is the card's, not owned; it is stored already (the card inserts it first).
    TTaskLinkerForm(QWidget* owner, TTaskData* task, TIBDatabase* database, TIBTransaction* transaction,
                    const TTaskLinkerParts& parts);
    ~TTaskLinkerForm() override;

    QWidget* MainPanel = nullptr;
    QWidget* ListPanel = nullptr;
    QGroupBox* ListBox = nullptr;
    TDBExtGrid* Grid = nullptr;
    QSplitter* Splitter = nullptr;
    QWidget* ContentPanel = nullptr;
    QGroupBox* ContentBox = nullptr;
    TLazyMemo* ContentMemo = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;
    TDBFSaveSettings* acSaveSettings = nullptr;
    TDBFResetSettings* acResetSettings = nullptr;
    TDBFRecordsCount* acRecordsCount = nullptr;
    TDBFActivateDataGrid* acActivateDataGrid = nullptr;
    TDBFRefreshRecords* acRefreshRecords = nullptr;
    TDBFRecordActionsList* acRecordActionsList = nullptr;
    TDBGSortAction* acSort = nullptr;
    TDBGVisibleAction* acVisible = nullptr;
    TDBGSortManagerAction* acSortManager = nullptr;
    TDBGColManagerAction* acColManager = nullptr;
    // The grid's menu: create links, record state, records count, the sort and column managers,
    // refresh.
    QMenu* PopupMenu = nullptr;

    TIBQuery* ListQuery() const;
    TTaskData* Task() const { return task_; }

    // Links every chosen row (the selected rows, else all when the whole list is selected,
    // else the current row); closes with OK when all went in.
    void Commit();

    QString BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind, TFilterConditions conditions,
                           TJoins joins, const QString& extraCondition) override;
    void SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant& value1, const Variant& value2) override;
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;
    QString GetSettingsPath(bool forSaving) override;
    void SetSettings(const TDBExtFormSettings& settings) override;
    void LoadSettings(TBaseRegistryController* store) override;
    void SaveSettings(std::uint8_t flags, TBaseRegistryController* store) override;
    void DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action) override;

protected:
    // The list's own condition (with its leading blank), empty for none.
    virtual QString ListCondition() const { return {}; }
    // The insert statement, and the parameters that do not come from the row.
    virtual QString InsertSQL() const = 0;
    virtual void SetInsertParams(TIBQuery& insert) = 0;
    // After every query of the list.
    virtual void ListQueried() {}
    // Declares the list's columns in their order; dates show as days.
    void DeclareColumns(std::span<const TTaskLinkerColumn> columns);
    void setListControlsEnabled(bool enabled);
    void reportDatabaseError(const EIBError& error, bool write = false);

private:
    void buildActions();
    void showContent();
    void insertChosen(TIBQuery& insert);

    const TTaskLinkerParts& parts_;
    TTaskData* task_;
    TEXIBQuery* list_ = nullptr;
    TEXIBQuery* command_ = nullptr;
};
