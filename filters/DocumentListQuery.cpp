/*
 * Builds the SQL text of one kind of document register from a table of names and live references
 * into that kind's filter. BuildQueryText picks the statement by kind; for the documents list it
 * adds the joins first, then the rights and journal conditions, then the filter's conditions, the
 * extra condition and the order. One flag, where, starts false and is passed by reference through
 * every step that adds a condition, so the steps share a single WHERE clause. Subclasses hook in
 * through OwnJoins, the two Append methods and RecordStatement. RowValue and ReadLookUps work the
 * other way, turning a fetched card row into lookup values.
 */
#include "filters/DocumentListQuery.h"

#include "filters/Commonlocalfilters.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/pickers/FlexMultiSelectorData.h"
#include "lookups/RegisterSearchConditions.h"
#include "framework/pickers/LookUpEditData.h"
#include "platform/IBQuery.h"

namespace {

// The order text has to carry its own ORDER BY keywords, as only a blank is put before it; a blank
// text leaves the statement unordered.
QString withOrderBy(QString sql, bool withOrder, const QString& orderBy)
{
    if (withOrder && !orderBy.trimmed().isEmpty())
        sql += QLatin1Char(' ') + orderBy.trimmed();
    return sql;
}

} // namespace

// The conditions keep references and pointers into the filter, so the filter must outlive this
// object, and later changes to it show up in the next statement built. The names are copied as
// pointers, so their strings must stay alive too.
TDocumentListQuery::TDocumentListQuery(const TDocumentListNames& names, TDocumentListConditions conditions)
    : names_(names), conditions_(std::move(conditions))
{
}

TDocumentListQuery::~TDocumentListQuery() = default;

// An override's text has to begin with a blank, because it is appended directly after the previous
// join's "1=1".
QString TDocumentListQuery::OwnJoins(bool) const { return QString(); }

void TDocumentListQuery::AppendClassifiedConditions(QString&, bool&) const {}

void TDocumentListQuery::AppendOwnConditions(QString&, bool&) const {}

// The procedure takes its arguments from columns of D, so this join can only follow a source
// aliased D. Being a left join on a true condition, it keeps the document even when the procedure
// returns no row.
QString TDocumentListQuery::accessRightsJoin() const
{
    return QStringLiteral(" LEFT JOIN ") + QLatin1String(names_.AccessRights) + QStringLiteral("(D.REG_JOURNAL_ID,D.") +
           QLatin1String(names_.IdColumn) + QStringLiteral(",D.") + QLatin1String(names_.DateColumn) +
           QStringLiteral(",D.DOC_TYPE_ID,D.NOMENCLATURE_ID) AR ON 1=1");
}

QString TDocumentListQuery::BuildQueryText(const QString& fields, bool withOrder, int kind, bool withFilters,
                                           bool allJoins, const QString& extra) const
{
    const QString id = QLatin1String(names_.IdColumn);
    switch (kind) {
    // The parameter here is always :ID, unlike the other statements, which name theirs after the
    // id column. Rights are selected but not tested, so the caller gets the document together with
    // its AR columns.
    case kCardData:
        return QStringLiteral("SELECT D.*,J.*,AR.* FROM ") + QLatin1String(names_.FullInfo) +
               QStringLiteral("(:ID) D LEFT JOIN SYS$GETREGJOURNALPARAMS(D.REG_JOURNAL_ID) J ON 1=1") + accessRightsJoin();
    case kInsertDocument:
    case kUpdateDocument:
        return RecordStatement(kind);
    case kSignatures: {
        // With three signature types, a mask of 5 gives "0,2". Bits beyond SignatureTypes are
        // ignored, and an empty result becomes -1 below so that the IN list is never left empty.
        QString types;
        for (int type = 0; type < names_.SignatureTypes; ++type)
            if (ShownSignatureTypes() & (1 << type))
                types += (types.isEmpty() ? QString() : QStringLiteral(",")) + QString::number(type);
        return withOrderBy(QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM ") +
                               QLatin1String(names_.SignaturesView) + QStringLiteral(" WHERE ") + id + QStringLiteral("=:") +
                               id + QLatin1Char(' ') +
                               MakeInCondition(QStringLiteral("AND"), QStringLiteral("SIGNATURE_TYPE"),
                                               types.isEmpty() ? QStringLiteral("-1") : types),
                           withOrder, SignaturesOrderBy);
    }
    case kMailingList:
        return withOrderBy(QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM ") +
                               QLatin1String(names_.MailingListView) + QStringLiteral(" WHERE ") + id + QStringLiteral("=:") + id,
                           withOrder, MailingListOrderBy);
    case kDocuments:
    case kRefresh:
        break;
    default:
        return QString();
    }

    // A mask of 20 (16 + 4) brings in the mailing list and the second signature type, whose bit is
    // 8 << 1; the default mask of 1 brings in none of these joins.
    auto joined = [&](int bit) { return allJoins || (JoinMask & bit) != 0; };
    QString sql = QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM ") + QLatin1String(names_.View) +
                  QStringLiteral(" D") + accessRightsJoin();
    // The originals filter refers to O.ORIGINALS, so an active one forces this join even when no
    // shown column needs it.
    if (joined(kOriginalsJoin) || conditions_.DocOriginals != 0)
        sql += QStringLiteral(" LEFT JOIN COMPL$HASDOCUMENTORIGINALS(%1,D.%2) O ON 1=1").arg(names_.OriginalsKind).arg(id);
    if (joined(kMailingListJoin))
        sql += QStringLiteral(" LEFT JOIN %1(D.%2) ML ON 1=1").arg(QLatin1String(names_.MailingListJoin), id);
    // Type 0 becomes alias S1 with argument 1, type 1 becomes S2 with argument 2, type 2 becomes
    // S3 with argument 4. Column lists and sort orders must use these one-based aliases.
    for (int type = 0; type < names_.SignatureTypes; ++type)
        if (joined(kAffirmationsJoin << type))
            sql += QStringLiteral(" LEFT JOIN WF$GETDOCUMENTSIGNATURESLIST(%1,%2) S%3 ON 1=1")
                       .arg(QLatin1String(names_.SignatureListArgs))
                       .arg(1 << type)
                       .arg(type + 1);
    sql += OwnJoins(allJoins);

    bool where = false;
    // A document for which the rights procedure gave no row has a null here and drops out of the
    // list.
    sql += GetWhereOrAnd(where) + QStringLiteral("BIN_AND(AR.ACCESS_RIGHTS,1)=1");
    // A stored list may hold anything: only its integers reach the statement.
    const QString journals = IntegerListText(LastJournals);
    if (journals.isEmpty())
        sql += GetWhereOrAnd(where) + QStringLiteral("D.REG_JOURNAL_ID IS NULL");
    else
        sql += AddInCondition(GetWhereOrAnd, where, QStringLiteral("D.REG_JOURNAL_ID"), journals);

    // The refresh keeps the rights and journal conditions but skips filters, extra condition and
    // order. An edited row that no longer matches the filter can thus still be read again, while
    // one moved to a journal outside the list returns nothing.
    if (kind == kRefresh)
        return sql + GetWhereOrAnd(where) + QStringLiteral("D.") + id + QStringLiteral("=:") + id;
    if (withFilters)
        appendFilters(sql, where);
    // The parentheses keep an OR inside the extra condition from loosening the conditions before
    // it.
    if (!extra.trimmed().isEmpty())
        sql += GetWhereOrAnd(where) + QLatin1Char('(') + extra + QLatin1Char(')');
    return withOrderBy(sql, withOrder, DocumentsOrderBy);
}

// Conditions are joined by AND and may use only aliases that BuildQueryText has already joined.
// Named parameters such as REGSTARTDATE appear only while their condition is set, so whoever binds
// values must follow the same tests.
void TDocumentListQuery::appendFilters(QString& sql, bool& where) const
{
    const TDocumentListConditions& c = conditions_;
    const QString date = QStringLiteral("D.") + QLatin1String(names_.DateColumn);

    // Registration numbers are compared as typed: words at blanks, no upper-casing, no wildcard.
    sql += AddSearchCondition(GetWhereOrAnd, where, QStringLiteral("D.") + QLatin1String(names_.NumberColumn), c.DocNumber,
                              TSqlCaseMode::Sensitive, TSqlWildcardMode::NoAppend, TSqlTrimMode::Both,
                              TWordSplit::Words, QStringLiteral(" "), QString(),
                              TSplitFlag::Collapse | TSplitFlag::SkipEmpty);
    if (rz::lookups::DateSet(c.DocRegTerm.StartTerm))
        sql += GetWhereOrAnd(where) + date + QStringLiteral(">=:REGSTARTDATE");
    // The upper bound is exclusive: a document dated exactly at the bound value is left out.
    if (rz::lookups::DateSet(c.DocRegTerm.StopTerm))
        sql += GetWhereOrAnd(where) + date + QStringLiteral("<:REGSTOPDATE");
    // The filter box's type counts only without a selection of types.
    if (c.DocTypes.HasSelection() || !c.DocType)
        sql += c.DocTypes.GetCondition(GetWhereOrAnd, where, QStringLiteral("D.DOC_TYPE_ID"), false);
    else if (const auto key = rz::lookups::IntegerKey(*c.DocType))
        sql += GetWhereOrAnd(where) + QStringLiteral("D.DOC_TYPE_ID=") + QString::number(*key);
    sql += c.NomenclatureTypes.GetCondition(GetWhereOrAnd, where, QStringLiteral("D.NOMENCLATURE_ID"), false);
    sql += c.AddClassifications.GetCondition(GetWhereOrAnd, where,
                                             QStringLiteral("D.") + QLatin1String(names_.AddClassifyColumn), false);
    AppendClassifiedConditions(sql, where);

    // A selection of contents replaces the single content text; the two are not combined.
    if (c.DocContents.HasSelection())
        sql += c.DocContents.GetCondition(GetWhereOrAnd, where, QStringLiteral("D.DOC_CONTENT"), true);
    else
        sql += AddSearchCondition(GetWhereOrAnd, where, QStringLiteral("D.DOC_CONTENT"), c.DocContent,
                                  TSqlCaseMode::Global, TSqlWildcardMode::Global, TSqlTrimMode::Both,
                                  TWordSplit::Whole, QString(), QString(), {});

    appendSignatures(sql, where);
    AppendOwnConditions(sql, where);

    // Other values add no condition and no parameter, though any nonzero one still causes the
    // join.
    if (c.DocOriginals == 1 || c.DocOriginals == 2)
        sql += GetWhereOrAnd(where) + QStringLiteral("O.ORIGINALS=:DOCORIGINALS");
    if (UserActions && UserActions->IsActive()) {
        const QString condition = UserActions->GetCondition(QLatin1String(names_.Table),
                                                            QStringLiteral("D.") + QLatin1String(names_.IdColumn));
        // The connector is asked for only once there is text to follow it; otherwise a dangling
        // AND would be left in the statement.
        if (!condition.isEmpty())
            sql += GetWhereOrAnd(where) + condition;
    }
}

// Chosen signers take precedence over the single official. Each signature type with a selection
// gets its own EXISTS, so a document must have a matching signature of every such type, not just
// one of them.
void TDocumentListQuery::appendSignatures(QString& sql, bool& where) const
{
    const TDocumentListConditions& c = conditions_;
    const QString exists = QStringLiteral("EXISTS(SELECT * FROM ") + QLatin1String(names_.SignaturesView) +
                           QStringLiteral(" S WHERE S.") + QLatin1String(names_.IdColumn) + QStringLiteral("=D.") +
                           QLatin1String(names_.IdColumn) + QStringLiteral(" AND ");
    bool chosen = false;
    for (const TFlexMultiSelectorData* names : c.Signers)
        chosen = chosen || names->HasSelection();
    if (chosen) {
        // The position in Signers is the SIGNATURE_TYPE value itself, so the vector must be filled
        // in type order.
        for (std::size_t type = 0; type < c.Signers.size(); ++type)
            if (c.Signers[type]->HasSelection())
                sql += GetWhereOrAnd(where) + exists + QStringLiteral("S.SIGNATURE_TYPE=") + QString::number(type) +
                       QStringLiteral(" AND ") +
                       c.Signers[type]->BuildCondition(QStringLiteral("S.OFFICIAL_FULL_NAME"), true) + QLatin1Char(')');
        return;
    }
    if (!rz::lookups::LookUpSearches(c.Official))
        return;
    QString condition = exists;
    // SignType counts from one because 0 means any: a choice of 2 tests SIGNATURE_TYPE=1. A value
    // outside the range leaves the type open, and the official may then have signed in any role.
    if (c.SignType > 0 && c.SignType <= names_.SignatureTypes)
        condition += QStringLiteral(" S.SIGNATURE_TYPE=") + QString::number(c.SignType - 1) + QStringLiteral(" AND ");
    // An integer key identifies the official exactly; without one, the typed text is searched in
    // the full name.
    if (const auto key = rz::lookups::IntegerKey(c.Official))
        condition += QStringLiteral("S.OFFICIAL_ID=") + QString::number(*key);
    else
        condition += rz::lookups::NameSearch(QString(), QStringLiteral("S.OFFICIAL_FULL_NAME"),
                                             rz::lookups::LookUpText(c.Official));
    sql += GetWhereOrAnd(where) + condition + QLatin1Char(')');
}

Variant TDocumentListQuery::RowValue(TIBQuery& row, const char* column)
{
    TField* f = row.FindField(QString::fromLatin1(column));
    return f ? f->Value() : Variant::Null();
}

void TDocumentListQuery::ReadLookUps(TIBQuery& row, const char* addClassifyColumn, TVariantLookUpData& nomenclature,
                                     TVariantLookUpData& type, TVariantLookUpData& addClassify)
{
    nomenclature.Key = RowValue(row, "NOMENCLATURE_ID");
    nomenclature.SetValue(0, RowValue(row, "NOMENCLATURE_CODE"));
    nomenclature.SetValue(1, RowValue(row, "NOMENCLATURE_NAME"));
    type.Key = RowValue(row, "DOC_TYPE_ID");
    type.SetValue(0, RowValue(row, "DOC_TYPE_NAME"));
    // The key column's name must end in a three-character suffix such as _ID, which is cut off
    // before _NAME is added: NOMENCLATURE_ID would give NOMENCLATURE_NAME. If the row lacks the
    // resulting column, the name becomes Null.
    const QByteArray column = addClassifyColumn;
    addClassify.Key = RowValue(row, column.constData());
    addClassify.SetValue(0, RowValue(row, (column.left(column.size() - 3) + "_NAME").constData()));
}
