#pragma once
// The grids of the windows that show several lists (a register with its detail lists, the
// course of execution of a task, the obtaining ways of a document): each made alike, and each
// asking its window for its popup menu, which opens with the window's commands up to date and
// the grid commands (columns, sorting, the count of chosen rows) aimed at that grid.
#include <QString>

#include <functional>
#include <initializer_list>

class QMenu;
class QObject;
class QWidget;
class TDBExtGrid;
class TDBGActions;

// A grid of one list: named for its window's tests, its layout kept under the settings path,
// its rows identified by the id field, the queried fields read with the shown columns (only the
// shown ones are queried), several rows chosen at once, its popup menu asked of its window.
TDBExtGrid* NewListGrid(QWidget* parent, const char* name, const char* settingsPath, const char* idField,
                        const QString& queriedFields = {});
// The menu pops up where the grid asks for it; `before` first brings the window's commands up
// to date.
void PopUpGridMenu(QObject* window, TDBExtGrid* grid, QMenu* menu, std::initializer_list<TDBGActions*> gridActions,
                   std::function<void()> before);
