/*
 * Appends the extra condition and at most one order clause to a statement's tail, ready to follow
 * the caller's text.
 */
#include "tasks/registers/ListStatementEnd.h"

#include "framework/foundation/Dsqlservice.h"
#include "framework/grid/DBExtGrid.h"

QString ListStatementEnd(bool& where, const QString& extraCondition, TOrderBy orderBy, const TDBExtGrid* grid,
                         const QString& defaultOrder)
{
    QString text;
    // The brackets keep an OR inside the condition from escaping the AND before it.
    if (!extraCondition.trimmed().isEmpty())
        text += GetWhereOrAnd(where) + u'(' + extraCondition + u')';
    if (orderBy == TOrderBy::With) {
        const QString order = grid->GetOrderByClause();
        if (!order.isEmpty())
            text += u' ' + order;
        else if (!defaultOrder.isEmpty())
            text += u' ' + defaultOrder;
    }
    return text;
}
