#pragma once
// What the list windows of the statistical reports share: the row of buttons bound to their
// actions at the bottom right, and the double click of a grid that runs an action while it is
// enabled.
#include <QList>
#include <QPair>

class QAction;
class QHBoxLayout;
class QPushButton;
class QWidget;
class TDBExtGrid;

// The buttons, named and bound to the actions in that order, right-aligned in a new row.
QHBoxLayout* ActionButtonsRow(QWidget* form, const QList<QPair<QPushButton**, QAction*>>& buttons);
void RunOnDoubleClick(TDBExtGrid* grid, QAction* action);
