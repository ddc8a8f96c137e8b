/*
 * Writes the SQL of the outgoing register and moves values between the document record and its
 * query. The base query receives the table, view and procedure names with the common parts of the
 * filter; the methods here add the property joins, the incoming number and the mailing-list
 * conditions. Conditions are appended to one text, with a shared flag telling whether WHERE has
 * been written. Values left as named placeholders are filled in separately, by SetQueryParams for
 * the list and SetDocumentParams for a stored record, so the names on both sides must agree.
 */
#include "documents/outgoing/register/OutgoingDocumentsQuery.h"

#include "properties/AddPropertyColumns.h"
#include "framework/foundation/FreeNumberReservation.h"

#include "filters/Commonlocalfilters.h"
#include "filters/Localfilters.h"
#include "framework/foundation/Dsqlservice.h"
#include "lookups/RegisterSearchConditions.h"
#include "framework/foundation/Variantservice.h"
#include "platform/IBParam.h"
#include "platform/IBQuery.h"
#include "shell/Documentrecords.h"
#include "registers/RegisterQueryParams.h"
#include "shell/ApplicationSettings.h"

namespace {

// The values are matched by position, so their order is part of the meaning. The conditions below
// refer to the documents by the alias D.
const TDocumentListNames kOutgoingNames{"OUTGOING_DOCUMENTS",
                                        "OUTGOING_DOCUMENTS_VIEW",
                                        "OUTGOING_DOC_ID",
                                        "OUTGOING_DOC_NUM",
                                        "OUTGOING_DOC_DATE",
                                        "ADD_OUTGOING_DOC_CLASSIFY_ID",
                                        "WF$GETOUTGOINGDOCACCESSRIGHTS",
                                        "WF$GETFULLOUTGOINGDOCINFO",
                                        "OUTGOING_SIGNATURES_LIST_VIEW",
                                        "OUTGOING_MAILING_LIST_VIEW",
                                        "WF$GETOUTGOINGDOCCORRLIST",
                                        "D.OUTGOING_DOC_ID,NULL",
                                        2,
                                        3};

} // namespace

// The three signature selections are passed as addresses inside the caller's filter, not as
// copies. Their order, affirmations, executives, adjustments, is that of bits 1, 2 and 4 in
// ShownSignatureTypes.
OutgoingDocumentsQuery::OutgoingDocumentsQuery(const TOutgoingDocFilter& filter)
    : TDocumentListQuery(kOutgoingNames,
                         {filter.DocNumber, filter.DocRegTerm, filter.DocContent, filter.Official, filter.SignType, nullptr,
                          filter.ExtendedFilter.DocTypes, filter.ExtendedFilter.NomenclatureTypes,
                          filter.ExtendedFilter.AddClassifications, filter.ExtendedFilter.DocContent,
                          {&filter.ExtendedFilter.Affirmations, &filter.ExtendedFilter.Executives,
                           &filter.ExtendedFilter.Adjustments},
                          filter.ExtendedFilter.DocOriginals}),
      filter_(filter)
{
}

// Turns the filter's sending bits into those of the SENDING_TYPES column, where bits 2 and 4 are
// swapped; the mask 25 (1 + 8 + 16) keeps the others in place. So 2 becomes 4, 4 becomes 2, 9
// stays 9 and 31 stays 31.
int OutgoingDocumentsQuery::MailingListSendingTypes(int v)
{
    return (v & 25) | ((v >> 1) & 2) | ((v << 1) & 4);
}

// Makes the test for one way of sending: its bit is set and its own date lies in the term. The
// start is included and the stop is not, so a stop at midnight leaves out that day. A bound that
// is not set is left out; with neither set only the bit is tested.
QString OutgoingDocumentsQuery::MakeSentDateCondition(int sendingBit, const QString& dateColumn, const TTerm& sentDate)
{
    QString text = QStringLiteral("(BIN_AND(M.SENDING_TYPES,") + QString::number(sendingBit) + QStringLiteral(")!=0");
    if (rz::lookups::DateSet(sentDate.StartTerm))
        text += QStringLiteral(" AND M.") + dateColumn + QStringLiteral(">=:SENTSTARTDATE");
    if (rz::lookups::DateSet(sentDate.StopTerm))
        text += QStringLiteral(" AND M.") + dateColumn + QStringLiteral("<:SENTSTOPDATE");
    return text + QLatin1Char(')');
}

// Any kind other than kInsertDocument gives the update. Both texts use the parameter names
// SetDocumentParams fills; JOURNALID stands only in the insert and has to be set by the caller.
// The update also marks the record with IS_COMPLITE_RECORD=1.
QString OutgoingDocumentsQuery::RecordStatement(int kind) const
{
    if (kind == kInsertDocument)
        return QStringLiteral("EXECUTE PROCEDURE WF$INSOUTGOINGDOCUMENT(:ID,:JOURNALID,:DOCDATE,:DOCNUM,"
                              ":NOMENCLATUREID,:DOCTYPEID,:ADDCLASSIFYID,:INCOMENUM,:INCOMEDATE,:CONTENT,:PAGES,"
                              ":ATTACHMENT,:FILENUM,:VOLUMENUM,:PAGENUM,:VENALITY)");
    return QStringLiteral("UPDATE OUTGOING_DOCUMENTS SET OUTGOING_DOC_DATE=:DOCDATE,OUTGOING_DOC_NUM=:DOCNUM,"
                          "NOMENCLATURE_ID=:NOMENCLATUREID,") +
           QStringLiteral("DOC_TYPE_ID=:DOCTYPEID,ADD_OUTGOING_DOC_CLASSIFY_ID=:ADDCLASSIFYID,"
                          "INCOMING_DOC_NUM=:INCOMENUM,INCOMING_DOC_DATE=:INCOMEDATE,") +
           QStringLiteral("DOC_CONTENT=:CONTENT,PAGES_COUNT=:PAGES,DOC_ATTACHMENT=:ATTACHMENT,"
                          "FILE_NUMBER=:FILENUM,") +
           QStringLiteral("VOLUME_NUMBER=:VOLUMENUM,PAGE_NUMBER=:PAGENUM,VENALITY_INFO=:VENALITY,"
                          "IS_COMPLITE_RECORD=1 WHERE OUTGOING_DOC_ID=:ID");
}

int OutgoingDocumentsQuery::ShownSignatureTypes() const
{
    // One bit for each kind of signature shown: affirmations and adjustments without executives
    // give 1 | 4 = 5, and nothing shown gives 0.
    return (ShowAffirmations ? 1 : 0) | (ShowExecutives ? 2 : 0) | (ShowAdjustments ? 4 : 0);
}

QString OutgoingDocumentsQuery::OwnJoins(bool allJoins) const
{
    // 256 is the lowest property bit in JoinMask, matching the column groups the form declares;
    // shifting those groups means changing it here too.
    return MaskedAddPropertyJoins(PropertyJoins, JoinMask, 256, allJoins, QStringLiteral("D.REG_JOURNAL_ID"),
                                  QStringLiteral("D.OUTGOING_DOC_ID"));
}

void OutgoingDocumentsQuery::AppendClassifiedConditions(QString& sql, bool& where) const
{
    const TApplicationSettings& settings = GetApplicationSettings();
    // The quick filter's incoming number is looked for without regard to case, as one or several
    // words split by the delimiters from the settings.
    sql += AddSearchCondition(GetWhereOrAnd, where, QStringLiteral("D.INCOMING_DOC_NUM"), filter_.MainDocNumber,
                              TSqlCaseMode::Insensitive, TSqlWildcardMode::Global, TSqlTrimMode::Both,
                              TWordSplit::Words, settings.MultiSearchLeftDelimiter, settings.MultiSearchRightDelimiter,
                              TSplitFlag::Collapse | TSplitFlag::SkipEmpty);
}

void OutgoingDocumentsQuery::AppendOwnConditions(QString& sql, bool& where) const
{
    const TComplexOutDocFilter& e = filter_.ExtendedFilter;
    const TVariantLookUpData& correspondent = filter_.Correspondent;
    const bool sentDate = rz::lookups::DateSet(e.SentDate.StartTerm) || rz::lookups::DateSet(e.SentDate.StopTerm);
    // Opens the mailing-list subquery only when something restricts it. A sending type of 0 or 31
    // (all five bits) does not count as a restriction by itself. Returning here leaves both the
    // text and the where flag untouched for the conditions that follow.
    if (!((e.DocSendType != 0 && e.DocSendType != 31) || e.Correspondents.HasSelection() ||
          rz::lookups::LookUpSearches(correspondent) || sentDate))
        return;
    // All conditions go into a single EXISTS, so the correspondent, the way of sending and the
    // date must hold for the same mailing row, not for different rows of one document.
    sql += GetWhereOrAnd(where) +
           QStringLiteral("EXISTS(SELECT * FROM OUTGOING_MAILING_LIST_VIEW M WHERE M.OUTGOING_DOC_ID=D.OUTGOING_DOC_ID ");
    // The extended selection goes before the quick correspondent; of the latter, a chosen key is
    // compared exactly and, without a key, the typed name is searched.
    if (e.Correspondents.HasSelection())
        sql += QStringLiteral(" AND ") + e.Correspondents.BuildCondition(QStringLiteral("M.CORRESPONDENT_NAME"), true);
    else if (const auto key = rz::lookups::IntegerKey(correspondent))
        sql += QStringLiteral(" AND M.HIGHER_ORGANIZATION_ID=") + QString::number(*key);
    else
        sql += rz::lookups::NameSearch(QStringLiteral(" AND "), QStringLiteral("M.CORRESPONDENT_NAME"), rz::lookups::LookUpText(correspondent));
    // The bits are translated to the column's order first: a filter value of 2 is written as
    // BIN_AND(M.SENDING_TYPES,4)!=0.
    if (const int types = MailingListSendingTypes(e.DocSendType); types != 0)
        sql += QStringLiteral(" AND BIN_AND(M.SENDING_TYPES,") + QString::number(types) + QStringLiteral(")!=0");
    // Each way of sending has its own date column, so the term is tested five times, joined by OR
    // inside one pair of brackets. A row mailed within the term matches even if its fax date lies
    // outside it. The bits here are already the column's own and must not be translated.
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
    // The names are given here even when the text has left out the placeholder of an unset date.
    // One pair of sent dates serves all five tests of the mailing list. DOCORIGINALS becomes 1
    // only for the filter value 1, and 0 for the others.
    const TRegisterQueryParams params(findParam);
    const TOutgoingDocFilter& f = filter_;
    params.DateTime("REGSTARTDATE", f.DocRegTerm.StartTerm);
    params.DateTime("REGSTOPDATE", f.DocRegTerm.StopTerm);
    params.DateTime("SENTSTARTDATE", f.ExtendedFilter.SentDate.StartTerm);
    params.DateTime("SENTSTOPDATE", f.ExtendedFilter.SentDate.StopTerm);
    params.Integer("DOCORIGINALS", f.ExtendedFilter.DocOriginals == 1 ? 1 : 0);
}

TFreeNumberProcedures OutgoingDocumentsQuery::FreeNumberProcedures()
{
    return {QStringLiteral("SELECT * FROM WF$GETFREEOUTGOINGNUMBER(:JOURNAL,:YEAR,:HELD)"),
            QStringLiteral("EXECUTE PROCEDURE SYS$RESETFREECOMPLNUMBER(:JOURNAL,:YEAR,:NUM,NULL)")};
}

void OutgoingDocumentsQuery::ReadDocument(TIBQuery& query, TOutgoingDocData& d)
{
    TIBQuery* q = &query;
    // Columns that may be null go through this helper and a default: a missing incoming number
    // reads as an empty string, a missing incoming date or page number as 0.
    const auto valueOf = [q](const char* name) { return RowValue(*q, name); };
    d.Id = valueOf("OUTGOING_DOC_ID");
    d.OUTGOING_DOC_DATE = q->FieldByName(QStringLiteral("OUTGOING_DOC_DATE")).Value().ToDateTime();
    d.OUTGOING_DOC_NUM = q->FieldByName(QStringLiteral("OUTGOING_DOC_NUM")).Value().ToInt();
    ReadLookUps(query, "ADD_OUTGOING_DOC_CLASSIFY_ID", d.NOMENCLATURE_ID, d.DOC_TYPE_ID, d.ADD_OUTGOING_DOC_CLASSIFY_ID);
    d.INCOMING_DOC_NUM = VarToStrDef(valueOf("INCOMING_DOC_NUM"), QString());
    d.INCOMING_DOC_DATE = VarToDateTimeDef(valueOf("INCOMING_DOC_DATE"), 0);
    d.DOC_CONTENT = q->FieldByName(QStringLiteral("DOC_CONTENT")).Value().ToString();
    d.PAGES_COUNT = q->FieldByName(QStringLiteral("PAGES_COUNT")).Value().ToInt();
    d.DOC_ATTACHMENT = VarToStrDef(valueOf("DOC_ATTACHMENT"), QString());
    d.FILE_NUMBER = VarToStrDef(valueOf("FILE_NUMBER"), QString());
    d.VOLUME_NUMBER = VarToStrDef(valueOf("VOLUME_NUMBER"), QString());
    d.PAGE_NUMBER = VarToIntDef(valueOf("PAGE_NUMBER"), 0);
    d.VENALITY_INFO = q->FieldByName(QStringLiteral("VENALITY_INFO")).Value().ToBool() ? 1 : 0;
}

void OutgoingDocumentsQuery::SetDocumentParams(TIBQuery& q, const TOutgoingDocData& d)
{
    const auto param = [&q](const char* name) -> TParam& { return q.ParamByName(QString::fromLatin1(name)); };
    param("ID").SetValue(d.Id);
    param("DOCDATE").SetAsDate(d.OUTGOING_DOC_DATE);
    param("DOCNUM").SetAsInteger(d.OUTGOING_DOC_NUM);
    param("NOMENCLATUREID").SetValue(d.NOMENCLATURE_ID.Key);
    param("DOCTYPEID").SetValue(d.DOC_TYPE_ID.Key);
    param("ADDCLASSIFYID").SetValue(d.ADD_OUTGOING_DOC_CLASSIFY_ID.Key);
    // The incoming date is stored only together with a number: with an empty number both are
    // cleared to NULL, whatever date the record holds.
    if (d.INCOMING_DOC_NUM.isEmpty()) {
        param("INCOMENUM").Clear();
        param("INCOMEDATE").Clear();
    } else {
        param("INCOMENUM").SetValue(Variant(d.INCOMING_DOC_NUM));
        param("INCOMEDATE").SetAsDate(d.INCOMING_DOC_DATE);
    }
    param("CONTENT").SetValue(Variant(d.DOC_CONTENT));
    param("PAGES").SetAsInteger(d.PAGES_COUNT);
    param("ATTACHMENT").SetValue(StrToVariant(d.DOC_ATTACHMENT));
    param("FILENUM").SetValue(StrToVariant(d.FILE_NUMBER));
    param("VOLUMENUM").SetValue(StrToVariant(d.VOLUME_NUMBER));
    param("PAGENUM").SetValue(IdToVariant(d.PAGE_NUMBER));
    param("VENALITY").SetAsInteger(d.VENALITY_INFO ? 1 : 0);
}
