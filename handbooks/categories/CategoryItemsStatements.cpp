/*
 * Builds the SQL text for eight kinds of records from tables indexed by the kind number. The live
 * descriptor table supplies view, table and key names and the access values, while a second table
 * holds the whole read, insert and update texts. A function given a kind checks it first and
 * answers an empty text for a number outside the table. Nothing is executed here: the caller binds
 * the named parameters and runs the result. The list, refresh and access check texts share the
 * aliases D for the record and AR for its rights, so their fields and conditions can be combined.
 */
#include "handbooks/categories/CategoryItemsStatements.h"

#include "framework/foundation/Dsqlservice.h"
#include "handbooks/categories/Shsr.h"

namespace {

using TKinds = std::array<TCategoryItemsKindDescriptor, kCategoryItemsKindCount>;

// The groups lie 0x100000 apart: kind 0 gives 0x0C940000, kind 1 gives 0x0CA40000 and kind 7 gives
// 0x0D040000.
constexpr std::int32_t accessGroup(int kind) { return 0x0C940000 + kind * 0x100000; }

// A row's position is its kind, so the order must stay that of TCategoryItemsKind, of kStatements
// below and of the title and image tables of the tree. The argument of accessGroup must equal the
// position too. Rights start at -1, which has every bit set, and AccessParams at 0, which selects
// the list without record-by-record rights.
TKinds makeKinds()
{
    // clang-format off
    return {{
        {accessGroup(0), -1, "HB006", 0, "CITIZEN_PICKUPS", "CITIZEN_PICKUP_ID", "CITIZEN_PICKUPS_VIEW",
         &Shsr::_strOfficialDC, &Shsr::_strOfficialMDC, 0xF008, 0xF003},
        {accessGroup(1), -1, "HB004", 0, "EXECUTIVES", "EXECUTIVE_ID", "EXECUTIVES_VIEW",
         &Shsr::_strExecutiveDC, &Shsr::_strExecutiveMDC, 0xF009, 0xF001},
        {accessGroup(2), -1, "HB005", 0, "ACCOUNTABLE_ORGANIZATIONS", "ACCOUNTABLE_ORGANIZATION_ID",
         "ACCOUNTABLE_ORGANIZATIONS_VIEW", &Shsr::_strAccountableOrgDC, &Shsr::_strAccountableOrgMDC, 0xF00A, 0xF002},
        {accessGroup(3), -1, "HB002", 0, "ADMINISTRATIVE_UNITS", "ADMIN_UNIT_ID", "ADMINISTRATIVE_UNITS_VIEW",
         &Shsr::_strAdminUnitDC, &Shsr::_strAdminUnitMDC, 0xF006, 0xF014},
        {accessGroup(4), -1, "HB007", 0, "QUESTIONS", "QUESTION_ID", "QUESTIONS_VIEW",
         &Shsr::_strQuestionDC, &Shsr::_strQuestionMDC, 0xF00B, 0xF004},
        {accessGroup(5), -1, "HB003", 0, "HIGHER_ORGANIZATIONS", "HIGHER_ORGANIZATION_ID", "HIGHER_ORGANIZATIONS_VIEW",
         &Shsr::_strCorrespondentsDC, &Shsr::_strCorrespondentsMDC, 0xF005, 0xF016},
        {accessGroup(6), -1, "HB029", 0, "DOCUMENT_TYPES", "DOC_TYPE_ID", "DOCUMENT_TYPES_VIEW",
         &Shsr::_strDocTypeDC, &Shsr::_strDocTypeMDC, 0xF01A, 0xF01D},
        {accessGroup(7), -1, "HB033", 0, "NOMENCLATURE_OF_AFFAIRS", "NOMENCLATURE_ID", "NOMENCLATURE_OF_AFFAIRS_VIEW",
         &Shsr::_strNomAffairDC, &Shsr::_strNomAffairMDC, 0xF025, 0xF024},
    }};
    // clang-format on
}

// The SQL of one kind, in the same order as the kind table. Insert and update of a kind use the
// same parameter names, so a renamed parameter must change in both. Names differ between kinds:
// administrative units take :STARTDATE and :STOPDATE, accountable organizations have no dates but
// :ISPASSIVE, and the others take :START_DATE and :STOP_DATE.
struct TKindStatements {
    // Categories are joined with LEFT JOIN, so a record without a category is still returned, with
    // a null CATEGORY_NAME.
    const char* Read;
    const char* Insert;
    // Ends inside the SET list and has no WHERE of its own. It holds just the columns a batch may
    // change, and is never a complete statement by itself.
    const char* UpdateHead;
    // Starts with a comma to continue the SET list of the head, and ends with the WHERE on the
    // single :ID.
    const char* UpdateTail;
};

// clang-format off
const TKindStatements kStatements[kCategoryItemsKindCount] = {
    {"SELECT P.*,C.CATEGORY_NAME,PP.NAME AS DEPUTY_FULL_NAME,PP.WHAT_CONSIDER AS DEPUTY_CONSIDER FROM CITIZEN_PICKUPS_VIEW P LEFT JOIN CATEGORIES_VIEW C ON C.CATEGORY_ID=P.CATEGORY_ID LEFT JOIN CITIZEN_PICKUPS_VIEW PP ON PP.ID=P.DEPUTY_OFFICIAL_ID WHERE P.ID=:ID",
     "EXECUTE PROCEDURE COMPL$INSCITIZENPICKUP(:ID,:CATEGORYID,:LASTNAME,:FIRSTNAME,:MIDDLENAME,:CODE,:POSTID,:TELEPHONE,:EMAIL,:WHAT_CONSIDER,:COMPETENCE,:DEPUTYGROUPID,:DEPUTYOFFICIALID,:TIMEFROM,:TIMETO,:PLACE,:PRERECORD,:DESCRIPTION,:START_DATE,:STOP_DATE)",
     "UPDATE CITIZEN_PICKUPS SET CATEGORY_ID=:CATEGORYID",
     ",LASTNAME=:LASTNAME,FIRSTNAME=:FIRSTNAME,MIDDLENAME=:MIDDLENAME,CITIZEN_PICKUP_CODE=:CODE,POST_ID=:POSTID,TELEPHONE=:TELEPHONE,EMAIL=:EMAIL,WHAT_CONSIDER=:WHAT_CONSIDER,USED_START_DATE=:START_DATE,USED_STOP_DATE=:STOP_DATE,OFFICIAL_COMPETENCE=:COMPETENCE,DEPUTY_GROUP_ID=:DEPUTYGROUPID,DEPUTY_OFFICIAL_ID=:DEPUTYOFFICIALID,RECEPTION_TIME_FROM=:TIMEFROM,RECEPTION_TIME_TO=:TIMETO,RECEPTION_PLACE=:PLACE,USE_PRERECORD=:PRERECORD,CONTENT_DESCRIPTION=:DESCRIPTION WHERE CITIZEN_PICKUP_ID=:ID"},
    {"SELECT E.*,C.CATEGORY_NAME,(SELECT COUNT(*) FROM TEST_BY_QUESTIONS_VIEW T WHERE T.DATA_GROUP_ID=E.QUESTIONS_GROUP_ID) AS QREFCOUNT FROM EXECUTIVES_VIEW E LEFT JOIN CATEGORIES_VIEW C ON C.CATEGORY_ID=E.CATEGORY_ID WHERE E.ID=:ID",
     "EXECUTE PROCEDURE COMPL$INSSELFEXECUTIVE(:ID,:CATEGORYID,:NAME,:CODE,:ADDRESS,:TELEPHONE,:EMAIL,:LASTNAME,:FIRSTNAME,:MIDDLENAME,:QGID,:DESCRIPTION,:START_DATE,:STOP_DATE)",
     "UPDATE EXECUTIVES SET CATEGORY_ID=:CATEGORYID",
     ",EXECUTIVE_NAME=:NAME,EXECUTIVE_CODE=:CODE,ADDRESS=:ADDRESS,TELEPHONE=:TELEPHONE,EMAIL=:EMAIL,OFFICIAL_LASTNAME=:LASTNAME,OFFICIAL_FIRSTNAME=:FIRSTNAME,OFFICIAL_MIDDLENAME=:MIDDLENAME,QUESTIONS_GROUP_ID=:QGID,CONTENT_DESCRIPTION=:DESCRIPTION,USED_START_DATE=:START_DATE,USED_STOP_DATE=:STOP_DATE WHERE EXECUTIVE_ID=:ID"},
    {"SELECT A.*,C.CATEGORY_NAME,D.DEP_CATEGORY_NAME FROM ACCOUNTABLE_ORGANIZATIONS_VIEW A LEFT JOIN CATEGORIES_VIEW C ON C.CATEGORY_ID=A.CATEGORY_ID LEFT JOIN DEPARTMENT_CATEGORIES_VIEW D ON D.DEP_CATEGORY_ID=A.DEP_CATEGORY_ID WHERE A.ID=:ID",
     "EXECUTE PROCEDURE COMPL$INSACCOUNTABLEORG(:ID,:IDENTCODE,:NAME,:DEPCATEGORYID,:CATEGORYID,:ADDRESS,:TELEPHONE,:EMAIL,:LASTNAME,:FIRSTNAME,:MIDDLENAME,:DESCRIPTION,:ISPASSIVE)",
     "UPDATE ACCOUNTABLE_ORGANIZATIONS SET CATEGORY_ID=:CATEGORYID,DEP_CATEGORY_ID=:DEPCATEGORYID,IS_PASSIVE=:ISPASSIVE",
     ",ACCOUNTABLE_ORG_NAME=:NAME,DEP_IDENT_CODE=:IDENTCODE,ADDRESS=:ADDRESS,TELEPHONE=:TELEPHONE,EMAIL=:EMAIL,OFFICIAL_LASTNAME=:LASTNAME,OFFICIAL_FIRSTNAME=:FIRSTNAME,OFFICIAL_MIDDLENAME=:MIDDLENAME,CONTENT_DESCRIPTION=:DESCRIPTION WHERE ACCOUNTABLE_ORGANIZATION_ID=:ID"},
    {"SELECT A.*,C.CATEGORY_NAME FROM ADMINISTRATIVE_UNITS_VIEW A LEFT JOIN CATEGORIES_VIEW C ON C.CATEGORY_ID=A.CATEGORY_ID WHERE A.ID=:ID",
     "EXECUTE PROCEDURE COMPL$INSADMINISTRATIVEUNIT(:ID,:CATEGORYID,:NAME,:CODE,:DESCRIPTION,:STARTDATE,:STOPDATE)",
     "UPDATE ADMINISTRATIVE_UNITS SET CATEGORY_ID=:CATEGORYID",
     ",ADMIN_UNIT_NAME=:NAME,ADMIN_UNIT_CODE=:CODE,CONTENT_DESCRIPTION=:DESCRIPTION,USED_START_DATE=:STARTDATE,USED_STOP_DATE=:STOPDATE WHERE ADMIN_UNIT_ID=:ID"},
    {"SELECT Q.*,C.CATEGORY_NAME,P.PARAM_INT_VALUE AS MAX_Q_EXEC_TERM FROM QUESTIONS_VIEW Q LEFT JOIN CATEGORIES_VIEW C ON Q.CATEGORY_ID=C.CATEGORY_ID LEFT JOIN SYS_GLOBAL_PARAMS P ON P.GLOBAL_PARAM_NAME='MAXQUESTEXECTERMBYLAW' WHERE Q.ID=:ID",
     "EXECUTE PROCEDURE COMPL$INSQUESTION(:ID,:CATEGORYID,:CONTENT,:CODE,:MAXEXECUTETERM,:EXECUTETERMUNITS,:DESCRIPTION,:START_DATE,:STOP_DATE)",
     "UPDATE QUESTIONS SET CATEGORY_ID=:CATEGORYID,MAX_EXECUTE_TERM=:MAXEXECUTETERM,EXECUTE_TERM_UNITS=:EXECUTETERMUNITS",
     ",QUESTION_CONTENT=:CONTENT,QUESTION_CODE=:CODE,CONTENT_DESCRIPTION=:DESCRIPTION,USED_START_DATE=:START_DATE,USED_STOP_DATE=:STOP_DATE WHERE QUESTION_ID=:ID"},
    {"SELECT O.*,C.CATEGORY_NAME FROM HIGHER_ORGANIZATIONS_VIEW O LEFT JOIN CATEGORIES_VIEW C ON C.CATEGORY_ID=O.CATEGORY_ID WHERE ID=:ID",
     "EXECUTE PROCEDURE COMPL$INSHIGHERORGANIZATION(:ID,:CATEGORYID,:FULLNAME,:SHORTNAME,:CODE,:IDENTCODE,:LASTNAME,:FIRSTNAME,:MIDDLENAME,:TELEPHONE,:ADDRESS,:EMAIL,:MAXEXECUTETERM,:EXECUTETERMUNITS,:DESCRIPTION,:START_DATE,:STOP_DATE)",
     "UPDATE HIGHER_ORGANIZATIONS SET CATEGORY_ID=:CATEGORYID,MAX_EXECUTE_TERM=:MAXEXECUTETERM,EXECUTE_TERM_UNITS=:EXECUTETERMUNITS",
     ",HIGHER_ORG_FULL_NAME=:FULLNAME,HIGHER_ORG_SHORT_NAME=:SHORTNAME,HIGHER_ORG_CODE=:CODE,HIGHER_ORG_IDENT_CODE=:IDENTCODE,LASTNAME=:LASTNAME,FIRSTNAME=:FIRSTNAME,MIDDLENAME=:MIDDLENAME,TELEPHONE=:TELEPHONE,ADDRESS=:ADDRESS,EMAIL=:EMAIL,CONTENT_DESCRIPTION=:DESCRIPTION,USED_START_DATE=:START_DATE,USED_STOP_DATE=:STOP_DATE WHERE HIGHER_ORGANIZATION_ID=:ID"},
    {"SELECT D.*,C.CATEGORY_NAME FROM DOCUMENT_TYPES_VIEW D LEFT JOIN CATEGORIES_VIEW C ON C.CATEGORY_ID=D.CATEGORY_ID WHERE D.ID=:ID",
     "EXECUTE PROCEDURE WF$INSDOCTYPE(:ID,:CATEGORYID,:CODE,:NAME,:SHORTNAME,:MAXEXECUTETERM,:EXECUTETERMUNITS,:DESCRIPTION,:START_DATE,:STOP_DATE)",
     "UPDATE DOCUMENT_TYPES SET CATEGORY_ID=:CATEGORYID,MAX_EXECUTE_TERM=:MAXEXECUTETERM,EXECUTE_TERM_UNITS=:EXECUTETERMUNITS",
     ",DOC_TYPE_CODE=:CODE,DOC_TYPE_NAME=:NAME,DOC_TYPE_SHORT_NAME=:SHORTNAME,CONTENT_DESCRIPTION=:DESCRIPTION,USED_START_DATE=:START_DATE,USED_STOP_DATE=:STOP_DATE WHERE DOC_TYPE_ID=:ID"},
    {"SELECT N.*,C.CATEGORY_NAME FROM NOMENCLATURE_OF_AFFAIRS_VIEW N LEFT JOIN CATEGORIES_VIEW C ON C.CATEGORY_ID=N.CATEGORY_ID WHERE N.ID=:ID",
     "EXECUTE PROCEDURE WF$INSNOMENCLATUREOFAFFAIR(:ID,:CATEGORYID,:CODE,:NAME,:MAXEXECUTETERM,:EXECUTETERMUNITS,:STORAGETERM,:DESCRIPTION,:START_DATE,:STOP_DATE)",
     "UPDATE NOMENCLATURE_OF_AFFAIRS SET CATEGORY_ID=:CATEGORYID,MAX_EXECUTE_TERM=:MAXEXECUTETERM,EXECUTE_TERM_UNITS=:EXECUTETERMUNITS",
     ",NOMENCLATURE_CODE=:CODE,NOMENCLATURE_NAME=:NAME,AFFAIR_STORAGE_TERM=:STORAGETERM,USED_START_DATE=:START_DATE,USED_STOP_DATE=:STOP_DATE,NOMENCLATURE_NOTE=:DESCRIPTION WHERE NOMENCLATURE_ID=:ID"},
};
// clang-format on

QString latin(const char* text) { return QString::fromLatin1(text); }

} // namespace

// Hands out a reference to one shared table, so access values written through it change the
// statements built afterwards.
std::array<TCategoryItemsKindDescriptor, kCategoryItemsKindCount>& CategoryItemsKinds()
{
    // Built on the first call and kept until the program ends, so references to its rows stay
    // valid.
    static TKinds kinds = makeKinds();
    return kinds;
}

// A separate object from the live table, so writes to that one never reach these defaults.
const std::array<TCategoryItemsKindDescriptor, kCategoryItemsKindCount>& DefaultCategoryItemsKinds()
{
    static const TKinds kinds = makeKinds();
    return kinds;
}

// Must precede any indexing by kind, since the tables are read without a bounds check of their
// own.
bool IsCategoryItemsKind(int kind) { return kind >= 0 && kind < kCategoryItemsKindCount; }

int CategoryItemsKindOfRoot(const Variant& rootId)
{
    // A null id would otherwise have to pass through the integer conversion; here it plainly means
    // no kind.
    if (rootId.IsEmptyOrNull())
        return -1;
    // The range is tested on 64 bits before narrowing to int, so 4294967297 is rejected and not
    // cut down to 1. Id 1 gives kind 0, id 8 gives kind 7, and 0 or 9 gives -1.
    const qint64 id = rootId.ToInt64();
    return id >= 1 && id <= kCategoryItemsKindCount ? int(id - 1) : -1;
}

namespace rz::handbooks {

QString IdListCondition(const QString& connector, const QString& field, const QString& ids)
{
    // The connector is the word put before the condition; callers that place the condition
    // themselves pass an empty one. With groups of 1000, a list of 2500 ids needs three IN lists.
    return MakeInCondition(connector, field, IntegerListText(ids), TInNegation::In, TInGroupSize(1000));
}

QString CategoryItemsAccessText(int kind)
{
    if (!IsCategoryItemsKind(kind))
        return {};
    // TEST is 1 when the view has a row and null when it is empty. The view is named in the
    // statement either way, so the statement runs only where the view can be read.
    return QStringLiteral("SELECT (SELECT FIRST 1 1 FROM %1) AS TEST,LOGICAL_OBJECT_PARAMS,LOGICAL_OBJECT_ACCESS_GROUP,"
                          "LOGICAL_OBJECT_PRIV FROM SYS$GETLOGICALOBJECTACCESS(:OBJECTCODE)")
        .arg(latin(CategoryItemsKinds()[kind].ViewName));
}

// Wraps the text of each kind in a subselect and joins them, so one round trip fetches the access
// values of all kinds. KIND identifies a row, because UNION ALL promises no order.
QString CategoryItemsAllAccessText()
{
    QString text;
    for (int k = 0; k < kCategoryItemsKindCount; ++k) {
        if (k > 0)
            text += QStringLiteral(" UNION ALL ");
        const QString kind = QString::number(k);
        // The parameter gets the kind as a suffix, since one shared name would bind the same code
        // in every branch. Kind 3 becomes SELECT 3 AS KIND,A.* FROM (…) A with :OBJECTCODE3
        // inside.
        text += QStringLiteral("SELECT ") + kind + QStringLiteral(" AS KIND,A.* FROM (")
                + CategoryItemsAccessText(k).replace(QStringLiteral(":OBJECTCODE"), QStringLiteral(":OBJECTCODE") + kind)
                + QStringLiteral(") A");
    }
    return text;
}

// Joins and conditions grow separately, in text and where, because a join may still be added after
// the first condition is known. The parameters present depend on the request, so the caller has to
// bind according to the same choices.
QString CategoryItemsListText(const TCategoryItemsListRequest& r)
{
    if (!IsCategoryItemsKind(r.Kind))
        return {};
    const TCategoryItemsKindDescriptor& kind = CategoryItemsKinds()[r.Kind];
    QString text = QStringLiteral("SELECT ") + r.Fields + QStringLiteral(" FROM ") + latin(kind.ViewName)
                   + QStringLiteral(" D");
    // Passed through every condition below, so that the connector can tell the first one, which
    // needs WHERE, from the later ones, which need AND.
    bool flag = false;
    QString where;
    // The live table decides, so the access values should be read before the list is built.
    if (kind.AccessParams & 1) {
        // The procedure computes the rights of each record, and the condition keeps those with bit
        // 0x01. A record for which it returns no row has null rights and drops out as well.
        text += QStringLiteral(" LEFT JOIN COMM$GETHBACCESSRIGHTS(:HBACCESSGROUP,D.ID,:BASEACCESSRIGHTS) AR ON 1=1");
        where += GetWhereOrAnd(flag) + QStringLiteral("BIN_AND(AR.ACCESS_RIGHTS,0x01)!=0");
    } else {
        // A single-row source gives every record the same base rights under the same
        // AR.ACCESS_RIGHTS name, so the field list fits both branches. The CAST gives the
        // parameter a type, and :HBACCESSGROUP does not occur here.
        text += QStringLiteral(
            " LEFT JOIN (SELECT CAST(:BASEACCESSRIGHTS AS ACCESS_RIGHTS) AS ACCESS_RIGHTS FROM RDB$DATABASE) AR ON 1=1");
    }
    // A comparison with a null parameter is never true in SQL, so records without a category need
    // IS NULL. :CATEGORYID is then missing from the text, as it is when categories are not used.
    if (!r.DontUseCategories)
        where += GetWhereOrAnd(flag)
                 + (r.CategoryIsNull ? QStringLiteral("CATEGORY_ID IS NULL") : QStringLiteral("D.CATEGORY_ID=:CATEGORYID"));
    // Repeated delimiters in a mask are collapsed and empty parts skipped, so they add no empty
    // search words.
    const TSplitFlags split = TSplitFlag::Collapse | TSplitFlag::SkipEmpty;
    where += AddSearchCondition(GetWhereOrAnd, flag, QStringLiteral("D.CODE"), r.CodeMask, TSqlCaseMode::Global,
                                TSqlWildcardMode::Global, TSqlTrimMode::None, TWordSplit::Words, r.LeftDelimiter,
                                r.RightDelimiter, split);
    where += AddSearchCondition(GetWhereOrAnd, flag, QStringLiteral("D.NAME"), r.NameMask, TSqlCaseMode::Global,
                                TSqlWildcardMode::Global, TSqlTrimMode::None, TWordSplit::Words, r.LeftDelimiter,
                                r.RightDelimiter, split);
    if (!r.ShowPassiveNames)
        where += GetWhereOrAnd(flag) + QStringLiteral("D.DONT_USE=0");
    // The parentheses keep an OR inside the extra condition from escaping the AND chain. A blank
    // condition is left out, as it would leave empty parentheses.
    if (!r.ExtraCondition.trimmed().isEmpty())
        where += GetWhereOrAnd(flag) + u'(' + r.ExtraCondition + u')';
    text += where;
    if (!r.OrderBy.isEmpty())
        text += u' ' + r.OrderBy;
    return text;
}

// Filters by id alone, so an edited record is returned even if it no longer matches the category,
// masks or passive filter of the list. The aliases are those of the list, so the same fields can
// be passed.
QString CategoryItemsRefreshText(int kind, const QString& fields)
{
    if (!IsCategoryItemsKind(kind))
        return {};
    return QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM ") + latin(CategoryItemsKinds()[kind].ViewName)
           + QStringLiteral(" D LEFT JOIN (SELECT CAST(:ACCESS_RIGHTS AS ACCESS_RIGHTS) AS ACCESS_RIGHTS FROM "
                            "RDB$DATABASE) AR ON 1=1 WHERE D.ID=:ID");
}

// For kind 4 and ids 3 and 8 the text deletes from QUESTIONS where QUESTION_ID is one of the two.
QString CategoryItemsDeleteText(int kind, const QString& ids)
{
    if (!IsCategoryItemsKind(kind))
        return {};
    const TCategoryItemsKindDescriptor& k = CategoryItemsKinds()[kind];
    const QString condition = IdListCondition(QStringLiteral("WHERE"), latin(k.KeyField), ids);
    // Without this test an empty id list would leave a DELETE over the whole table.
    if (condition.isEmpty())
        return {};
    return QStringLiteral("DELETE FROM ") + latin(k.TableName) + condition;
}

// NOACCESS counts the records lacking at least one bit of the mask: with mask 6, rights 7 add 0
// and rights 2 add 1. Null rights count as lacking. Over no records CNT is 0 but NOACCESS is null,
// so read CNT first.
QString CategoryItemsAccessCheckFields()
{
    return QStringLiteral(
        "COUNT(*) AS CNT,SUM(IIF(BIN_AND(AR.ACCESS_RIGHTS,:ACCESSMASK)=:ACCESSMASK,0,1)) AS NOACCESS");
}

// Carries no connector, because the list statement adds its own around the extra condition. An
// empty text adds no restriction there, so the caller needs at least one id.
QString CategoryItemsIdCondition(const QString& ids)
{
    return IdListCondition(QString(), QStringLiteral("D.ID"), ids).trimmed();
}

// Selects from the base table by its key column, not from the view, since Firebird allows WITH
// LOCK only on a plain single-table select. The rows stay locked until the transaction ends.
QString CategoryItemsLockText(int kind, const QString& ids)
{
    if (!IsCategoryItemsKind(kind))
        return {};
    const TCategoryItemsKindDescriptor& k = CategoryItemsKinds()[kind];
    // WHERE is added later by hand, so the condition is built without a connector and can be
    // tested for emptiness first.
    const QString condition = IdListCondition(QString(), latin(k.KeyField), ids).trimmed();
    if (condition.isEmpty())
        return {};
    return QStringLiteral("SELECT ") + latin(k.KeyField) + QStringLiteral(" FROM ") + latin(k.TableName)
           + QStringLiteral(" WHERE ") + condition + QStringLiteral(" WITH LOCK");
}

QString CategoryItemsPathText() { return QStringLiteral("SELECT PATH FROM COMPL$GETCATEGORIESPATH(:ROOTID,:DATAID)"); }

QString CategoryItemReadText(int kind) { return IsCategoryItemsKind(kind) ? latin(kStatements[kind].Read) : QString(); }

QString CategoryItemInsertText(int kind)
{
    return IsCategoryItemsKind(kind) ? latin(kStatements[kind].Insert) : QString();
}

// A single update ignores ids and expects :ID; a batch ignores the tail and expects ids. A batch
// of kind 0 therefore changes just CATEGORY_ID, while one of kind 4 also sets the term and its
// units.
QString CategoryItemUpdateText(int kind, bool batch, const QString& ids)
{
    if (!IsCategoryItemsKind(kind))
        return {};
    const QString head = latin(kStatements[kind].UpdateHead);
    if (!batch)
        return head + latin(kStatements[kind].UpdateTail);
    const QString condition = IdListCondition(QStringLiteral("WHERE"), latin(CategoryItemsKinds()[kind].KeyField), ids);
    // The head alone would update every row of the table, so no ids means no statement.
    return condition.isEmpty() ? QString() : head + condition;
}

// Returns the value under the same name as the read statement of questions does, which serves a
// question that has no stored row yet.
QString QuestionTermByLawText()
{
    return QStringLiteral("SELECT PARAM_INT_VALUE AS MAX_Q_EXEC_TERM FROM SYS_GLOBAL_PARAMS WHERE "
                          "GLOBAL_PARAM_NAME='MAXQUESTEXECTERMBYLAW'");
}

QString AdminUnitDuplicateText() { return QStringLiteral("SELECT * FROM COMPL$ADMINUNITDUPLICATE(:ID)"); }

} // namespace rz::handbooks
