/*
 * Builds the SQL texts of the list handbooks from the descriptor row and the context of the
 * window, without running anything. ListHandbookStatement serves the list, the row refresh,
 * reading, writing and deletion, ListHandbookBaseSQL gives a complete query for the current
 * record, and two more functions give the locking queries. Some texts name parameters that the
 * caller has to bind, others carry their values as literals. An empty string means that there is
 * no statement for the request, so callers must test for it before executing.
 */
#include "handbooks/lists/ListHandbookStatements.h"

#include "framework/foundation/Dsqlservice.h"

namespace rz::lists {

namespace {

// " WHERE " the first time, " AND " afterwards.
class TConnector {
public:
    // The state changes with the call itself, so call it only when a condition certainly follows.
    // A call whose result is dropped would make the next condition start with AND and leave the
    // statement without its WHERE.
    QString next()
    {
        const bool first = !used_;
        used_ = true;
        return first ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ");
    }

private:
    bool used_ = false;
};

// The condition the window's code adds to its list and to the refresh of a row.
QString codeCondition(const TListStatementContext& c, TConnector& connector)
{
    // The connector is shared with the caller, so these conditions join whatever search condition
    // already stands in the text. The names after the colons are parameters that the code running
    // the statement has to bind.
    switch (c.WindowCode) {
    case 0xF02D:
        return connector.next() + QStringLiteral("MAILING_LIST_TEMPLATE_ID=:TEMPLATEID");
    case 0xF011:
        return connector.next() + QStringLiteral("GROUP_PACK_ID=:GROUP_PACK_ID");
    case 0xF010:
        // Report 0 stands for packs without a report. That form has no REPORTID parameter, so it
        // may be bound only when the report id is not 0.
        return connector.next() + QStringLiteral("REPORT_ID")
               + (c.ReportId != 0 ? QStringLiteral("=:REPORTID") : QStringLiteral(" IS NULL"));
    default:
        return QString();
    }
}

QString listStatement(const TListStatementContext& c, const QString& fields, TOrderBy orderBy, bool list,
                      TFilterConditions conditions, const QString& extra)
{
    const THandbookDescriptor& row = *c.Row;
    TConnector connector;
    // Lists and refreshes read from the view with the same columns, so a refreshed row fits the
    // grid. For 0xF011 a refresh becomes SELECT fields FROM view WHERE
    // GROUP_PACK_ID=:GROUP_PACK_ID AND key=:key.
    QString text = QStringLiteral("SELECT ") + (fields.isEmpty() ? c.GridFields : fields) + QStringLiteral(" FROM ")
                   + row.ViewName;
    // The name search and the not-used filter apply to the list alone. A row that an edit has just
    // taken out of the filter can therefore still be refreshed.
    if (list && conditions == TFilterConditions::With) {
        if (!row.NameField.isEmpty()) {
            const QString search =
                MakeSearchCondition(QString(), row.NameField, c.SearchMask, TSqlCaseMode::Global,
                                    TSqlWildcardMode::Global, TSqlTrimMode::None, TWordSplit::Whole, QString(),
                                    QString(), TSplitFlags());
            if (!search.isEmpty())
                text += connector.next() + search;
        }
        // The DONTUSE parameter exists only while StateFlag is off and the handbook has such a
        // field; otherwise there is nothing to bind.
        if (!row.NotUsedField.isEmpty() && !c.StateFlag)
            text += connector.next() + row.NotUsedField + QStringLiteral("=:DONTUSE");
    }
    text += codeCondition(c, connector);
    // The brackets keep an OR inside the extra condition from undoing the others: without them,
    // WHERE X=1 AND A=2 OR B=3 would also return rows where X is not 1. Text of blanks only adds
    // nothing.
    if (!extra.trimmed().isEmpty())
        text += connector.next() + u'(' + extra + u')';
    if (list && orderBy == TOrderBy::With)
        text += u' ' + c.GridOrderBy;
    // The key condition can come last because a refresh never gets an ORDER BY. The parameter
    // carries the name of the key field itself, not ID as in the record statements below.
    if (!list)
        text += connector.next() + c.RecordIdFieldName + QStringLiteral("=:") + c.RecordIdFieldName;
    return text;
}

// The handbooks whose records this window reads in a mode of its own and writes itself: the
// insert procedure and the SET list of the update of each.
struct TOwnWrites {
    std::int32_t Code;
    const char* Insert;
    const char* Update;
};

// An entry here is also what makes ListHandbookWritesItself true, so a new one needs its case in
// DoListHandbookRecordAction as well. The procedures do not agree on the order of their arguments:
// 0xF015 and 0xF01E take the name before the code, 0xF022, 0xF023 and 0xF02B the code before the
// name. Binding by parameter name hides this from the caller, but a changed order here would store
// each value in the other's place.
constexpr TOwnWrites kOwnWrites[] = {
    {0xF00E, "SELECT * FROM COMPL$INSRESOLUTIONTEMPLATE(:ID,:TEMPLATE)", "RES_TEMPLATE_CONTENT=:TEMPLATE"},
    {0xF015, "SELECT * FROM COMPL$INSADDCOMPLCLASSIFY(:ID,:NAME,:CODE)",
     "ADD_COMPL_CLASSIFY_NAME=:NAME,ADD_COMPL_CLASSIFY_CODE=:CODE"},
    {0xF01E, "SELECT * FROM COMPL$INSADDCQCLASSIFY(:ID,:NAME,:CODE)",
     "ADD_CQ_CLASSIFY_NAME=:NAME,ADD_CQ_CLASSIFY_CODE=:CODE"},
    {0xF022, "SELECT * FROM WF$INSAIDCLASSIFY(:ID,:CODE,:NAME)",
     "ADD_INCOMING_DOC_CLASSIFY_NAME=:NAME,ADD_INCOMING_DOC_CLASSIFY_CODE=:CODE"},
    {0xF023, "SELECT * FROM WF$INSAODCLASSIFY(:ID,:CODE,:NAME)",
     "ADD_OUTGOING_DOC_CLASSIFY_NAME=:NAME,ADD_OUTGOING_DOC_CLASSIFY_CODE=:CODE"},
    {0xF02B, "SELECT * FROM WF$INSADDCLASSIFY(:ID,:CODE,:NAME)",
     "ADD_DISP_DOC_CLASSIFY_NAME=:NAME,ADD_DISP_DOC_CLASSIFY_CODE=:CODE"},
};

// The result points into the constant table, so it stays valid for the whole run; null means that
// the handbook has no entry.
const TOwnWrites* ownWrites(std::int32_t code)
{
    for (const TOwnWrites& w : kOwnWrites)
        if (w.Code == code)
            return &w;
    return nullptr;
}

QString keyText(std::int64_t id) { return QString::number(id); }

} // namespace

bool ListHandbookWritesItself(std::int32_t windowCode) { return ownWrites(windowCode) != nullptr; }

// List, refresh and deletion work for every handbook with a descriptor row; reading, insert and
// update give a text only for the handbooks in kOwnWrites.
QString ListHandbookStatement(const TListStatementContext& c, const QString& fields, TOrderBy orderBy,
                              TQueryOperation operation, TFilterConditions conditions, const QString& extra)
{
    if (!c.Row)
        return QString();
    const THandbookDescriptor& row = *c.Row;
    switch (operation) {
    case TQueryOperation::List:
        return listStatement(c, fields, orderBy, true, conditions, extra);
    case TQueryOperation::RowRefresh:
        return listStatement(c, fields, orderBy, false, conditions, extra);
    case TQueryOperation::ReadRecord:
        return ownWrites(c.WindowCode)
                   ? QStringLiteral("SELECT * FROM ") + row.ViewName + QStringLiteral(" WHERE ") + row.KeyField
                         + QStringLiteral("=:ID")
                   : QString();
    case TQueryOperation::Insert: {
        const TOwnWrites* own = ownWrites(c.WindowCode);
        return own ? QString::fromLatin1(own->Insert) : QString();
    }
    // The table holds only the SET list; the table name and the key condition come from the
    // descriptor. For 0xF015 this gives UPDATE table SET
    // ADD_COMPL_CLASSIFY_NAME=:NAME,ADD_COMPL_CLASSIFY_CODE=:CODE WHERE key=:ID.
    case TQueryOperation::Update: {
        const TOwnWrites* own = ownWrites(c.WindowCode);
        return own ? QStringLiteral("UPDATE ") + row.TableName + QStringLiteral(" SET ")
                         + QString::fromLatin1(own->Update) + QStringLiteral(" WHERE ") + row.KeyField
                         + QStringLiteral("=:ID")
                   : QString();
    }
    case TQueryOperation::Delete:
        // Entries of a mailing-list template are removed by a procedure that gets the current key
        // as a literal: key 15 ends the text with (15).
        if (c.WindowCode == 0xF02D)
            return QStringLiteral("EXECUTE PROCEDURE WF$DELMAILINGLISTTEMPLATEPART(") + keyText(c.CurrentId)
                   + u')';
        {
            // Never a DELETE without its condition: no selected id, no statement.
            const QString condition = MakeInCondition(QStringLiteral("WHERE"), row.KeyField,
                                                      IntegerListText(c.SelectedIds));
            return condition.isEmpty() ? QString() : QStringLiteral("DELETE FROM ") + row.TableName + condition;
        }
    default:
        return QString();
    }
}

// Every value is written into the text, so the query runs with no parameters. For 0xF011 with pack
// 7 and current record 42 it is SELECT * FROM ANALYSIS_DATA_GROUPS WHERE GROUP_PACK_ID=7 AND
// key=42.
QString ListHandbookBaseSQL(const TListStatementContext& c)
{
    if (!c.Row)
        return QString();
    TConnector connector;
    QString text;
    switch (c.WindowCode) {
    case 0xF000:
        // The left join keeps a category that has no social status; its status columns are then
        // Null.
        text = QStringLiteral("SELECT * FROM DECLARANT_CATEGORIES C LEFT JOIN DECLARANT_SOCIAL_STATUSES_VIEW S ON "
                              "S.DECLARANT_SOCIAL_STATUS_ID=C.DECLARANT_SOCIAL_STATUS_ID");
        break;
    case 0xF010:
        text = QStringLiteral("SELECT * FROM ANALYSIS_GROUP_PACKS_VIEW") + connector.next()
               + QStringLiteral("REPORT_ID")
               + (c.ReportId == 0 ? QStringLiteral(" IS NULL") : u'=' + QString::number(c.ReportId));
        break;
    case 0xF011:
        text = QStringLiteral("SELECT * FROM ANALYSIS_DATA_GROUPS") + connector.next() + QStringLiteral("GROUP_PACK_ID=")
               + QString::number(c.GroupPackId);
        break;
    case 0xF017:
        // The counts are subqueries and not joins, so they cannot multiply the row of the journal.
        // Their inner WHERE does not go through the connector, which is why the key condition at
        // the end still rightly starts with WHERE.
        text = QStringLiteral(
            "SELECT J.*,I.DEP_FULL_NAME,H.NAME AS CORRESPONDENT,C.NAME AS CPNAME,C.WHAT_CONSIDER,T.OBTAIN_TYPE_NAME,"
            "(SELECT COUNT(*) FROM USER_ACCESS_PARAMS P WHERE P.REG_JOURNAL_ID=J.REG_JOURNAL_ID) AS USERS,"
            "(SELECT COUNT(*) FROM ACCESS_PARAMS P WHERE P.REG_JOURNAL_ID=J.REG_JOURNAL_ID AND "
            "P.ACCESS_PARAM_GROUP_TYPE=0x00080001) AS JOURNALS,"
            "(SELECT COUNT(*) FROM ACCESS_PARAMS P WHERE P.REG_JOURNAL_ID=J.REG_JOURNAL_ID AND "
            "P.ACCESS_PARAM_GROUP_TYPE=0x0CF80006) AS DOCTYPES FROM REGISTRATION_JOURNALS J "
            "LEFT JOIN DEPARTMENT_INFO I ON I.DEPARTMENT_INFO_ID = J.DEPARTMENT_INFO_ID "
            "LEFT JOIN HIGHER_ORGANIZATIONS_VIEW H ON H.ID=J.HIGHER_ORGANIZATION_ID "
            "LEFT JOIN CITIZEN_PICKUPS_VIEW C ON C.ID=J.CITIZEN_PICKUP_ID "
            "LEFT JOIN OBTAINING_TYPES_VIEW T ON T.OBTAIN_TYPE_ID=J.OBTAIN_TYPE_ID");
        break;
    case 0xF02D:
        // Without a template key the condition compares with NULL, which is never true in SQL, so
        // the query stays valid and returns no row.
        text = QStringLiteral("SELECT * FROM TEMPLATE_MAILING_LIST_VIEW") + connector.next()
               + QStringLiteral("MAILING_LIST_TEMPLATE_ID=")
               + (c.TemplateKey.isEmpty() ? QStringLiteral("NULL") : c.TemplateKey);
        break;
    case 0xF00E:
        // Resolution templates have no base query; the return comes before the key condition is
        // added, so the text is truly empty.
        return QString();
    default:
        text = QStringLiteral("SELECT * FROM ") + c.Row->TableName;
        break;
    }
    // The joined statements name the key by the table's alias, so that it is not ambiguous.
    const QString key = c.WindowCode == 0xF000   ? QStringLiteral("C.") + c.Row->KeyField
                        : c.WindowCode == 0xF017 ? QStringLiteral("J.") + c.Row->KeyField
                                                 : c.Row->KeyField;
    return text + connector.next() + key + u'=' + keyText(c.CurrentId);
}

// The lock is taken on the table and not on the view used for reading, as Firebird allows WITH
// LOCK only on a single table. The row is locked when it is fetched, inside the caller's
// transaction, and stays so until that ends.
QString ListHandbookLockRecordText(const TListStatementContext& c)
{
    if (!c.Row)
        return QString();
    const THandbookDescriptor& row = *c.Row;
    return QStringLiteral("SELECT ") + row.KeyField + QStringLiteral(" FROM ") + row.TableName
           + QStringLiteral(" WHERE ") + row.KeyField + u'=' + keyText(c.CurrentId) + QStringLiteral(" WITH LOCK");
}

QString ListHandbookLockRowsText(const TListStatementContext& c)
{
    if (!c.Row)
        return QString();
    const THandbookDescriptor& row = *c.Row;
    // With nothing selected the current record is locked instead: an empty selection on record 42
    // locks the same row as ListHandbookLockRecordText. The deletion has no such fallback.
    const QString ids = IntegerListText(c.SelectedIds.isEmpty() ? keyText(c.CurrentId) : c.SelectedIds);
    const QString condition = MakeInCondition(QStringLiteral("WHERE"), row.KeyField, ids);
    if (condition.isEmpty())
        return QString();
    return QStringLiteral("SELECT ") + row.KeyField + QStringLiteral(" FROM ") + row.TableName + condition
           + QStringLiteral(" WITH LOCK");
}

} // namespace rz::lists
