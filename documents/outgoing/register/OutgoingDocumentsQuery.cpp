#include "documents/outgoing/register/OutgoingDocumentsQuery.h"

#include "properties/AddPropertyColumns.h"
#include "framework/foundation/FreeNumberReservation.h"

#include "filters/Commonlocalfilters.h"
#include "filters/Localfilters.h"
#include "framework/foundation/Dsqlservice.h"
#include "lookups/RegisterSearchConditions.h"
#include "platform/IBParam.h"
#include "shell/ApplicationSettings.h"

namespace {

const QString kAccessRightsJoin = QStringLiteral(
    " LEFT JOIN WF$GETOUTGOINGDOCACCESSRIGHTS(D.REG_JOURNAL_ID,D.OUTGOING_DOC_ID,D.OUTGOING_DOC_DATE,D.DOC_TYPE_ID,"
    "D.NOMENCLATURE_ID) AR ON 1=1");
const QString kSignaturesExists = QStringLiteral(
    "EXISTS(SELECT * FROM OUTGOING_SIGNATURES_LIST_VIEW S WHERE S.OUTGOING_DOC_ID=D.OUTGOING_DOC_ID AND ");

} // namespace

int OutgoingDocumentsQuery::MailingListSendingTypes(int v)
{
    return (v & 25) | ((v >> 1) & 2) | ((v << 1) & 4);
}

QString OutgoingDocumentsQuery::MakeSentDateCondition(int sendingBit, const QString& dateColumn, const TTerm& sentDate)
{
    QString text = QStringLiteral("(BIN_AND(M.SENDING_TYPES,") + QString::number(sendingBit) + QStringLiteral(")!=0");
    if (rz::lookups::DateSet(sentDate.StartTerm))
        text += QStringLiteral(" AND M.") + dateColumn + QStringLiteral(">=:SENTSTARTDATE");
    if (rz::lookups::DateSet(sentDate.StopTerm))
        text += QStringLiteral(" AND M.") + dateColumn + QStringLiteral("<:SENTSTOPDATE");
    return text + QLatin1Char(')');
}

QString OutgoingDocumentsQuery::BuildQueryText(const QString& fields, bool withOrder, int kind, bool withFilters,
                                               bool allJoins, const QString& extra) const
{
    switch (kind) {
    case kCardData:
        return QStringLiteral("SELECT D.*,J.*,AR.* FROM WF$GETFULLOUTGOINGDOCINFO(:ID) D LEFT JOIN "
                              "SYS$GETREGJOURNALPARAMS(D.REG_JOURNAL_ID) J ON 1=1") +
               kAccessRightsJoin;
    case kInsertDocument:
        return QStringLiteral("EXECUTE PROCEDURE WF$INSOUTGOINGDOCUMENT(:ID,:JOURNALID,:DOCDATE,:DOCNUM,"
                              ":NOMENCLATUREID,:DOCTYPEID,:ADDCLASSIFYID,:INCOMENUM,:INCOMEDATE,:CONTENT,:PAGES,"
                              ":ATTACHMENT,:FILENUM,:VOLUMENUM,:PAGENUM,:VENALITY)");
    case kUpdateDocument:
        return QStringLiteral("UPDATE OUTGOING_DOCUMENTS SET OUTGOING_DOC_DATE=:DOCDATE,OUTGOING_DOC_NUM=:DOCNUM,"
                              "NOMENCLATURE_ID=:NOMENCLATUREID,") +
               QStringLiteral("DOC_TYPE_ID=:DOCTYPEID,ADD_OUTGOING_DOC_CLASSIFY_ID=:ADDCLASSIFYID,"
                              "INCOMING_DOC_NUM=:INCOMENUM,INCOMING_DOC_DATE=:INCOMEDATE,") +
               QStringLiteral("DOC_CONTENT=:CONTENT,PAGES_COUNT=:PAGES,DOC_ATTACHMENT=:ATTACHMENT,"
                              "FILE_NUMBER=:FILENUM,") +
               QStringLiteral("VOLUME_NUMBER=:VOLUMENUM,PAGE_NUMBER=:PAGENUM,VENALITY_INFO=:VENALITY,"
                              "IS_COMPLITE_RECORD=1 WHERE OUTGOING_DOC_ID=:ID");
    case kSignatures: {
        QString types;
        auto add = [&](bool shown, const char* type) {
            if (shown)
                types += (types.isEmpty() ? QString() : QStringLiteral(",")) + QLatin1String(type);
        };
        add(ShowAffirmations, "0");
        add(ShowExecutives, "1");
        add(ShowAdjustments, "2");
        QString sql = QStringLiteral("SELECT ") + fields +
                      QStringLiteral(" FROM OUTGOING_SIGNATURES_LIST_VIEW WHERE OUTGOING_DOC_ID=:OUTGOING_DOC_ID ") +
                      MakeInCondition(QStringLiteral("AND"), QStringLiteral("SIGNATURE_TYPE"),
                                      types.isEmpty() ? QStringLiteral("-1") : types);
        if (withOrder && !SignaturesOrderBy.trimmed().isEmpty())
            sql += QLatin1Char(' ') + SignaturesOrderBy.trimmed();
        return sql;
    }
    case kMailingList: {
        QString sql = QStringLiteral("SELECT ") + fields +
                      QStringLiteral(" FROM OUTGOING_MAILING_LIST_VIEW WHERE OUTGOING_DOC_ID=:OUTGOING_DOC_ID");
        if (withOrder && !MailingListOrderBy.trimmed().isEmpty())
            sql += QLatin1Char(' ') + MailingListOrderBy.trimmed();
        return sql;
    }
    case kDocuments:
    case kRefresh:
        break;
    default:
        return QString();
    }

    const TComplexOutDocFilter& e = filter_.ExtendedFilter;
    auto joined = [&](int bit) { return allJoins || (JoinMask & bit) != 0; };
    QString sql = QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM OUTGOING_DOCUMENTS_VIEW D") +
                  kAccessRightsJoin;
    if (joined(kOriginalsJoin) || e.DocOriginals != 0)
        sql += QStringLiteral(" LEFT JOIN COMPL$HASDOCUMENTORIGINALS(2,D.OUTGOING_DOC_ID) O ON 1=1");
    if (joined(kMailingListJoin))
        sql += QStringLiteral(" LEFT JOIN WF$GETOUTGOINGDOCCORRLIST(D.OUTGOING_DOC_ID) ML ON 1=1");
    if (joined(kAffirmationsJoin))
        sql += QStringLiteral(" LEFT JOIN WF$GETDOCUMENTSIGNATURESLIST(D.OUTGOING_DOC_ID,NULL,1) S1 ON 1=1");
    if (joined(kExecutivesJoin))
        sql += QStringLiteral(" LEFT JOIN WF$GETDOCUMENTSIGNATURESLIST(D.OUTGOING_DOC_ID,NULL,2) S2 ON 1=1");
    if (joined(kAdjustmentsJoin))
        sql += QStringLiteral(" LEFT JOIN WF$GETDOCUMENTSIGNATURESLIST(D.OUTGOING_DOC_ID,NULL,4) S3 ON 1=1");
    sql += MaskedAddPropertyJoins(PropertyJoins, JoinMask, 256, allJoins, QStringLiteral("D.REG_JOURNAL_ID"),
                                  QStringLiteral("D.OUTGOING_DOC_ID"));

    bool where = false;
    sql += GetWhereOrAnd(where) + QStringLiteral("BIN_AND(AR.ACCESS_RIGHTS,1)=1");
    // A stored list may hold anything: only its integers reach the statement.
    const QString journals = IntegerListText(LastJournals);
    if (journals.isEmpty())
        sql += GetWhereOrAnd(where) + QStringLiteral("D.REG_JOURNAL_ID IS NULL");
    else
        sql += AddInCondition(GetWhereOrAnd, where, QStringLiteral("D.REG_JOURNAL_ID"), journals);

    if (kind == kRefresh)
        return sql + GetWhereOrAnd(where) + QStringLiteral("D.OUTGOING_DOC_ID=:OUTGOING_DOC_ID");
    if (withFilters)
        appendFilters(sql, where);
    if (!extra.trimmed().isEmpty())
        sql += GetWhereOrAnd(where) + QLatin1Char('(') + extra + QLatin1Char(')');
    if (withOrder && !DocumentsOrderBy.trimmed().isEmpty())
        sql += QLatin1Char(' ') + DocumentsOrderBy.trimmed();
    return sql;
}

void OutgoingDocumentsQuery::appendFilters(QString& sql, bool& where) const
{
    const TOutgoingDocFilter& f = filter_;
    const TComplexOutDocFilter& e = f.ExtendedFilter;
    const TApplicationSettings& settings = GetApplicationSettings();

    // Registration numbers are compared as typed: words at blanks, no upper-casing, no wildcard.
    sql += AddSearchCondition(GetWhereOrAnd, where, QStringLiteral("D.OUTGOING_DOC_NUM"), f.DocNumber,
                              TSqlCaseMode::Sensitive, TSqlWildcardMode::NoAppend, TSqlTrimMode::Both,
                              TWordSplit::Words, QStringLiteral(" "), QString(),
                              TSplitFlag::Collapse | TSplitFlag::SkipEmpty);
    if (rz::lookups::DateSet(f.DocRegTerm.StartTerm))
        sql += GetWhereOrAnd(where) + QStringLiteral("D.OUTGOING_DOC_DATE>=:REGSTARTDATE");
    if (rz::lookups::DateSet(f.DocRegTerm.StopTerm))
        sql += GetWhereOrAnd(where) + QStringLiteral("D.OUTGOING_DOC_DATE<:REGSTOPDATE");
    sql += e.DocTypes.GetCondition(GetWhereOrAnd, where, QStringLiteral("D.DOC_TYPE_ID"), false);
    sql += e.NomenclatureTypes.GetCondition(GetWhereOrAnd, where, QStringLiteral("D.NOMENCLATURE_ID"), false);
    sql += e.AddClassifications.GetCondition(GetWhereOrAnd, where, QStringLiteral("D.ADD_OUTGOING_DOC_CLASSIFY_ID"),
                                             false);
    sql += AddSearchCondition(GetWhereOrAnd, where, QStringLiteral("D.INCOMING_DOC_NUM"), f.MainDocNumber,
                              TSqlCaseMode::Insensitive, TSqlWildcardMode::Global, TSqlTrimMode::Both,
                              TWordSplit::Words, settings.MultiSearchLeftDelimiter, settings.MultiSearchRightDelimiter,
                              TSplitFlag::Collapse | TSplitFlag::SkipEmpty);

    if (e.DocContent.HasSelection())
        sql += e.DocContent.GetCondition(GetWhereOrAnd, where, QStringLiteral("D.DOC_CONTENT"), true);
    else
        sql += AddSearchCondition(GetWhereOrAnd, where, QStringLiteral("D.DOC_CONTENT"), f.DocContent,
                                  TSqlCaseMode::Global, TSqlWildcardMode::Global, TSqlTrimMode::Both,
                                  TWordSplit::Whole, QString(), QString(), {});

    appendSignatures(sql, where);
    appendMailingList(sql, where);

    if (e.DocOriginals != 0 && e.DocOriginals != 3)
        sql += GetWhereOrAnd(where) + QStringLiteral("O.ORIGINALS=:DOCORIGINALS");
    if (UserActions && UserActions->IsActive()) {
        const QString condition = UserActions->GetCondition(QStringLiteral("OUTGOING_DOCUMENTS"),
                                                            QStringLiteral("D.OUTGOING_DOC_ID"));
        if (!condition.isEmpty())
            sql += GetWhereOrAnd(where) + condition;
    }
}

void OutgoingDocumentsQuery::appendSignatures(QString& sql, bool& where) const
{
    const TComplexOutDocFilter& e = filter_.ExtendedFilter;
    if (e.Affirmations.HasSelection() || e.Executives.HasSelection() || e.Adjustments.HasSelection()) {
        auto add = [&](const TFlexMultiSelectorData& names, int type) {
            if (names.HasSelection())
                sql += GetWhereOrAnd(where) + kSignaturesExists + QStringLiteral("S.SIGNATURE_TYPE=") +
                       QString::number(type) + QStringLiteral(" AND ") +
                       names.BuildCondition(QStringLiteral("S.OFFICIAL_FULL_NAME"), true) + QLatin1Char(')');
        };
        add(e.Affirmations, 0);
        add(e.Executives, 1);
        add(e.Adjustments, 2);
        return;
    }
    const TVariantLookUpData& official = filter_.Official;
    if (!rz::lookups::LookUpSearches(official))
        return;
    QString condition = kSignaturesExists;
    if (filter_.SignType > 0 && filter_.SignType <= 3)
        condition += QStringLiteral(" S.SIGNATURE_TYPE=") + QString::number(filter_.SignType - 1) +
                     QStringLiteral(" AND ");
    if (const auto key = rz::lookups::IntegerKey(official))
        condition += QStringLiteral("S.OFFICIAL_ID=") + QString::number(*key);
    else
        condition += rz::lookups::NameSearch(QString(), QStringLiteral("S.OFFICIAL_FULL_NAME"), rz::lookups::LookUpText(official));
    sql += GetWhereOrAnd(where) + condition + QLatin1Char(')');
}

void OutgoingDocumentsQuery::appendMailingList(QString& sql, bool& where) const
{
    const TComplexOutDocFilter& e = filter_.ExtendedFilter;
    const TVariantLookUpData& correspondent = filter_.Correspondent;
    const bool sentDate = rz::lookups::DateSet(e.SentDate.StartTerm) || rz::lookups::DateSet(e.SentDate.StopTerm);
    if (!((e.DocSendType != 0 && e.DocSendType != 31) || e.Correspondents.HasSelection() ||
          rz::lookups::LookUpSearches(correspondent) || sentDate))
        return;
    sql += GetWhereOrAnd(where) +
           QStringLiteral("EXISTS(SELECT * FROM OUTGOING_MAILING_LIST_VIEW M WHERE M.OUTGOING_DOC_ID=D.OUTGOING_DOC_ID ");
    if (e.Correspondents.HasSelection())
        sql += QStringLiteral(" AND ") + e.Correspondents.BuildCondition(QStringLiteral("M.CORRESPONDENT_NAME"), true);
    else if (const auto key = rz::lookups::IntegerKey(correspondent))
        sql += QStringLiteral(" AND M.HIGHER_ORGANIZATION_ID=") + QString::number(*key);
    else
        sql += rz::lookups::NameSearch(QStringLiteral(" AND "), QStringLiteral("M.CORRESPONDENT_NAME"), rz::lookups::LookUpText(correspondent));
    if (const int types = MailingListSendingTypes(e.DocSendType); types != 0)
        sql += QStringLiteral(" AND BIN_AND(M.SENDING_TYPES,") + QString::number(types) + QStringLiteral(")!=0");
    if (sentDate)
        sql += QStringLiteral(" AND (") + MakeSentDateCondition(1, QStringLiteral("MAIL_DATE"), e.SentDate) +
               QStringLiteral(" OR ") + MakeSentDateCondition(2, QStringLiteral("EMAIL_DATE"), e.SentDate) +
               QStringLiteral(" OR ") + MakeSentDateCondition(4, QStringLiteral("FAX_DATE"), e.SentDate) +
               QStringLiteral(" OR ") + MakeSentDateCondition(8, QStringLiteral("COURIER_DATE"), e.SentDate) +
               QStringLiteral(" OR ") + MakeSentDateCondition(16, QStringLiteral("OTHER_MAILING_DATE"), e.SentDate) +
               QLatin1Char(')');
    sql += QLatin1Char(')');
}

void OutgoingDocumentsQuery::SetQueryParams(const std::function<TParam*(const QString&)>& findParam) const
{
    const TOutgoingDocFilter& f = filter_;
    auto date = [&](const char* name, TDateTime value) {
        if (TParam* p = findParam(QString::fromLatin1(name)))
            p->SetAsDateTime(value);
    };
    date("REGSTARTDATE", f.DocRegTerm.StartTerm);
    date("REGSTOPDATE", f.DocRegTerm.StopTerm);
    date("SENTSTARTDATE", f.ExtendedFilter.SentDate.StartTerm);
    date("SENTSTOPDATE", f.ExtendedFilter.SentDate.StopTerm);
    if (TParam* p = findParam(QStringLiteral("DOCORIGINALS")))
        p->SetAsInteger(f.ExtendedFilter.DocOriginals == 1 ? 1 : 0);
}

TFreeNumberProcedures OutgoingDocumentsQuery::FreeNumberProcedures()
{
    return {QStringLiteral("SELECT * FROM WF$GETFREEOUTGOINGNUMBER(:JOURNAL,:YEAR,:HELD)"),
            QStringLiteral("EXECUTE PROCEDURE SYS$RESETFREECOMPLNUMBER(:JOURNAL,:YEAR,:NUM,NULL)")};
}
