#pragma once
// The grid commands that windows put into their menus and toolbars: the sorting and
// visible-columns menus, the count of selected rows, the column and sort managers, and the
// data export and analysis events. An action works on the data grid it is handed as target
// (the focused grid, found by the grid's own ExecuteAction/UpdateAction) and keeps the last one
// until that grid is destroyed.
#include "framework/forms/TargetedAction.h"

#include <QPointer>
#include <QString>

#include <functional>

class QMenu;
class TDBExtGrid;
class TDBExtGridColumn;

// A manager dialog run modally: (owner, caption prefix, grid, help context) → the dialog's
// result (QDialog::Accepted for OK); closedByReset reports that the dialog was closed by a
// reset of its window state and is to be opened again.
using TGridManagerRunner = std::function<int(QWidget* owner, const QString& captionPrefix,
                                             TDBExtGrid* grid, int helpContext, bool& closedByReset)>;

// Set by the column and sort manager units; while empty the manager actions do nothing.
extern TGridManagerRunner ShowColumnsManager;
extern TGridManagerRunner ShowSortManager;

// The base of the grid actions.
class TDBGActions : public TTargetedAction {
    Q_OBJECT
public:
    explicit TDBGActions(QObject* owner = nullptr);
    ~TDBGActions() override;

    TDBExtGrid* Grid() const;
    void SetGrid(TDBExtGrid* grid);

    // The component that executes the action (a menu for the sorting and visible-columns
    // actions); the rebuilt submenu is that menu.
    QObject* ActionComponent = nullptr;
    int HelpContext = 0;

    bool HandlesTarget(QObject* target) const override;
    virtual TDBExtGrid* GetTargetGrid(QObject* target) const;

    // The target: the grid the action is bound to, else the grid that has the focus. The
    // framework's update passes offer every grid action to its target (Update). Triggering the
    // action runs it on its target when enabled, and an error is shown there.
    QObject* CurrentTarget() const override;

protected:
    void setTexts(const QString& caption, const QString& hint, const QString& shortCut);

private:
    QPointer<TDBExtGrid> grid_;
};

// The grid commands, each one action class.
enum class TDBGCommandKind { Sort, Visible, SelRowsCount, ColManager, SortManager, DataExport, DataAggregate };

// A grid action doing one command of the table in the unit: its texts, when it is enabled for a
// grid and what it does there.
class TDBGCommandAction : public TDBGActions {
    Q_OBJECT
public:
    TDBGCommandAction(QObject* owner, TDBGCommandKind kind);
    void UpdateTarget(QObject* target) override;
    void ExecuteTarget(QObject* target) override;

private:
    TDBGCommandKind kind_;
};

template <TDBGCommandKind Kind> using TDBGCommandActionOf = TCommandActionOf<TDBGCommandAction, Kind>;

// The sorting and visible-columns menus (ActionComponent), the count of the selected rows, the
// column and sort managers, the grid's data export and analysis events.
class TDBGSortAction : public TDBGCommandActionOf<TDBGCommandKind::Sort> { using TCommandActionOf::TCommandActionOf; };
class TDBGVisibleAction : public TDBGCommandActionOf<TDBGCommandKind::Visible> { using TCommandActionOf::TCommandActionOf; };
class TDBGSelRowsCountAction : public TDBGCommandActionOf<TDBGCommandKind::SelRowsCount> { using TCommandActionOf::TCommandActionOf; };
class TDBGColManagerAction : public TDBGCommandActionOf<TDBGCommandKind::ColManager> { using TCommandActionOf::TCommandActionOf; };
class TDBGSortManagerAction : public TDBGCommandActionOf<TDBGCommandKind::SortManager> { using TCommandActionOf::TCommandActionOf; };
class TDBGDataExportAction : public TDBGCommandActionOf<TDBGCommandKind::DataExport> { using TCommandActionOf::TCommandActionOf; };
class TDBGDataAggregateAction : public TDBGCommandActionOf<TDBGCommandKind::DataAggregate> { using TCommandActionOf::TCommandActionOf; };

// Adds the ascending, descending and unsorted items under the menu, each tagged (data) with the
// sort marker it sets and checked for the column's current marker.
void BuildSortMenuItems(QMenu* parent, const TDBExtGridColumn* column,
                        const std::function<void(QAction*)>& handler, QObject* owner);

// The column parameters dialog run modally: (owner form, the grid's query or null, column);
// set by the dialog's unit, while empty the item does nothing.
extern std::function<void(QWidget* owner, TDBExtGrid* grid, TDBExtGridColumn* column)> ShowColumnParams;

// Pops a grid's context menu up at the screen point with the grid actions bound to that grid,
// so the menu's commands act on it whatever has the focus; once the menu's command is over
// they follow the focused grid again.
void PopupGridMenu(QMenu* menu, TDBExtGrid* grid, const QList<TDBGActions*>& actions, const QPoint& at);

// The title menu of a grid (owned by the grid): summaries, column parameters, sorting of the
// column, the sort manager, hiding the column and the column manager.
QMenu* CreateGridTitleMenu(TDBExtGrid* grid);
// Tags every top-level item with the column and shows, enables and fills the items for it.
void PrepareGridTitleMenu(TDBExtGrid* grid, QMenu* menu, int columnIndex);
