#include "documents/dispositive/DispositiveDocumentsQuery.h"

#include "filters/Commonlocalfilters.h"
#include "filters/Localfilters.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/FreeNumberReservation.h"
#include "framework/foundation/Variantservice.h"
#include "lookups/RegisterSearchConditions.h"
#include "platform/IBParam.h"
#include "platform/IBQuery.h"
#include "shell/Documentrecords.h"

namespace {

const QString kDispAccessRightsJoin = QStringLiteral(
    " LEFT JOIN WF$GETDISPDOCACCESSRIGHTS(D.REG_JOURNAL_ID,D.DISPOSITIVE_DOC_ID,D.DISPOSITIVE_DOC_DATE,D.DOC_TYPE_ID,"
    "D.NOMENCLATURE_ID) AR ON 1=1");
const QString kDispSignaturesExists = QStringLiteral(
    "EXISTS(SELECT * FROM DISP_SIGNATURES_LIST_VIEW S WHERE S.DISPOSITIVE_DOC_ID=D.DISPOSITIVE_DOC_ID AND ");

QString withOrderBy(QString sql, bool withOrder, const QString& orderBy)
{
    if (withOrder && !orderBy.trimmed().isEmpty())
        sql += QLatin1Char(' ') + orderBy.trimmed();
    return sql;
}

} // namespace

QString DispositiveDocumentsQuery::BuildQueryText(const QString& fields, bool withOrder, int kind, bool withFilters,
                                                  bool allJoins, const QString& extra) const
{
    switch (kind) {
    case kCardData:
        return QStringLiteral("SELECT D.*,J.*,AR.* FROM WF$GETFULLDISPOSITIVEDOCINFO(:ID) D LEFT JOIN "
                              "SYS$GETREGJOURNALPARAMS(D.REG_JOURNAL_ID) J ON 1=1") +
               kDispAccessRightsJoin;
    case kInsertDocument:
        return QStringLiteral("EXECUTE PROCEDURE WF$INSDISPOSITIVEDOCUMENT(:ID,:JOURNALID,:DATE,:NUM,:NOMENCLATURE,"
                              ":TYPE,:CONTENT,:PAGES,:ATTACHMENT,:STARTDATE,:STOPDATE,:COPIES,:ADDCLASSIFY)");
    case kUpdateDocument:
        return QStringLiteral("UPDATE DISPOSITIVE_DOCUMENTS SET REG_JOURNAL_ID=:JOURNALID,DISPOSITIVE_DOC_DATE=:DATE,"
                              "DISPOSITIVE_DOC_NUM=:NUM,NOMENCLATURE_ID=:NOMENCLATURE,") +
               QStringLiteral("DOC_TYPE_ID=:TYPE,DOC_CONTENT=:CONTENT,PAGES_COUNT=:PAGES,DOC_ATTACHMENT=:ATTACHMENT,"
                              "DOC_START_DATE=:STARTDATE,DOC_STOP_DATE=:STOPDATE,") +
               QStringLiteral("DISPOSITIVE_DOC_COPIES=:COPIES,ADD_DISP_DOC_CLASSIFY_ID=:ADDCLASSIFY,IS_COMPLITE_RECORD=1 "
                              "WHERE DISPOSITIVE_DOC_ID=:ID");
    case kSignatures: {
        QString types;
        for (int type = 0; type < 4; ++type)
            if (SignatureTypes & (1 << type))
                types += (types.isEmpty() ? QString() : QStringLiteral(",")) + QString::number(type);
        return withOrderBy(QStringLiteral("SELECT ") + fields +
                               QStringLiteral(" FROM DISP_SIGNATURES_LIST_VIEW WHERE DISPOSITIVE_DOC_ID=:DISPOSITIVE_DOC_ID ") +
                               MakeInCondition(QStringLiteral("AND"), QStringLiteral("SIGNATURE_TYPE"),
                                               types.isEmpty() ? QStringLiteral("-1") : types),
                           withOrder, SignaturesOrderBy);
    }
    case kMailingList:
        return withOrderBy(QStringLiteral("SELECT ") + fields +
                               QStringLiteral(" FROM DISPOSITIVE_MAILING_LIST_VIEW WHERE DISPOSITIVE_DOC_ID=:DISPOSITIVE_DOC_ID"),
                           withOrder, MailingListOrderBy);
    case kDocuments:
    case kRefresh:
        break;
    default:
        return QString();
    }

    const TComplexDispDocFilter& e = filter_.ExtendedFilter;
    auto joined = [&](int bit) { return allJoins || (JoinMask & bit) != 0; };
    QString sql = QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM DISPOSITIVE_DOCUMENTS_VIEW D") +
                  kDispAccessRightsJoin;
    if (joined(kOriginalsJoin) || e.DocOriginals != 0)
        sql += QStringLiteral(" LEFT JOIN COMPL$HASDOCUMENTORIGINALS(3,D.DISPOSITIVE_DOC_ID) O ON 1=1");
    if (joined(kMailingListJoin))
        sql += QStringLiteral(" LEFT JOIN WF$GETDISPOSITIVEDOCEXECLIST(D.DISPOSITIVE_DOC_ID) ML ON 1=1");
    int alias = 1;
    for (const int bit : {kAffirmationsJoin, kExecutivesJoin, kAdjustmentsJoin, kControlJoin}) {
        if (joined(bit))
            sql += QStringLiteral(" LEFT JOIN WF$GETDOCUMENTSIGNATURESLIST(NULL,D.DISPOSITIVE_DOC_ID,%1) S%2 ON 1=1")
                       .arg(bit / kAffirmationsJoin)
                       .arg(alias);
        ++alias;
    }

    bool where = false;
    sql += GetWhereOrAnd(where) + QStringLiteral("BIN_AND(AR.ACCESS_RIGHTS,1)=1");
    // A stored list may hold anything: only its integers reach the statement.
    const QString journals = IntegerListText(LastJournals);
    if (journals.isEmpty())
        sql += GetWhereOrAnd(where) + QStringLiteral("D.REG_JOURNAL_ID IS NULL");
    else
        sql += AddInCondition(GetWhereOrAnd, where, QStringLiteral("D.REG_JOURNAL_ID"), journals);

    if (kind == kRefresh)
        return sql + GetWhereOrAnd(where) + QStringLiteral("D.DISPOSITIVE_DOC_ID=:DISPOSITIVE_DOC_ID");
    if (withFilters)
        appendFilters(sql, where);
    if (!extra.trimmed().isEmpty())
        sql += GetWhereOrAnd(where) + QLatin1Char('(') + extra + QLatin1Char(')');
    return withOrderBy(sql, withOrder, DocumentsOrderBy);
}

void DispositiveDocumentsQuery::appendFilters(QString& sql, bool& where) const
{
    const TDispositiveDocFilter& f = filter_;
    const TComplexDispDocFilter& e = f.ExtendedFilter;

    // Registration numbers are compared as typed: words at blanks, no upper-casing, no wildcard.
    sql += AddSearchCondition(GetWhereOrAnd, where, QStringLiteral("D.DISPOSITIVE_DOC_NUM"), f.DocNumber,
                              TSqlCaseMode::Sensitive, TSqlWildcardMode::NoAppend, TSqlTrimMode::Both,
                              TWordSplit::Words, QStringLiteral(" "), QString(),
                              TSplitFlag::Collapse | TSplitFlag::SkipEmpty);
    if (rz::lookups::DateSet(f.DocRegTerm.StartTerm))
        sql += GetWhereOrAnd(where) + QStringLiteral("D.DISPOSITIVE_DOC_DATE>=:REGSTARTDATE");
    if (rz::lookups::DateSet(f.DocRegTerm.StopTerm))
        sql += GetWhereOrAnd(where) + QStringLiteral("D.DISPOSITIVE_DOC_DATE<:REGSTOPDATE");
    if (e.DocTypes.HasSelection())
        sql += e.DocTypes.GetCondition(GetWhereOrAnd, where, QStringLiteral("D.DOC_TYPE_ID"), false);
    else if (const auto key = rz::lookups::IntegerKey(f.DocType))
        sql += GetWhereOrAnd(where) + QStringLiteral("D.DOC_TYPE_ID=") + QString::number(*key);
    sql += e.NomenclatureTypes.GetCondition(GetWhereOrAnd, where, QStringLiteral("D.NOMENCLATURE_ID"), false);
    sql += e.AddClassifications.GetCondition(GetWhereOrAnd, where, QStringLiteral("D.ADD_DISP_DOC_CLASSIFY_ID"), false);
    if (e.DocContent.HasSelection())
        sql += e.DocContent.GetCondition(GetWhereOrAnd, where, QStringLiteral("D.DOC_CONTENT"), true);
    else
        sql += AddSearchCondition(GetWhereOrAnd, where, QStringLiteral("D.DOC_CONTENT"), f.DocContent,
                                  TSqlCaseMode::Global, TSqlWildcardMode::Global, TSqlTrimMode::Both,
                                  TWordSplit::Whole, QString(), QString(), {});
    appendSignatures(sql, where);

    const int state = f.DocState & 7;
    if (state != 0 && state != 7) {
        QString states;
        for (int code = 0; code < 3; ++code)
            if (state & (1 << code))
                states += (states.isEmpty() ? QString() : QStringLiteral(" OR ")) + QStringLiteral("D.DOC_STATE=") +
                          QString::number(code);
        sql += GetWhereOrAnd(where) + QLatin1Char('(') + states + QLatin1Char(')');
    }
    sql += e.Addressee.GetCondition(GetWhereOrAnd, where,
                                    QStringLiteral("EXISTS(SELECT * FROM DISPOSITIVE_MAILING_LIST_VIEW L WHERE "
                                                   "L.DISPOSITIVE_DOC_ID=D.DISPOSITIVE_DOC_ID AND [L.EXECUTIVE_ID])"),
                                    false);
    if (e.DocOriginals == 1 || e.DocOriginals == 2)
        sql += GetWhereOrAnd(where) + QStringLiteral("O.ORIGINALS=:DOCORIGINALS");
    if (UserActions && UserActions->IsActive()) {
        const QString condition = UserActions->GetCondition(QStringLiteral("DISPOSITIVE_DOCUMENTS"),
                                                            QStringLiteral("D.DISPOSITIVE_DOC_ID"));
        if (!condition.isEmpty())
            sql += GetWhereOrAnd(where) + condition;
    }
}

void DispositiveDocumentsQuery::appendSignatures(QString& sql, bool& where) const
{
    const TComplexDispDocFilter& e = filter_.ExtendedFilter;
    if (e.Affirmations.HasSelection() || e.Executives.HasSelection() || e.Adjustments.HasSelection() ||
        e.Control.HasSelection()) {
        auto add = [&](const TFlexMultiSelectorData& names, int type) {
            if (names.HasSelection())
                sql += GetWhereOrAnd(where) + kDispSignaturesExists + QStringLiteral("S.SIGNATURE_TYPE=") +
                       QString::number(type) + QStringLiteral(" AND ") +
                       names.BuildCondition(QStringLiteral("S.OFFICIAL_FULL_NAME"), true) + QLatin1Char(')');
        };
        add(e.Affirmations, 0);
        add(e.Executives, 1);
        add(e.Adjustments, 2);
        add(e.Control, 3);
        return;
    }
    const TVariantLookUpData& official = filter_.Official;
    if (!rz::lookups::LookUpSearches(official))
        return;
    QString condition = kDispSignaturesExists;
    if (filter_.SignType > 0 && filter_.SignType <= 4)
        condition += QStringLiteral(" S.SIGNATURE_TYPE=") + QString::number(filter_.SignType - 1) + QStringLiteral(" AND ");
    if (const auto key = rz::lookups::IntegerKey(official))
        condition += QStringLiteral("S.OFFICIAL_ID=") + QString::number(*key);
    else
        condition += rz::lookups::NameSearch(QString(), QStringLiteral("S.OFFICIAL_FULL_NAME"),
                                             rz::lookups::LookUpText(official));
    sql += GetWhereOrAnd(where) + condition + QLatin1Char(')');
}

void DispositiveDocumentsQuery::SetQueryParams(const std::function<TParam*(const QString&)>& findParam) const
{
    const TDispositiveDocFilter& f = filter_;
    if (TParam* p = findParam(QStringLiteral("REGSTARTDATE")))
        p->SetAsDate(f.DocRegTerm.StartTerm);
    if (TParam* p = findParam(QStringLiteral("REGSTOPDATE")))
        p->SetAsDate(f.DocRegTerm.StopTerm);
    if (TParam* p = findParam(QStringLiteral("DOCORIGINALS")))
        p->SetAsInteger(f.ExtendedFilter.DocOriginals == 1 ? 1 : 0);
}

void DispositiveDocumentsQuery::SetDocumentParams(TIBQuery& q, const TDispositiveDocData& d)
{
    const auto param = [&q](const char* name) -> TParam& { return q.ParamByName(QString::fromLatin1(name)); };
    param("ID").SetValue(d.Id);
    param("JOURNALID").SetValue(d.RegJournalParams.Id);
    param("DATE").SetAsDateTime(d.DISPOSITIVE_DOC_DATE);
    param("NUM").SetAsInteger(d.DISPOSITIVE_DOC_NUM);
    param("NOMENCLATURE").SetValue(d.NOMENCLATURE_ID.Key);
    param("TYPE").SetValue(d.DOC_TYPE_ID.Key);
    param("CONTENT").SetValue(Variant(d.DOC_CONTENT));
    param("PAGES").SetAsInteger(d.PAGES_COUNT);
    param("ATTACHMENT").SetValue(StrToVariant(d.DOC_ATTACHMENT));
    param("STARTDATE").SetAsDate(d.DOC_START_STOP_DATE.StartTerm);
    if (std::int64_t(d.DOC_START_STOP_DATE.StopTerm) == 0)
        param("STOPDATE").Clear();
    else
        param("STOPDATE").SetAsDate(d.DOC_START_STOP_DATE.StopTerm);
    param("COPIES").SetAsInteger(d.DISPOSITIVE_DOC_COPIES);
    param("ADDCLASSIFY").SetValue(d.ADD_DISP_DOC_CLASSIFY_ID.Key);
}

void DispositiveDocumentsQuery::ReadDocument(TIBQuery& q, TDispositiveDocData& d)
{
    const auto value = [&q](const char* name) {
        TField* f = q.FindField(QString::fromLatin1(name));
        return f ? f->Value() : Variant::Null();
    };
    d.Id = value("DISPOSITIVE_DOC_ID");
    d.DISPOSITIVE_DOC_DATE = VarToDateTimeDef(value("DISPOSITIVE_DOC_DATE"), 0);
    d.DISPOSITIVE_DOC_NUM = VarToIntDef(value("DISPOSITIVE_DOC_NUM"), 0);
    d.NOMENCLATURE_ID.Key = value("NOMENCLATURE_ID");
    d.NOMENCLATURE_ID.SetValue(0, value("NOMENCLATURE_CODE"));
    d.NOMENCLATURE_ID.SetValue(1, value("NOMENCLATURE_NAME"));
    d.DOC_TYPE_ID.Key = value("DOC_TYPE_ID");
    d.DOC_TYPE_ID.SetValue(0, value("DOC_TYPE_NAME"));
    d.ADD_DISP_DOC_CLASSIFY_ID.Key = value("ADD_DISP_DOC_CLASSIFY_ID");
    d.ADD_DISP_DOC_CLASSIFY_ID.SetValue(0, value("ADD_DISP_DOC_CLASSIFY_NAME"));
    d.DOC_CONTENT = VarToStrDef(value("DOC_CONTENT"), QString());
    d.PAGES_COUNT = VarToIntDef(value("PAGES_COUNT"), 1);
    d.DOC_ATTACHMENT = VarToStrDef(value("DOC_ATTACHMENT"), QString());
    d.DOC_START_STOP_DATE.StartTerm = VarToDateTimeDef(value("DOC_START_DATE"), 0);
    d.DOC_START_STOP_DATE.StopTerm = VarToDateTimeDef(value("DOC_STOP_DATE"), 0);
    d.DISPOSITIVE_DOC_COPIES = VarToIntDef(value("DISPOSITIVE_DOC_COPIES"), 0);
    d.CREATION_DATE = VarToDateTimeDef(value("CREATION_DATE"), 0);
}

TFreeNumberProcedures DispositiveDocumentsQuery::FreeNumberProcedures()
{
    return {QStringLiteral("SELECT * FROM WF$GETFREEDISPOSITIVENUMBER(:JOURNAL,:YEAR,:HELD)"),
            QStringLiteral("EXECUTE PROCEDURE SYS$RESETFREECOMPLNUMBER(:JOURNAL,:YEAR,:NUM,NULL)")};
}
