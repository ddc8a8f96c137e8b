#include "reports/export/ExportStatement.h"

#include "framework/foundation/Dsqlservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridColumns.h"
#include "properties/AddPropertyColumns.h"
#include "reports/export/ExportConditionItems.h"

namespace rz::exportdata {

ExportStatement::ExportStatement(TDBExtGrid& grid, const QHash<QString, std::uint32_t>& tags)
    : grid_(grid), tags_(tags)
{
}

std::uint32_t ExportStatement::ColumnTag(const TDBExtGridColumn* column) const
{
    return column ? tags_.value(column->FieldName.toUpper(), 0) : 0;
}

std::uint32_t ExportStatement::ColumnsJoinMask(bool sortedToo, const TPropertyBits& bits) const
{
    std::uint32_t mask = 0;
    const TDBExtGridColumns& columns = grid_.Columns();
    for (int i = 0; i < columns.Count(); ++i) {
        const TDBExtGridColumn* column = columns[i];
        if (!column->Visible() && (!sortedToo || column->Title.SortMarker == smNoneEh))
            continue;
        const std::uint32_t tag = ColumnTag(column);
        mask |= tag;
        if (Has(tag, bits.Properties)) {
            const int objectType = ObjectType(column);
            if (objectType == 6)
                mask |= bits.Tasks;
            else if (objectType == 2)
                mask |= bits.Questions;
        }
    }
    return mask;
}

QString ExportStatement::ListJoin(const char* procedure, const char* keys, const char* columnName,
                                  int defaultParams, const char* alias) const
{
    const TDBExtGridColumn* column = grid_.FindColumn(QString::fromLatin1(columnName));
    return QStringLiteral("LEFT JOIN ") + QString::fromLatin1(procedure) + QLatin1Char('(') + QString::fromLatin1(keys) +
           QString::number(IntegerParam(column, "ListParams", defaultParams)) + QStringLiteral(") ") +
           QString::fromLatin1(alias) + QStringLiteral(" ON 1=1 ");
}

QString ExportStatement::PropertyColumnJoin(const QString& fieldName,
                                            std::initializer_list<TPropertyRecord> records) const
{
    const TDBExtGridColumn* column = grid_.FindColumn(fieldName);
    if (!column)
        return {};
    const int objectType = ObjectType(column);
    for (const TPropertyRecord& record : records)
        if (record.ObjectType == objectType)
            return BuildAddPropertyJoinSQL(&grid_, fieldName, QString::fromLatin1(record.JournalField),
                                           QString::fromLatin1(record.KeyField));
    return {};
}

void ExportStatement::AppendEnd(QString& sql, bool& where, const QString& extraCondition, bool withOrder) const
{
    if (!extraCondition.trimmed().isEmpty())
        sql += GetWhereOrAnd(where) + QLatin1Char('(') + extraCondition + QLatin1Char(')');
    if (withOrder)
        sql += QLatin1Char(' ') + grid_.GetOrderByClause();
}

} // namespace rz::exportdata
