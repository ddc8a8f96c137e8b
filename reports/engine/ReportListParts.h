#pragma once
// What the two list windows of the report engine share (the reports with parameters and the
// template selector of a journal): the framed grid, the framework's list actions bound to the
// window (count, refresh, window state, activating the grid, the grid's sorting and column
// managers), the grid's pop-up menu of items that follow their actions, the grid's columns as
// the windows declare them, and the record count through a statement of its own.
#include "framework/grid/DBExtFwd.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>

class QAction;
class QMenu;
class QWidget;

struct TReportListParts {
    TLazyGroupBox* Box = nullptr;
    TDBExtGrid* Grid = nullptr;
    TDBFRecordsCount* acRecordsCount = nullptr;
    TDBFRefreshRecords* acRefreshRecords = nullptr;
    TDBFSaveSettings* acSaveSettings = nullptr;
    TDBFResetSettings* acResetSettings = nullptr;
    TDBFActivateDataGrid* acActivateDataGrid = nullptr;
    TDBGActions* acSort = nullptr;
    TDBGActions* acVisible = nullptr;
    TDBGActions* acSortManager = nullptr;
    TDBGActions* acColManager = nullptr;
    QMenu* PopupMenu = nullptr;
};

// The list's box disabled while its list reloads, so that its controls take no keys meanwhile,
// and enabled again by Enable or at the latest when this goes. Disabling the box passes the focus
// it held on to the window's buttons; enabled again, the box takes it back to the control that
// had it, or to the grid when that control went with the reload (a cell's editor), so that the
// clerk's next keys reach the list again.
class TReportListReload {
public:
    explicit TReportListReload(const TReportListParts& parts);
    ~TReportListReload();
    TReportListReload(const TReportListReload&) = delete;
    TReportListReload& operator=(const TReportListReload&) = delete;
    void Enable();

private:
    QPointer<TLazyGroupBox> box_;
    QPointer<TDBExtGrid> grid_;
    QPointer<QWidget> focused_;
    bool inBox_ = false;
};

// The box (with the caption), its grid (record id field, settings path) and the actions, all
// bound to the form; the form lists the four framework actions it supports itself.
TReportListParts CreateReportListParts(TDBExtForm* form, const QString& boxCaption, const QString& idField,
                                       const QString& settingsPath);
// A column: centred sortable title with its hint, width in design pixels.
TDBExtGridColumn* AddReportListColumn(TDBExtForm* form, TDBExtGrid* grid, int width, const QString& caption,
                                      const QString& field, const QString& hint, bool canBeHidden);
// Widens the form, when it is narrower, so that the grid shows its visible columns at their
// widths with room for a vertical scroll bar, and needs no horizontal one.
void WidenToReportListColumns(QWidget* form, TDBExtGrid* grid);
// The grid's list: a query of the form's data module with its own read-only transaction (the
// cursor mode as the data module takes it), shown in the grid; under the master's rows when one
// is given.
TEXIBQuery* AddReportListQuery(TDBExtForm* form, TDBExtGrid* grid, std::int32_t cursorMode = 0,
                               TEXIBQuery* master = nullptr);
// The pop-up menu of the grid: one item per action (null: a separator); hidden items follow
// what the window sets on them.
QList<QAction*> BuildReportListMenu(TReportListParts& parts, const QList<QAction*>& actions);
// The menu of a list with one command of its own: the command, the count, the sorting and
// columns managers and the refresh, in groups.
QList<QAction*> BuildReportListMenu(TReportListParts& parts, QAction* command);
// Runs the count statement on the query (its parameters set by the routine, when given) and
// answers RESULT; the query is closed afterwards.
std::int64_t CountReportListRecords(TEXIBQuery* query, const QString& statement,
                                    const std::function<void(class TIBQuery*)>& setParams = {});
// The records count of a list window: counts as above in the query's transaction, commits it,
// formats the action's message with the count and marks it ready, owned by the form; a database
// error rolls back and goes to the form's database-error handling under the code.
void CountReportListForAction(TDBExtForm* form, TDBFCustomAction* action, TEXIBQuery* query, const QString& statement,
                              std::int32_t errorCode, const std::function<void(class TIBQuery*)>& setParams = {});
