/*
 * Turns a set of grouping and aggregated grid columns into one SELECT over the source statement,
 * wrapped as the derived table SRC. DerivedSourceFields names the columns the inner statement must
 * deliver, BuildAggregateColumns fills the result grid and the GROUP BY list with references to
 * those same names, and AggregateQueryText joins the parts. The way back from a group to its
 * source rows is a pair: OriginalRowsCondition writes the condition and BindOriginalRowsParams
 * fills its parameters, and both must see the same current aggregate row. Types come from a
 * prepared catalogue statement and decide casts, alignment and display format.
 */
#include "framework/analysis/AggregateQuery.h"

#include "framework/analysis/Dbaggr.h"
#include "framework/grid/ColumnSummaries.h"
#include "framework/grid/DBExtGrid.h"
#include "platform/IBQuery.h"

#include <ibase.h>

namespace {

constexpr int kMinAggregateWidth = 60;

bool isBlank(const QString& text) { return text.trimmed().isEmpty(); }

// The alias of the source statement as the derived table the aggregate statement reads.
const QString kSourceAlias = QStringLiteral("SRC");

QString sourceColumn(const QString& name) { return kSourceAlias + QLatin1Char('.') + name; }

// The value of an aggregated column in the source statement and its name there.
QString aggregatedValue(const TDBExtGridColumn* column)
{
    return column->QueryFieldName.isEmpty() ? column->FieldName : column->QueryFieldName;
}

// The current row's field of that name, when the data set is open, has rows and holds it.
TField* currentField(TIBQuery* dataSet, const QString& name)
{
    // The tests run in this order because a null data set must be ruled out before it is asked
    // anything.
    if (!dataSet || !dataSet->Active() || dataSet->IsEmpty() || name.isEmpty())
        return nullptr;
    return dataSet->FindField(name);
}

// False means either that the field holds a value or that there is no such field or current row.
// OriginalRowsCondition then writes a parameter, so IS NULL appears only for a null actually read.
bool currentIsNull(TIBQuery* dataSet, const QString& name)
{
    TField* field = currentField(dataSet, name);
    return field && field->IsNull();
}

} // namespace

TAnalysisFieldType CatalogueFieldType(TIBQuery* catalogue, const QString& fieldName)
{
    if (!catalogue || fieldName.isEmpty())
        return TAnalysisFieldType::Other;
    // The first field whose name matches in any letter case decides the answer; later fields of
    // the same name are not looked at.
    for (const ibx::FieldDesc& desc : catalogue->PreparedFields()) {
        if (desc.name.compare(fieldName, Qt::CaseInsensitive) != 0)
            continue;
        switch (desc.type) {
        case SQL_SHORT:
        case SQL_LONG:
        case SQL_INT64:
            // Exact decimals travel as integers with a negative scale: 12.34 is stored as 1234
            // with scale -2 and gives Decimal, while scale 0 gives Integer.
            return desc.scale < 0 ? TAnalysisFieldType::Decimal : TAnalysisFieldType::Integer;
        case SQL_FLOAT:
        case SQL_DOUBLE:
        case SQL_D_FLOAT:
            return TAnalysisFieldType::Float;
        case SQL_TYPE_DATE:
        case SQL_TYPE_TIME:
        case SQL_TIMESTAMP:
            return TAnalysisFieldType::DateTime;
        default:
            return TAnalysisFieldType::Other;
        }
    }
    return TAnalysisFieldType::Other;
}

bool IsNumericField(TIBQuery* catalogue, const QString& fieldName)
{
    const TAnalysisFieldType type = CatalogueFieldType(catalogue, fieldName);
    return type == TAnalysisFieldType::Integer || type == TAnalysisFieldType::Decimal ||
           type == TAnalysisFieldType::Float;
}

// A name's position in the list is its TAggregateFunction code: the three common names take 0 to
// 2, so the second numeric name lands at 4, which is afAverage. Putting the numeric names first
// would shift every code.
QStringList AggregateFunctionNames(bool numeric)
{
    QStringList names = Dbaggr::_strCommonAggrFunctions.Lines();
    if (numeric)
        names += Dbaggr::_strNumericAggrFunctions.Lines();
    return names;
}

QString ColumnExpression(const TDBExtGridColumn* column)
{
    return isBlank(column->QueryFieldName) ? column->FieldName : column->QueryFieldName;
}

// Types are looked up by the column's FieldName even when `value` replaces the expression, so the
// catalogue must carry the source grid's field names. Without a catalogue the type is Other and an
// average is cast.
QString AggregateExpression(const TAggregatingColumn& entry, TIBQuery* catalogue, bool* casts, const QString& value)
{
    if (casts)
        *casts = false;
    const TDBExtGridColumn* column = entry.Column;
    const QString x = !value.isEmpty() ? value : aggregatedValue(column);
    const QString d = entry.Distinct ? QStringLiteral("DISTINCT ") : QString();
    switch (entry.Function) {
    case afMinimum:
        return QStringLiteral("MIN(") + d + x + QLatin1Char(')');
    case afMaximum:
        return QStringLiteral("MAX(") + d + x + QLatin1Char(')');
    case afSum:
        return QStringLiteral("SUM(") + d + x + QLatin1Char(')');
    case afAverage:
        // The engine averages integers as integers, so AVG of 1 and 2 would come out as 1; the
        // cast gives 1.5. A floating-point field already averages that way and is left alone.
        if (CatalogueFieldType(catalogue, column->FieldName) == TAnalysisFieldType::Float)
            return QStringLiteral("AVG(") + d + x + QLatin1Char(')');
        if (casts)
            *casts = true;
        return QStringLiteral("AVG(") + d + QStringLiteral("CAST(") + x + QStringLiteral(" AS DOUBLE PRECISION))");
    case afDeviation:
    case afError: {
        // The sums in double precision (an integer sum of squares overflows, a decimal one
        // loses its scale), the counts over all values, and no root of a negative residue.
        const QString n = QStringLiteral("COUNT(") + x + QLatin1Char(')');
        const QString v = QStringLiteral("CAST(") + x + QStringLiteral(" AS DOUBLE PRECISION)");
        const bool deviation = entry.Function == afDeviation;
        const QString p = deviation ? QStringLiteral("SQRT(") : QString();
        const QString q = deviation ? QString() : QStringLiteral("SQRT(");
        // Both results share the numerator SQRT(n*SUM(v*v) - SUM(v)*SUM(v)); p and q only move the
        // root in the divisor. Deviation divides by SQRT(n*(n-1)), error by n*SQRT(n-1), which is
        // the deviation over the root of n. For 2 and 4: n is 2, the numerator is SQRT(2*20-36)=2,
        // the deviation 2/SQRT(2)=1.414 and the error 2/2=1. COUNT and SUM both skip nulls, so
        // they agree, and the n>1 test keeps the divisor from being zero.
        return QStringLiteral("CASE WHEN ") + n + QStringLiteral(">1 THEN SQRT(MAXVALUE(0, SUM(") + v +
               QLatin1Char('*') + v + QStringLiteral(")*") + n + QStringLiteral("-SUM(") + v + QStringLiteral(")*SUM(") +
               v + QStringLiteral(")))/(") + p + n + QLatin1Char('*') + q + QLatin1Char('(') + n +
               QStringLiteral(" - 1))) ELSE 0 END");
    }
    case afCount:
    default:
        return QStringLiteral("COUNT(") + d + x + QLatin1Char(')');
    }
}

// Discards whatever columns and list text were there before. The order of the grouping list
// becomes both the column order and the GROUP BY order. Loading brackets the rebuild, and
// ColumnsChanged follows once, after it is cleared.
void BuildAggregateColumns(TDBExtGrid* resultGrid, const TGroupingColumns& grouping,
                           const TAggregatingColumns& aggregating, TIBQuery* catalogue, QString& groupByList)
{
    TDBExtGridColumns& columns = resultGrid->Columns();
    columns.Clear();
    groupByList.clear();
    columns.Loading = true;
    // The result reads the source statement's columns by their names in the derived table.
    for (TDBExtGridColumn* source : grouping) {
        if (!groupByList.isEmpty())
            groupByList += QLatin1Char(',');
        groupByList += sourceColumn(source->FieldName);
        TDBExtGridColumn* column = columns.Add();
        column->Assign(*source);
        // Only the query expression gains the SRC prefix. FieldName is not changed here, because
        // currentField later looks the group's value up by the plain name.
        column->QueryFieldName = sourceColumn(source->FieldName);
        if (!isBlank(source->IdFieldName)) {
            // The id joins the GROUP BY list as well, so two groups that show the same text but
            // have different ids stay apart.
            column->IdFieldName = sourceColumn(ExtractFieldAlias(source->IdFieldName));
            groupByList += QLatin1Char(',') + column->IdFieldName;
        }
        column->SetCanBeHide(false);
        column->DontQueriedField = false;
        column->Title.SortMarker = smNoneEh;
        column->Title.SortIndex = 0;
        // These handlers are emptied because a result row stands for a whole group, not for a row
        // of the source grid.
        column->OnChangeDynProps = {};
        column->OnInitDynProps = {};
        column->OnReadDynProps = {};
        column->OnWriteDynProps = {};
    }
    if (aggregating.empty()) {
        TDBExtGridColumn* column = columns.Add();
        column->FieldName = QStringLiteral("AGGR_0");
        column->QueryFieldName = QStringLiteral("COUNT(*)");
        column->Title.Caption = Dbaggr::_strQuantityCH;
        column->Title.Hint = Dbaggr::_strQuantityCHH;
        column->Title.TitleButton = true;
        column->SummaryFunctions = kAllSummaries;
    }
    int n = 0;
    for (const auto& entry : aggregating) {
        TDBExtGridColumn* column = columns.Add();
        const TDBExtGridColumn* source = entry->Column;
        column->SetWidth(std::max(source->Width(), kMinAggregateWidth));
        column->Title.Caption = entry->Caption;
        column->Title.TitleButton = true;
        if ((entry->Function == afMinimum || entry->Function == afMaximum) &&
            CatalogueFieldType(catalogue, source->FieldName) == TAnalysisFieldType::DateTime)
            column->Alignment = taCenter;
        // Numbering starts at AGGR_1, so AGGR_0 is used by the plain count column alone.
        column->FieldName = QStringLiteral("AGGR_") + QString::number(++n);
        bool casts = false;
        // The expression reads SRC plus the field name, not the column's own query expression,
        // since the tables behind that expression are out of scope outside the derived table.
        column->QueryFieldName = AggregateExpression(*entry, catalogue, &casts, sourceColumn(source->FieldName));
        if (casts || entry->Function == afDeviation || entry->Function == afError)
            column->DisplayFormat = QStringLiteral("0.000");
        column->SummaryFunctions = kAllSummaries;
    }
    columns.Loading = false;
    resultGrid->ColumnsChanged();
}

QString DerivedSourceFields(const TGroupingColumns& grouping, const TAggregatingColumns& aggregating)
{
    QStringList fields, names;
    // A derived table may not hold two columns of one name, so a column that is both grouped and
    // aggregated is listed once, by its first expression. An expression equal to its name stays
    // bare; D.PRICE*D.QTY for the field AMOUNT becomes "D.PRICE*D.QTY AS AMOUNT".
    const auto add = [&](const QString& expression, const QString& name) {
        if (name.isEmpty() || names.contains(name, Qt::CaseInsensitive))
            return;
        names << name;
        fields << (expression.compare(name, Qt::CaseInsensitive) == 0 ? name
                                                                       : expression + QStringLiteral(" AS ") + name);
    };
    for (const TDBExtGridColumn* column : grouping) {
        add(ColumnExpression(column), column->FieldName);
        if (!isBlank(column->IdFieldName)) {
            const QString alias = ExtractFieldAlias(column->IdFieldName);
            // An id that carries its own alias is cut before " AS ", because add appends the alias
            // itself: "T.ID AS CLIENT_ID" is passed on as T.ID.
            add(column->IdFieldName.contains(QStringLiteral(" AS "), Qt::CaseInsensitive)
                    ? column->IdFieldName.left(column->IdFieldName.indexOf(QStringLiteral(" AS "), 0, Qt::CaseInsensitive))
                    : column->IdFieldName,
                alias);
        }
    }
    for (const auto& entry : aggregating)
        add(aggregatedValue(entry->Column), entry->Column->FieldName);
    // Counting alone needs a column all the same.
    if (fields.isEmpty())
        fields << QStringLiteral("1 AS AGGR_ROW");
    return fields.join(QLatin1Char(','));
}

QString AggregateQueryText(const QString& fields, const QString& sourceText, const QString& groupByList,
                           bool withOrder, const QString& orderByClause)
{
    QString text = QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM (") + sourceText + QStringLiteral(") ")
                   + kSourceAlias;
    // With nothing to group by, the clause is left out and the aggregates run over all source
    // rows, giving a single total row.
    if (!isBlank(groupByList))
        text += QStringLiteral(" GROUP BY ") + groupByList;
    if (withOrder)
        text += QLatin1Char(' ') + orderByClause;
    return text;
}

QString OriginalRowsCondition(const TGroupingColumns& grouping, TIBQuery* aggregates)
{
    QString condition;
    for (const TDBExtGridColumn* column : grouping) {
        if (!condition.isEmpty())
            condition += QStringLiteral(" AND ");
        if (!isBlank(column->IdFieldName)) {
            const QString alias = ExtractFieldAlias(column->IdFieldName);
            condition += column->IdFieldName +
                         (currentIsNull(aggregates, alias) ? QStringLiteral(" IS NULL") : QStringLiteral("=:") + alias);
        } else {
            condition += ColumnExpression(column) + (currentIsNull(aggregates, column->FieldName)
                                                         ? QStringLiteral(" IS NULL")
                                                         : QStringLiteral("=:") + column->FieldName);
        }
    }
    return condition;
}

void BindOriginalRowsParams(const TGroupingColumns& grouping, TIBQuery* aggregates, TIBQuery* query,
                            bool skipMissing)
{
    if (!query)
        return;
    for (const TDBExtGridColumn* column : grouping) {
        const QString name = !isBlank(column->IdFieldName) ? ExtractFieldAlias(column->IdFieldName)
                                                            : column->FieldName;
        if (isBlank(name))
            continue;
        TField* field = currentField(aggregates, name);
        // A null key has no parameter to set, because the condition wrote IS NULL for it. A field
        // that cannot be read leaves its parameter untouched.
        if (!field || field->IsNull())
            continue;
        if (skipMissing) {
            if (TParam* param = query->FindParam(name))
                param->SetValue(field->Value());
        } else {
            query->ParamByName(name).SetValue(field->Value());
        }
    }
}

// Each group is one row of the inner statement, so counting rows counts groups. A statement
// without GROUP BY yields one row even over an empty source, and the count is then 1.
QString GroupsCountText(const QString& aggregateText)
{
    return QStringLiteral("SELECT COUNT(*) AS RESULT FROM (") + aggregateText + QLatin1Char(')');
}
