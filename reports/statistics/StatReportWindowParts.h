#pragma once
// What the list windows of the statistical reports share: the row of buttons bound to their
// actions at the bottom right, the double click of a grid that runs an action while it is
// enabled, and the columns of a report's strings (the register's and the card's).
#include <QList>
#include <QPair>

class QAction;
class QHBoxLayout;
class QPushButton;
class QWidget;
class TDBExtForm;
class TDBExtGrid;

// The buttons, named and bound to the actions in that order, right-aligned in a new row.
QHBoxLayout* ActionButtonsRow(QWidget* form, const QList<QPair<QPushButton**, QAction*>>& buttons);
void RunOnDoubleClick(TDBExtGrid* grid, QAction* action);
// The identified flag ("√" for an identified string), the count, the organisation's code (hidden
// at first) and name ("Кумулятивні дані" for a string without one) and the category.
void AddReportStringColumns(TDBExtForm* form, TDBExtGrid* grid);
