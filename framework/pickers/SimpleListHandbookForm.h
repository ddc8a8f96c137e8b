#pragma once
// The generic window of a flat handbook: a grid over one query, with the filter box, the main
// buttons and the layout of the handbook windows (THandbookWindow). The window runs the list query in a
// read-only transaction of its own, keeps edit, delete and duplicate in step with an empty or
// non-empty list, counts records with a separate COUNT(*) statement and locates a key handed
// over by its filters or by the caller. Heirs give the handbook: its query, stated once in
// QueryDescription (the list, count and one-row refresh statements and the key field derive
// from it; an heir with statements of other kinds overrides BuildQueryText and SetQueryParams),
// the columns and the layout (DefineColumns, run at the start of the second phase of the
// creation, when the heir is complete) and the record actions (DoRecordAction, DoOtherAction).
#include "framework/foundation/Dbextfilters.h"
#include "framework/pickers/HandbookWindow.h"
#include "framework/foundation/QueryDescription.h"
#include "framework/grid/DBExtFwd.h"

#include <QPointer>
#include <QString>

#include <cstdint>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class TIBDatabase;
class TIBQuery;
class TIBTransaction;

class TSimpleListHandbookForm : public THandbookWindow {
    Q_OBJECT
public:
    TSimpleListHandbookForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction,
                            std::int32_t iconIndex, std::int32_t windowCode, bool modal,
                            TDBFormFilter* openParams);
    ~TSimpleListHandbookForm() override;

    // The window ends its own read transactions: commit before a full requery and after
    // counting, roll back after a failed query.
    bool CommitTransactions = true;

    // The records are only shown (the user may not change them): add, edit, duplicate and
    // delete are never offered. Set it before the first query.
    bool RecordsViewOnly = false;

    // The list query (the first of the data holder); null without a database.
    TEXIBQuery* ListQuery() const { return listQuery_; }

    // The handbook's query: its select list (the grid's columns when empty), its view, fixed
    // conditions, key field and default order, and the columns the search edit and the state
    // box filter (SearchMask on SearchField; InUseCondition while StateFlag is off). The grid's
    // record-id field is the key field unless the heir names another.
    TQueryDescription QueryDescription;

    // Controls.
    TLazyGroupBox* ListBox = nullptr;
    TDBExtGrid* ListGrid = nullptr;

    // Actions.
    TDBFRecordsCount* acRecordsCount = nullptr;
    TDBFActivateDataGrid* acActivateDataGrid = nullptr;
    TDBGActions* acSort = nullptr;
    TDBGActions* acVisible = nullptr;
    TDBFDuplicateRecord* acDuplicateRecord = nullptr;
    TDBGActions* acColManager = nullptr;
    TDBGActions* acDataExport = nullptr;
    TDBFPrint* acPrint = nullptr;
    TDBFPrintPreview* acPrintPreview = nullptr;
    TDBFModifyReport* acModifyReport = nullptr;
    TDBGActions* acSortManager = nullptr;
    // Made by a window that counts the rows picked in its grid (AddSelRowsCount).
    TDBGActions* acSelRowsCount = nullptr;

    // Items of PopupMenu whose visibility the window decides.
    QAction* piDuplicateRecord = nullptr;
    QAction* piDataExport = nullptr;
    QAction* piRecordsCount = nullptr;

    // A grid column with a centred sortable title, its hint as title tool tip, width in design
    // pixels.
    TDBExtGridColumn* AddColumn(int width, const QString& caption, const QString& fieldName, const QString& hint,
                                bool canBeHidden);
    // The sum of the visible columns' widths plus one pixel each (design pixels unless screen
    // pixels are asked); 0 without a visible column.
    int GetColumnsWidth(bool inScreenPixels) const;

    // The window's own hooks.
    virtual void DataAfterScroll(TIBQuery* dataSet);
    // The statement that reads every column of the current record (of record 0 on an empty
    // list): by the description, SELECT * FROM the view WHERE its conditions and the key.
    virtual void GetBaseSQL(QString& text);
    // The description's key field.
    virtual void GetKeyFieldName(QString& text);
    virtual void DefineColumns();
    virtual void FormClosing();
    virtual void UpdateRecordActions(TIBQuery* dataSet);

    // Hooks of the base form. The list (qkList) and its row refresh (qkRowRefresh) from the
    // description, with the grid's columns and sorting and the filters' conditions; nothing for
    // other kinds.
    QString BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind,
                           TFilterConditions conditions, TJoins joins, const QString& extraCondition) override;
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;
    std::int32_t GetCurrentRecordId() override;
    void DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action) override;

    // Event handlers.
    // With the other button in use and Ctrl held the other action, else editing; each runs
    // only when enabled.
    void ListGridDblClick(Qt::KeyboardModifiers modifiers);
    void PopupMenuPopup();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The count of the grid's selected rows, in the menu right after the records count.
    void AddSelRowsCount();
    // Makes the list and work queries again on the data holder's transaction (the one the
    // window was given), for a window that works inside its caller's transaction; the window
    // then ends no transaction of its own.
    void UseHolderTransaction();

private:
    void buildWindow();
    void buildActions();
    void buildPopupMenu();
    QString keyFieldName();

    TEXIBQuery* listQuery_ = nullptr;
};
