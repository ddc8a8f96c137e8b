/*
 * Turns an additional-property column into a join for the export statement and sets the starting
 * parameters of property and date-part columns. The two meet in the column's DynProps: the Code
 * and ObjectType keys filled in there are what AddPropertyJoin later puts into the SQL.
 */
#include "reports/export/ExportPropertyColumns.h"

#include "framework/foundation/Dsqlservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridColumns.h"
#include "reports/export/RoradozuroExportQuery.h"

namespace rz::exportdata {

// A column missing from the grid gives an empty string, so appending the result adds no join. Both
// expressions go in as SQL text, unquoted. With column P1, no code, type 6 and expressions J.T and
// J.ID, the result is " LEFT JOIN COMPL$GETADDPROPERTYDATA(NULL,J.T,6,J.ID) P1 ON 1=1".
QString AddPropertyJoin(const TDBExtGrid& grid, const QString& fieldName, const QString& journalExpression,
                        const QString& objectExpression)
{
    const TDBExtGridColumn* column = grid.FindColumn(fieldName);
    if (!column)
        return {};
    const QString code = column->DynProps.value(QStringLiteral("Code")).toString();
    // The procedure's arguments do the matching, so the ON condition is always true; LEFT keeps
    // the row when the procedure returns nothing.
    return QStringLiteral(" LEFT JOIN COMPL$GETADDPROPERTYDATA(") +
           (code.isEmpty() ? QStringLiteral("NULL") : QuoteSearchText(code, TSqlTrimMode::None)) + QLatin1Char(',') +
           journalExpression + QLatin1Char(',') + QString::number(IntegerParam(column, "ObjectType", 0)) +
           QLatin1Char(',') + objectExpression + QStringLiteral(") ") + column->FieldName + QStringLiteral(" ON 1=1");
}

void BindPropertyColumnParams(TDBExtGridColumn* column, TExportColumnKind kind, TIBDatabase* const*)
{
    if (kind == TExportColumnKind::AddProperty) {
        column->OnInitDynProps = [](TDBExtGridColumn*, TDynVarsEh& params) {
            for (const char* name : {"Name", "Code", "Attributes", "ObjectType", "ShortName", "Description"})
                params.insert(QString::fromLatin1(name), QVariant());
            params.insert(QStringLiteral("UseSubstitution"), false);
        };
        return;
    }
    // Reached for every kind except AddProperty. The field name and hint fall back to FieldName
    // and the caption when the preferred texts are empty.
    column->OnInitDynProps = [](TDBExtGridColumn* c, TDynVarsEh& params) {
        params.insert(QStringLiteral("Parts"), 3);
        params.insert(QStringLiteral("FieldName"), c->QueryFieldName.isEmpty() ? c->FieldName : c->QueryFieldName);
        params.insert(QStringLiteral("FieldHint"), c->Title.Hint.isEmpty() ? c->Title.Caption : c->Title.Hint);
    };
}

void BindCategoryLevelChange(TDBExtGridColumn*) {}

} // namespace rz::exportdata
