/*
 * Makes list grids with common settings and wires their popup menus to the window that holds them.
 */
#include "framework/grid/ListGrids.h"

#include "framework/forms/DBExtActions.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"

#include <QMenu>

#include <vector>

TDBExtGrid* NewListGrid(QWidget* parent, const char* name, const char* settingsPath, const char* idField,
                        const QString& queriedFields)
{
    auto* g = new TDBExtGrid(parent);
    g->setObjectName(QString::fromLatin1(name));
    g->DefaultSettingsPath = QString::fromLatin1(settingsPath);
    g->RecordIdFieldName = QString::fromLatin1(idField);
    g->DefaultQueriedFields = queriedFields;
    g->DynamicQueryFields = true;
    g->setSelectionMode(QAbstractItemView::ExtendedSelection);
    g->setContextMenuPolicy(Qt::CustomContextMenu);
    return g;
}

void PopUpGridMenu(QObject* window, TDBExtGrid* grid, QMenu* menu, std::initializer_list<TDBGActions*> gridActions,
                   std::function<void()> before)
{
    // The window is the context object, so the connection ends when either it or the grid is
    // destroyed. The actions are copied into a vector because the array behind an initializer_list
    // does not outlive the call.
    QObject::connect(grid, &QWidget::customContextMenuRequested, window,
                     [grid, menu, actions = std::vector<TDBGActions*>(gridActions), before = std::move(before)](
                         const QPoint& at) {
                         TDBFCustomAction::UpdateAll();
                         if (before)
                             before();
                         // The grid commands come last, so the grid that asked is their final
                         // target before the menu shows.
                         for (TDBGActions* a : actions)
                             a->UpdateTarget(grid);
                         menu->popup(grid->viewport()->mapToGlobal(at));
                     });
}
