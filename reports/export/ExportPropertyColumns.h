#pragma once
// The export columns whose parameters belong to the additional properties: the columns of an
// additional property, the date columns that show a part of their date, the change of a
// category column's level, and the join that reads an additional property of a row's record.
#include "reports/export/RoradozuroExportColumns.h"

#include <QString>

class TDBExtGrid;
class TDBExtGridColumn;

namespace rz::exportdata {

// " LEFT JOIN COMPL$GETADDPROPERTYDATA(code,journal,object type,object) FIELD ON 1=1" (the code
// quoted, NULL when none is chosen); empty when the grid has no such column.
QString AddPropertyJoin(const TDBExtGrid& grid, const QString& fieldName, const QString& journalExpression,
                        const QString& objectExpression);

// The parameters of an additional-property or date-part column, created with their defaults.
void BindPropertyColumnParams(TDBExtGridColumn* column, TExportColumnKind kind, TIBDatabase* const* database);
// The change of a category column's level.
void BindCategoryLevelChange(TDBExtGridColumn* column);

} // namespace rz::exportdata
