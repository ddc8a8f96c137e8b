#pragma once
// The parameters of the export columns that carry some: an analysis column's group pack, its
// roll-up level and the name of rows in no group; a category column's level; a managers or
// executives list's option bits. Each kind is created with its defaults, changed through its
// dialog, and saved and read with the grid's layout under "AddParams". What is read back is
// taken only as an integer where the statement writes an integer: a stored text that is no
// number leaves the parameter as it was.
#include "reports/export/RoradozuroExportColumns.h"

class QGridLayout;
class QWidget;
class TBaseRegistryController;
class TDBExtGridColumn;

namespace rz::exportdata {

// Binds the column's four handlers for its kind (none for a plain column); an additional-property
// column offers the properties that the window's masks admit.
void BindColumnParams(TDBExtGridColumn* column, TExportColumnKind kind, TIBDatabase* const* database,
                      const TPropertyMasks& masks);

// A category column's level kept under the value name.
void BindCategoryLevelParams(TDBExtGridColumn* column, const QString& valueName);
// A managers or executives list's options, with their default, kept under "ListParams" and the
// alias of the column's expression.
void BindListParams(TDBExtGridColumn* column, bool managers, int defaultValue);

// The alias of the column's expression: the text before its first point ("ML" of "ML.X").
QString ExpressionAlias(const TDBExtGridColumn* column);

// Reads a stored integer: false, the value untouched, when it is missing or not an integer.
bool ReadStoredInteger(TBaseRegistryController* store, const QString& name, int& value);

// The list options the dialog's boxes give back: the managers list keeps bits 1 and 2 only.
int ListParamsFromBoxes(bool managersList, bool mainControl, bool addControl, bool curators, bool executives,
                        bool byOfficials, bool includeCancelled);

// The layout of a column's parameters dialog: the box of parameters above "Прийняти" (also on
// Ctrl+S) and "Скасувати" at the right, which run commit and cancel.
QGridLayout* LayOutColumnParamsDialog(QWidget* dialog, QWidget* box, const std::function<void()>& commit,
                                      const std::function<void()>& cancel);

} // namespace rz::exportdata
