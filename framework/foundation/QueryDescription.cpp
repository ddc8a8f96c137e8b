/*
 * Builds the SQL text of a list window from one description. FilterConditions turns the search
 * text and the state choice into conditions that a TQueryRequest can carry to Statement, while
 * RecordStatement needs only an id. Both builders join their conditions through WhereClause and
 * return an empty string when the description lacks what they need.
 */
#include "framework/foundation/QueryDescription.h"

#include "framework/foundation/Dsqlservice.h"

namespace {

// WHERE before the first condition, AND before the others.
class WhereClause {
public:
    void Add(const QString& condition)
    {
        // The blank test comes before GetWhereOrAnd, so a skipped condition does not use up the
        // WHERE.
        if (!condition.trimmed().isEmpty())
            text_ += GetWhereOrAnd(where_) + condition;
    }
    const QString& Text() const { return text_; }

private:
    QString text_;
    bool where_ = false;
};

// The parameter a row refresh binds from the current row: the column without its table alias.
QString KeyParameter(const QString& keyField)
{
    const QString key = keyField.trimmed();
    // Without a dot lastIndexOf gives -1 and mid(0) keeps the whole name; for C.ID the dot is at 1
    // and mid(2) gives ID.
    return key.mid(key.lastIndexOf(u'.') + 1);
}

} // namespace

QStringList TQueryDescription::FilterConditions(const QString& searchText, bool withUnused) const
{
    QStringList conditions;
    if (!SearchField.trimmed().isEmpty()) {
        const QString search = MakeSearchCondition(QString(), SearchField, searchText, TSqlCaseMode::Global,
                                                   TSqlWildcardMode::Global, TSqlTrimMode::None, TWordSplit::Whole,
                                                   QString(), QString(), TSplitFlags());
        if (!search.isEmpty())
            conditions << search;
    }
    if (!withUnused && !InUseCondition.trimmed().isEmpty())
        conditions << InUseCondition;
    return conditions;
}

QString TQueryDescription::Statement(TQueryKind kind, const TQueryRequest& request) const
{
    const TQueryOperation operation = kind.Operation();
    if (IsEmpty() || (operation != TQueryOperation::List && operation != TQueryOperation::RowRefresh))
        return QString();
    const bool list = operation == TQueryOperation::List;
    if (!list && KeyField.trimmed().isEmpty())
        return QString();

    QString fields = request.Fields;
    if (fields.trimmed().isEmpty())
        fields = SelectList.trimmed().isEmpty() ? request.GridFields : SelectList;

    WhereClause where;
    for (const QString& condition : Conditions)
        where.Add(condition);
    // A row refresh leaves the filters out, so an edited row that no longer matches the search can
    // still be read back.
    if (list)
        for (const QString& condition : request.FilterConditions)
            where.Add(condition);
    // AND binds tighter than OR, so the parentheses keep an extra A=1 OR B=2 one condition; the
    // others are added bare and must bring their own.
    if (!request.ExtraCondition.trimmed().isEmpty())
        where.Add(u'(' + request.ExtraCondition + u')');
    if (!list)
        where.Add(KeyField.trimmed() + u"=:"_qs + KeyParameter(KeyField));

    QString text = u"SELECT "_qs + fields + u" FROM "_qs + From + where.Text();
    // The grid's text already holds the words ORDER BY, the description's does not.
    if (list && request.OrderBy == TOrderBy::With) {
        if (!request.GridOrderBy.trimmed().isEmpty())
            text += u' ' + request.GridOrderBy.trimmed();
        else if (!OrderBy.trimmed().isEmpty())
            text += u" ORDER BY "_qs + OrderBy.trimmed();
    }
    return text;
}

QString TQueryDescription::RecordStatement(std::int64_t id) const
{
    if (IsEmpty() || KeyField.trimmed().isEmpty())
        return QString();
    WhereClause where;
    for (const QString& condition : Conditions)
        where.Add(condition);
    where.Add(KeyField.trimmed() + u'=' + QString::number(id));
    // The id stands in the text as digits, so the key needs no parameter here.
    return u"SELECT * FROM "_qs + From + where.Text();
}
