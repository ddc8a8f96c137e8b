/*
 * Supplies the SQL for an incoming document and the way it arrived, binds the card's values to it,
 * and turns a read row back into card data. A caller takes a statement from Text by its code and
 * passes the same code to SetParams, which chooses the values by it. Parameters are matched by
 * name and skipped when the statement lacks them, so insert and update share one binding list.
 * ReadDocument goes the other way and fills the later groups of fields only when the stored phase
 * reaches them. Nothing here opens a query or keeps state; running, locking and committing belong
 * to the caller.
 */
#include "documents/incoming/card/IncomingCardStatements.h"

#include "appeals/card/ComplaintCardStatements.h"
#include "framework/foundation/Variantservice.h"
#include "platform/IBQuery.h"
#include "shell/Documentrecords.h"

namespace IncomingCardStatements {

namespace {

// D comes first because its columns are the arguments of the other two procedures. LEFT JOIN with
// ON 1=1 keeps the document's row even when the rights or the journal yield none.
const QString kRead = QStringLiteral(
    "SELECT D.*,J.*,AR.* FROM WF$GETFULLINCOMINGDOCINFO(:ID) D LEFT JOIN WF$GETINCOMINGDOCACCESSRIGHTS(D.REG_JOURNAL_ID,"
    "D.INCOMING_DOC_ID,D.INCOMING_DOC_DATE,D.DOC_FILLING_PHASE,D.FIRST_OFFICIAL_ID,D.DOC_TYPE_ID,D.NOMENCLATURE_ID,"
    "D.OBTAIN_TYPE_ID) AR ON 1=1 LEFT JOIN SYS$GETREGJOURNALPARAMS(D.REG_JOURNAL_ID) J ON 1=1");
// The procedure takes its arguments by position while SetParams binds by name, so a swapped pair
// of names here would put values in the wrong arguments without any error from the binding.
const QString kInsert = QStringLiteral(
    "SELECT * FROM WF$INSINCOMINGDOCUMENT(:ID,:JOURNALID,:DATE,:NUM,:NOMENCLATUREID,:TYPEID,:ADDCLASSIFYID,"
    ":OBTAINTYPEID,:DIRECTTOID,:DIRECTTO,:CONTENT,:PAGES,:ATTACHMENT,:CONTROLTYPE,:VENALITY,:CREATIONDATE,1,:PHASE,"
    ":FIRSTOFFICIALID,:FIRSTOFFICIALDATE,:FIRSTOFFICIALCREATIONDATE,:DESIREDCONSIDERATIONDATE,:CONSIDERATIONCONTENT,"
    ":CLOSEDATE,:OUTGOINGDATE,:OUTGOINGNUM,:FILENUMBER,:VOLUMENUMBER,:PAGENUMBER)");
// Neither the journal nor the creation date is written, so both stay as they were inserted;
// SetParams offers them anyway and finds no parameter. Each save also sets IS_COMPLITE_RECORD to
// 1.
const QString kUpdate = QStringLiteral(
    "UPDATE INCOMING_DOCUMENTS SET INCOMING_DOC_DATE=:DATE,INCOMING_DOC_NUM=:NUM,NOMENCLATURE_ID=:NOMENCLATUREID,"
    "DOC_TYPE_ID=:TYPEID,ADD_INCOMING_DOC_CLASSIFY_ID=:ADDCLASSIFYID,OBTAIN_TYPE_ID=:OBTAINTYPEID,"
    "DIRECT_TO_ID=:DIRECTTOID,DIRECT_TO=:DIRECTTO,DOC_CONTENT=:CONTENT,PAGES_COUNT=:PAGES,DOC_ATTACHMENT=:ATTACHMENT,"
    "DOC_CONTROL_TYPE=:CONTROLTYPE,VENALITY_INFO=:VENALITY,DOC_FILLING_PHASE=:PHASE,FIRST_OFFICIAL_ID=:FIRSTOFFICIALID,"
    "FIRST_OFFICIAL_DATE=:FIRSTOFFICIALDATE,FIRST_OFFICIAL_CREATION_DATE=:FIRSTOFFICIALCREATIONDATE,"
    "DESIRED_CONSIDERATION_DATE=:DESIREDCONSIDERATIONDATE,CONSIDERATION_CONTENT=:CONSIDERATIONCONTENT,"
    "CLOSE_DATE=:CLOSEDATE,OUTGOING_DOC_DATE=:OUTGOINGDATE,OUTGOING_DOC_NUM=:OUTGOINGNUM,FILE_NUMBER=:FILENUMBER,"
    "VOLUME_NUMBER=:VOLUMENUMBER,PAGE_NUMBER=:PAGENUMBER,IS_COMPLITE_RECORD=1 WHERE INCOMING_DOC_ID=:ID");
// The first argument is a literal NULL, so the way's own Id, which SetParams offers as ID, has no
// parameter to go to.
const QString kInsertWayText = QStringLiteral(
    "SELECT * FROM COMPL$INSOBTAININGWAY(NULL,:DOCUMENTID,:DOCDATE,:DOCNUM,:CORRESPONDENTID,:CORRESPONDENTNAME,"
    ":ADDRESS,1,:ADDINFO)");
// DOCUMENTID is absent: an update changes the way's details but leaves it with its document.
const QString kUpdateWayText = QStringLiteral(
    "UPDATE OBTAINING_WAYS SET DOC_DATE=:DOCDATE,DOC_NUM=:DOCNUM,HIGHER_ORGANIZATION_ID=:CORRESPONDENTID,"
    "CORRESPONDENT_NAME=:CORRESPONDENTNAME,ADDRESS=:ADDRESS,ADD_OBTAIN_INFO=:ADDINFO,IS_PRINTED=1 WHERE "
    "OBTAIN_WAY_ID=:ID");

// A name the statement lacks is skipped silently, so the names must match the statement texts
// letter for letter.
void set(TIBQuery* q, const char* name, const Variant& value)
{
    if (TParam* p = q->FindParam(QString::fromLatin1(name)))
        p->SetValue(value);
}

// A term of a handbook record in days; units 1 keep it in hours.
double days(TIBQuery* q, const char* term, const char* units)
{
    const TField& t = q->FieldByName(QString::fromLatin1(term));
    const TField& u = q->FieldByName(QString::fromLatin1(units));
    const double value = t.IsNull() ? 0.0 : t.AsFloat();
    // A null term counts as 0 and null units count as days: a term of 36 with units 1 gives 1.5,
    // with null units it stays 36.
    return !u.IsNull() && u.AsInteger() == 1 ? value / 24.0 : value;
}

} // namespace

// The lock lasts until the transaction ends, so this has to run in the transaction that later
// writes the document.
QString LockText()
{
    return QStringLiteral("SELECT INCOMING_DOC_ID FROM INCOMING_DOCUMENTS WHERE INCOMING_DOC_ID=:ID WITH LOCK");
}

QString Text(std::int32_t code)
{
    switch (code) {
    case kReadDocument:
        return kRead;
    case kInsertDocument:
        return kInsert;
    case kUpdateDocument:
        return kUpdate;
    case kInsertWay:
        return kInsertWayText;
    case kUpdateWay:
        return kUpdateWayText;
    default:
        return QString();
    }
}

void SetParams(TIBQuery* q, std::int32_t code, const TIncomingDocData& d)
{
    // The way statements return early because ID means the way's Id here and the document's Id in
    // the statements below.
    if (code == kInsertWay || code == kUpdateWay) {
        const TObtainingWayData& w = d.OBTAIN_WAY_ID;
        set(q, "ID", w.Id);
        set(q, "DOCUMENTID", d.Id);
        set(q, "DOCDATE", DateTimeToVariant(w.CORR_DOC_DATE));
        set(q, "DOCNUM", StrToVariant(w.CORR_DOC_NUM));
        // The correspondent goes out either as a handbook key or as a typed name from value 1, not
        // as both: with a key set, the name is sent as null.
        const TVariantLookUpData& corr = w.CORR_ID;
        set(q, "CORRESPONDENTID", corr.Key);
        set(q, "CORRESPONDENTNAME", corr.Key.IsEmptyOrNull() ? corr.GetValue(1) : Variant::Null());
        set(q, "ADDRESS", StrToVariant(w.CORR_ADDRESS));
        set(q, "ADDINFO", StrToVariant(w.ADD_OBTAIN_INFO));
        return;
    }
    set(q, "ID", d.Id);
    // ID is the only parameter of the read statement.
    if (code == kReadDocument)
        return;
    set(q, "JOURNALID", d.RegJournalParams.Id);
    if (TParam* p = q->FindParam(QStringLiteral("DATE")))
        p->SetAsDateTime(d.INCOMING_DOC_DATE);
    set(q, "NUM", Variant(d.INCOMING_DOC_NUM));
    set(q, "NOMENCLATUREID", d.NOMENCLATURE_ID.Key);
    set(q, "TYPEID", d.DOC_TYPE_ID.Key);
    set(q, "ADDCLASSIFYID", d.ADD_INCOMING_DOC_CLASSIFY_ID.Key);
    set(q, "OBTAINTYPEID", d.OBTAIN_TYPE_ID.Key);
    set(q, "DIRECTTOID", d.DIRECT_TO_ID.Key);
    // Typed text is stored only without a handbook key and only if the journal does not require
    // addressees from the handbook; otherwise DIRECT_TO is sent as null.
    const bool typedAddressee = d.DIRECT_TO_ID.Key.IsEmptyOrNull() && !d.RegJournalParams.GetAddresseeByHandbook();
    set(q, "DIRECTTO", typedAddressee ? d.DIRECT_TO_ID.GetValue(0) : Variant::Null());
    set(q, "CONTENT", StrToVariant(d.DOC_CONTENT));
    set(q, "PAGES", Variant(d.PAGES_COUNT));
    set(q, "ATTACHMENT", StrToVariant(d.DOC_ATTACHMENT));
    set(q, "CONTROLTYPE", Variant(d.DOC_CONTROL_TYPE));
    set(q, "VENALITY", Variant(std::int32_t(d.VENALITY_INFO)));
    // Only the insert has this parameter, so the check is what lets an update pass.
    if (TParam* p = q->FindParam(QStringLiteral("CREATIONDATE")))
        p->SetAsDateTime(d.CREATION_DATE);
    set(q, "PHASE", Variant(d.DOC_FILLING_PHASE));
    set(q, "FIRSTOFFICIALID", d.FIRST_OFFICIAL_ID.Key);
    set(q, "FIRSTOFFICIALDATE", DateTimeToVariant(d.FIRST_OFFICIAL_DATE));
    set(q, "FIRSTOFFICIALCREATIONDATE", DateTimeToVariant(d.FIRST_OFFICIAL_CREATION_DATE));
    set(q, "DESIREDCONSIDERATIONDATE", DateTimeToVariant(d.DESIRED_CONSIDERATION_DATE));
    set(q, "CONSIDERATIONCONTENT", StrToVariant(d.CONSIDERATION_CONTENT));
    set(q, "CLOSEDATE", DateTimeToVariant(d.CLOSE_DATE));
    set(q, "OUTGOINGDATE", DateToVariant(d.OUTGOING_DOC_DATE));
    set(q, "OUTGOINGNUM", StrToVariant(d.OUTGOING_DOC_NUM));
    set(q, "FILENUMBER", StrToVariant(d.FILE_NUMBER));
    set(q, "VOLUMENUMBER", StrToVariant(d.VOLUME_NUMBER));
    set(q, "PAGENUMBER", IdToVariant(d.PAGE_NUMBER));
}

// The document's Id is not filled from the row, and fields skipped by the conditions below keep
// what d held before, so d is expected to arrive with its Id set and those fields blank.
void ReadDocument(TIBQuery* q, TIncomingDocData& d)
{
    auto field = [q](const char* name) -> TField& { return q->FieldByName(QString::fromLatin1(name)); };
    auto text = [&](const char* name) { return field(name).IsNull() ? QString() : field(name).AsString(); };
    auto date = [&](const char* name) { return field(name).IsNull() ? TDateTime(0) : field(name).AsDateTime(); };
    auto integer = [&](const char* name) { return field(name).IsNull() ? 0 : field(name).AsInteger(); };
    // Keys and handbook values keep their null, so IsEmptyOrNull can still tell an unset key; the
    // helpers above turn null into an empty text, a zero date or 0.
    auto value = [&](const char* name) { return field(name).AsVariant(); };

    d.INCOMING_DOC_DATE = date("INCOMING_DOC_DATE");
    d.INCOMING_DOC_NUM = integer("INCOMING_DOC_NUM");
    d.DOC_TYPE_ID.Key = value("DOC_TYPE_ID");
    d.DOC_TYPE_ID.SetValue(0, value("DOC_TYPE_CODE"));
    d.DOC_TYPE_ID.SetValue(1, value("DOC_TYPE_NAME"));
    d.DOC_TYPE_ID.SetValue(2, Variant(days(q, "DOC_TYPE_MAX_EXECUTE_TERM", "DOC_TYPE_EXECUTE_TERM_UNITS")));
    d.NOMENCLATURE_ID.Key = value("NOMENCLATURE_ID");
    d.NOMENCLATURE_ID.SetValue(0, value("NOMENCLATURE_CODE"));
    d.NOMENCLATURE_ID.SetValue(1, value("NOMENCLATURE_NAME"));
    d.NOMENCLATURE_ID.SetValue(2, Variant(days(q, "NOM_MAX_EXECUTE_TERM", "NOM_EXECUTE_TERM_UNITS")));
    d.OBTAIN_TYPE_ID.Key = value("OBTAIN_TYPE_ID");
    d.OBTAIN_TYPE_ID.SetValue(0, value("OBTAIN_TYPE_NAME"));
    TObtainingWayData& w = d.OBTAIN_WAY_ID;
    w.Id = value("OBTAIN_WAY_ID");
    if (!w.Id.IsEmptyOrNull()) {
        w.CORR_ID.Key = value("CORR_ID");
        // The name goes to value 1, the same place SetParams takes a typed correspondent from.
        w.CORR_ID.SetValue(1, value("CORR_NAME"));
        w.CORR_ID.SetValue(4, Variant(days(q, "CORR_MAX_EXECUTE_TERM", "CORR_EXECUTE_TERM_UNITS")));
        w.CORR_ADDRESS = text("CORR_ADDRESS");
        w.CORR_DOC_DATE = date("CORR_DOC_DATE");
        w.CORR_DOC_NUM = text("CORR_DOC_NUM");
        w.ADD_OBTAIN_INFO = text("ADD_OBTAIN_INFO");
    }
    d.DIRECT_TO_ID.Key = value("DIRECT_TO_ID");
    // Value 0 is also what SetParams writes back as the typed addressee.
    d.DIRECT_TO_ID.SetValue(0, value("DIRECT_TO"));
    d.DOC_CONTENT = text("DOC_CONTENT");
    d.PAGES_COUNT = integer("PAGES_COUNT");
    d.DOC_ATTACHMENT = text("DOC_ATTACHMENT");
    d.DOC_CONTROL_TYPE = integer("DOC_CONTROL_TYPE");
    d.VENALITY_INFO = integer("VENALITY_INFO") != 0 ? 1 : 0;
    d.ADD_INCOMING_DOC_CLASSIFY_ID.Key = value("ADD_INCOMING_DOC_CLASSIFY_ID");
    d.ADD_INCOMING_DOC_CLASSIFY_ID.SetValue(0, value("ADD_INCOMING_DOC_CLASSIFY_NAME"));
    d.DOC_FILLING_PHASE = integer("DOC_FILLING_PHASE");
    if (d.DOC_FILLING_PHASE > 0) {
        d.FIRST_OFFICIAL_ID.Key = value("FIRST_OFFICIAL_ID");
        d.FIRST_OFFICIAL_ID.SetValue(0, value("FIRST_OFFICIAL_NAME"));
        d.FIRST_OFFICIAL_DATE = date("FIRST_OFFICIAL_DATE");
        d.FIRST_OFFICIAL_CREATION_DATE = date("FIRST_OFFICIAL_CREATION_DATE");
        d.DESIRED_CONSIDERATION_DATE = date("DESIRED_CONSIDERATION_DATE");
        d.CONSIDERATION_CONTENT = text("CONSIDERATION_CONTENT");
    }
    // Phase 2 and above passes both conditions, phase 1 only the first, and phase 0 neither.
    if (d.DOC_FILLING_PHASE >= 2) {
        d.CLOSE_DATE = date("CLOSE_DATE");
        d.OUTGOING_DOC_DATE = date("OUTGOING_DOC_DATE");
        d.OUTGOING_DOC_NUM = text("OUTGOING_DOC_NUM");
        d.FILE_NUMBER = text("FILE_NUMBER");
        d.VOLUME_NUMBER = text("VOLUME_NUMBER");
        d.PAGE_NUMBER = integer("PAGE_NUMBER");
    }
    // The journal's columns are in this same row, joined as J in the read statement, so no second
    // query is needed.
    ComplaintCardStatements::ReadRegJournal(q, d.RegJournalParams);
}

} // namespace IncomingCardStatements
