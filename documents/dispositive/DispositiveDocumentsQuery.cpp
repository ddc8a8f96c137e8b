/*
 * Supplies the general document list query with what is particular to dispositive documents:
 * names, filter parts, extra joins and conditions, and the statements that store a record. The
 * conditions are written from the filter, and SetQueryParams later takes the parameter values from
 * the same object, so the filter should not change between building a statement and filling it.
 * The static methods work without a filter and move one document between the card's record and a
 * query.
 */
#include "documents/dispositive/DispositiveDocumentsQuery.h"

#include "filters/Commonlocalfilters.h"
#include "filters/Localfilters.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/FreeNumberReservation.h"
#include "framework/foundation/Variantservice.h"
#include "lookups/RegisterSearchConditions.h"
#include "platform/IBParam.h"
#include "platform/IBQuery.h"
#include "properties/AddPropertyColumns.h"
#include "registers/RegisterQueryParams.h"
#include "shell/Documentrecords.h"

namespace {

// The values are matched to the structure's fields by position alone; two strings swapped by
// mistake would still compile.
const TDocumentListNames kDispositiveNames{"DISPOSITIVE_DOCUMENTS",
                                           "DISPOSITIVE_DOCUMENTS_VIEW",
                                           "DISPOSITIVE_DOC_ID",
                                           "DISPOSITIVE_DOC_NUM",
                                           "DISPOSITIVE_DOC_DATE",
                                           "ADD_DISP_DOC_CLASSIFY_ID",
                                           "WF$GETDISPDOCACCESSRIGHTS",
                                           "WF$GETFULLDISPOSITIVEDOCINFO",
                                           "DISP_SIGNATURES_LIST_VIEW",
                                           "DISPOSITIVE_MAILING_LIST_VIEW",
                                           "WF$GETDISPOSITIVEDOCEXECLIST",
                                           "NULL,D.DISPOSITIVE_DOC_ID",
                                           3,
                                           4};

} // namespace

// The filter is kept by reference and parts of it are passed by address, so it must outlive the
// query, and later changes to it are seen here. The four signature selections go in the order of
// the type codes 0 to 3: affirmation, executives, adjustment, control.
DispositiveDocumentsQuery::DispositiveDocumentsQuery(const TDispositiveDocFilter& filter)
    : TDocumentListQuery(kDispositiveNames,
                         {filter.DocNumber, filter.DocRegTerm, filter.DocContent, filter.Official, filter.SignType,
                          &filter.DocType, filter.ExtendedFilter.DocTypes, filter.ExtendedFilter.NomenclatureTypes,
                          filter.ExtendedFilter.AddClassifications, filter.ExtendedFilter.DocContent,
                          {&filter.ExtendedFilter.Affirmations, &filter.ExtendedFilter.Executives,
                           &filter.ExtendedFilter.Adjustments, &filter.ExtendedFilter.Control},
                          filter.ExtendedFilter.DocOriginals}),
      filter_(filter)
{
}

// Any kind other than kInsertDocument gives the update. Both statements use the same 13 parameter
// names, which lets SetDocumentParams fill either one; a field added to one must be added to the
// other and to that method. In the procedure call the order of the parameters matters as well.
QString DispositiveDocumentsQuery::RecordStatement(int kind) const
{
    if (kind == kInsertDocument)
        return QStringLiteral("EXECUTE PROCEDURE WF$INSDISPOSITIVEDOCUMENT(:ID,:JOURNALID,:DATE,:NUM,:NOMENCLATURE,"
                              ":TYPE,:CONTENT,:PAGES,:ATTACHMENT,:STARTDATE,:STOPDATE,:COPIES,:ADDCLASSIFY)");
    // Besides the card's values, the update sets IS_COMPLITE_RECORD to 1, which has no parameter
    // and so happens with every update made through this statement.
    return QStringLiteral("UPDATE DISPOSITIVE_DOCUMENTS SET REG_JOURNAL_ID=:JOURNALID,DISPOSITIVE_DOC_DATE=:DATE,"
                          "DISPOSITIVE_DOC_NUM=:NUM,NOMENCLATURE_ID=:NOMENCLATURE,") +
           QStringLiteral("DOC_TYPE_ID=:TYPE,DOC_CONTENT=:CONTENT,PAGES_COUNT=:PAGES,DOC_ATTACHMENT=:ATTACHMENT,"
                          "DOC_START_DATE=:STARTDATE,DOC_STOP_DATE=:STOPDATE,") +
           QStringLiteral("DISPOSITIVE_DOC_COPIES=:COPIES,ADD_DISP_DOC_CLASSIFY_ID=:ADDCLASSIFY,IS_COMPLITE_RECORD=1 "
                          "WHERE DISPOSITIVE_DOC_ID=:ID");
}

// Reads the public mask at the moment of the call. Its starting value 2 is bit 1 alone, those who
// prepared the document.
int DispositiveDocumentsQuery::ShownSignatureTypes() const { return SignatureTypes; }

// Bit 256 belongs to PropertyJoins[0] and bit 4096 to PropertyJoins[4], matching the tags of the
// AP columns. A JoinMask of 513, which is 1 + 512, therefore asks for AP2 only. The two D fields
// tie a property to the document and its journal.
QString DispositiveDocumentsQuery::OwnJoins(bool allJoins) const
{
    return MaskedAddPropertyJoins(PropertyJoins, JoinMask, 256, allJoins, QStringLiteral("D.REG_JOURNAL_ID"),
                                  QStringLiteral("D.DISPOSITIVE_DOC_ID"));
}

void DispositiveDocumentsQuery::AppendOwnConditions(QString& sql, bool& where) const
{
    const TDispositiveDocFilter& f = filter_;
    const TComplexDispDocFilter& e = f.ExtendedFilter;
    const int state = f.DocState & 7;
    // No state and all three states both mean no narrowing, so the condition is left out. For 5,
    // bits 0 and 2 give (D.DOC_STATE=0 OR D.DOC_STATE=2).
    if (state != 0 && state != 7) {
        QString states;
        for (int code = 0; code < 3; ++code)
            if (state & (1 << code))
                states += (states.isEmpty() ? QString() : QStringLiteral(" OR ")) + QStringLiteral("D.DOC_STATE=") +
                          QString::number(code);
        // The brackets are needed because AND binds tighter than OR: without them a neighbouring
        // condition would apply to just one of the states.
        sql += GetWhereOrAnd(where) + QLatin1Char('(') + states + QLatin1Char(')');
    }
    // EXISTS keeps a document with several matching addressees to a single row, where a join would
    // repeat it. The square brackets are not SQL for the server; they mark the field for
    // GetCondition. The where flag is passed on by reference, so this condition continues
    // correctly whether or not a state condition came before.
    sql += e.Addressee.GetCondition(GetWhereOrAnd, where,
                                    QStringLiteral("EXISTS(SELECT * FROM DISPOSITIVE_MAILING_LIST_VIEW L WHERE "
                                                   "L.DISPOSITIVE_DOC_ID=D.DISPOSITIVE_DOC_ID AND [L.EXECUTIVE_ID])"),
                                    false);
}

void DispositiveDocumentsQuery::SetQueryParams(const std::function<TParam*(const QString&)>& findParam) const
{
    const TRegisterQueryParams params(findParam);
    const TDispositiveDocFilter& f = filter_;
    params.Date("REGSTARTDATE", f.DocRegTerm.StartTerm);
    params.Date("REGSTOPDATE", f.DocRegTerm.StopTerm);
    // Only the filter value 1 is sent as 1; every other value becomes 0.
    params.Integer("DOCORIGINALS", f.ExtendedFilter.DocOriginals == 1 ? 1 : 0);
}

// The query must already hold the insert or the update text, since the parameters are looked up by
// name. The journal comes from RegJournalParams, which ReadDocument does not fill, so the caller
// has to see to it.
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
    // A zero stop date means a document without an end of validity, and it is stored as NULL;
    // otherwise day zero of the calendar would be saved as a real date. The cast looks at whole
    // days only. ReadDocument turns NULL back into 0, so the value survives a round trip.
    if (std::int64_t(d.DOC_START_STOP_DATE.StopTerm) == 0)
        param("STOPDATE").Clear();
    else
        param("STOPDATE").SetAsDate(d.DOC_START_STOP_DATE.StopTerm);
    param("COPIES").SetAsInteger(d.DISPOSITIVE_DOC_COPIES);
    param("ADDCLASSIFY").SetValue(d.ADD_DISP_DOC_CLASSIFY_ID.Key);
}

// Needs the query to stand on the document's row. NULL fields get defaults instead of failing:
// empty text, zero numbers and dates, but one page. CREATION_DATE is only read; neither record
// statement writes it.
void DispositiveDocumentsQuery::ReadDocument(TIBQuery& q, TDispositiveDocData& d)
{
    const auto value = [&q](const char* name) { return RowValue(q, name); };
    d.Id = value("DISPOSITIVE_DOC_ID");
    d.DISPOSITIVE_DOC_DATE = VarToDateTimeDef(value("DISPOSITIVE_DOC_DATE"), 0);
    d.DISPOSITIVE_DOC_NUM = VarToIntDef(value("DISPOSITIVE_DOC_NUM"), 0);
    ReadLookUps(q, "ADD_DISP_DOC_CLASSIFY_ID", d.NOMENCLATURE_ID, d.DOC_TYPE_ID, d.ADD_DISP_DOC_CLASSIFY_ID);
    d.DOC_CONTENT = VarToStrDef(value("DOC_CONTENT"), QString());
    d.PAGES_COUNT = VarToIntDef(value("PAGES_COUNT"), 1);
    d.DOC_ATTACHMENT = VarToStrDef(value("DOC_ATTACHMENT"), QString());
    d.DOC_START_STOP_DATE.StartTerm = VarToDateTimeDef(value("DOC_START_DATE"), 0);
    d.DOC_START_STOP_DATE.StopTerm = VarToDateTimeDef(value("DOC_STOP_DATE"), 0);
    d.DISPOSITIVE_DOC_COPIES = VarToIntDef(value("DISPOSITIVE_DOC_COPIES"), 0);
    d.CREATION_DATE = VarToDateTimeDef(value("CREATION_DATE"), 0);
}

// Both statements are keyed by journal and year, so a number is given back with the same pair it
// was taken for. The first is a SELECT because the free number comes back as a row; the second
// returns nothing.
TFreeNumberProcedures DispositiveDocumentsQuery::FreeNumberProcedures()
{
    return {QStringLiteral("SELECT * FROM WF$GETFREEDISPOSITIVENUMBER(:JOURNAL,:YEAR,:HELD)"),
            QStringLiteral("EXECUTE PROCEDURE SYS$RESETFREECOMPLNUMBER(:JOURNAL,:YEAR,:NUM,NULL)")};
}
