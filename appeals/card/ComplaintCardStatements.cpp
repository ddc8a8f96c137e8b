/*
 * Builds the SQL for an appeal and its questions and moves values between query rows and the
 * card's records. Text turns a statement code into SQL, and SetParams binds the appeal's values
 * for the same code, so a parameter renamed in one has to be renamed in the other. Functions that
 * take a key run their own statement, while the others read the row the caller has opened. Missing
 * numbers, dates and texts arrive as 0 or empty. Nothing is kept between calls except what sits in
 * the caller's query and records.
 */
#include "appeals/card/ComplaintCardStatements.h"

#include "framework/foundation/Variantservice.h"
#include "platform/IBQuery.h"
#include "shell/Appealrecords.h"
#include "shell/ApplicationSettings.h"

namespace ComplaintCardStatements {

namespace {

// The questions with their states (the stages, terms and overdue marks the list shows).
const QString kQuestionsFrom = QStringLiteral(
    " FROM COMPLAINT_QUESTIONS_VIEW Q LEFT JOIN COMPL$GETCOMPLQUESTIONSTATES(Q.COMPL_QUESTION_ID,"
    "Q.COMPL_QUESTION_FILLING_PHASE,Q.FIRST_OFFICIAL_DATE,Q.DESIRED_CONSIDERATION_DATE,Q.MAIN_CLOSE_DATE,"
    "Q.AC_CLOSE_DATE) S ON 1=1");
// Kept apart from the FROM part because the joins of the property columns have to stand between
// FROM and WHERE. The alias Q belongs to kQuestionsFrom, whose LEFT JOIN on 1=1 keeps a question
// in the result even when the state procedure returns no row for it.
const QString kQuestionsOfAppeal = QStringLiteral(" WHERE Q.COMPLAINT_ID=:ID");

// A look-up without a choice is stored as NULL, whatever its Key still holds. SetParams and
// WriteComplQuestion both pass optional handbook references through here.
Variant keyOrNull(const TLookUpEditData& data)
{
    return data.HasValue() ? data.Key : Variant::Null();
}

} // namespace

std::int32_t YearOf(TDateTime value)
{
    int year = 0, month = 0, day = 0;
    DecodeDate(value, year, month, day);
    return year;
}

// The caller's fields, joins and order clause are pasted into the SQL as they are, so they have to
// be ready SQL fragments that use the aliases Q and S. Values do not belong in them, since those
// go in as parameters.
QString Text(std::int32_t code, const QString& fields, bool ordered, const QString& orderClause, const QString& joins)
{
    switch (code) {
    case kQuestions: {
        QString text = QStringLiteral("SELECT ") + (fields.isEmpty() ? QStringLiteral("Q.*") : fields) + kQuestionsFrom + joins +
                       kQuestionsOfAppeal;
        if (ordered) {
            const QString& order = orderClause;
            // A clause from the caller has to bring its own ORDER BY words, because only a space
            // is put before it. An empty one falls back to the question number.
            text += order.isEmpty() ? QStringLiteral(" ORDER BY Q.COMPL_QUESTION_NUM") : QStringLiteral(" ") + order;
        }
        return text;
    }
    case kQuestionRow:
        // Unlike the list above, there is no fallback to Q.* here, so the caller has to name the
        // fields. The row is found by appeal and question together, so a question of another
        // appeal gives an empty result.
        return QStringLiteral("SELECT ") + fields + kQuestionsFrom + joins + kQuestionsOfAppeal +
               QStringLiteral(" AND Q.COMPL_QUESTION_ID=:QID");
    case kReadQuestion:
        return QStringLiteral("SELECT * FROM COMPL$GETFULLCOMPLQUESTIONINFO(:ID)");
    case kUpdateQuestion:
        // The columns of the main control carry no MAIN_ prefix here, although the reading
        // procedure returns them with it. WriteComplQuestion sets the parameters one by one, so a
        // parameter added here needs its line there. The statement also marks the record as
        // complete.
        return QStringLiteral(
            "UPDATE COMPLAINT_QUESTIONS SET COMPL_QUESTION_FILLING_PHASE=:FILLINGPHASE,QUESTION_ID=:QUESTIONID,"
            "COMPL_QUESTION_CONTENT=:COMPLQUESTIONCONTENT,ADD_CQ_CLASSIFY_ID=:ADDCQCLASSIFYID,REPEATEDLY=:REPEATEDLY,"
            "FIRST_COMPLAINT_ID=:FIRSTCOMPLAINTID,SELF_CONTROL=:SELFCONTROL,FIRST_OFFICIAL_ID=:FIRSTOFFICIALID,"
            "FIRST_OFFICIAL_DATE=:FIRSTOFFICIALDATE,FIRST_OFFICIAL_CREATION_DATE=:FIRSTOFFICIALCREATIONDATE,"
            "DESIRED_CONSIDERATION_DATE=:DESIREDCONSIDERATIONDATE,MAIN_CLOSE_DATE=:MAINCLOSEDATE,"
            "COMPL_CONTROL_TYPE_ID=:COMPLCONTROLTYPEID,VALIDITY=:VALIDITY,"
            "CONSIDERATION_RESULT_ID=:CONSIDERATIONRESULTID,CONSIDERATION_CONTENT=:CONSIDERATIONCONTENT,"
            "DIRECTLY_BY_PERSONAL_RECEPTION=:DIRECTLY,HIGH_ORG_SEND_DATE=:HIGHORGSENDDATE,"
            "AC_CLOSE_DATE=:ACCLOSEDATE,AC_HIGH_ORG_SEND_DATE=:ACHIGHORGSENDDATE,"
            "AC_COMPL_CONTROL_TYPE_ID=:ACCOMPLCONTROLTYPEID,AC_VALIDITY=:ACVALIDITY,"
            "AC_CONSIDERATION_RESULT_ID=:ACCONSIDERATIONRESULTID,AC_CONSIDERATION_CONTENT=:ACCONSIDERATIONCONTENT,"
            "IS_COMPLITE_RECORD=1 WHERE COMPL_QUESTION_ID=:ID");
    case kDeleteQuestion:
        return QStringLiteral("DELETE FROM COMPLAINT_QUESTIONS WHERE COMPL_QUESTION_ID=:ID");
    case kDuplicateQuestion:
        return QStringLiteral("SELECT * FROM COMPL$COMPLQUESTIONDUPLICATE(:COMPLQUESTIONID,0)");
    case kReadAppeal:
        // One row serves two readers: ReadComplaint takes the appeal's columns and ReadRegJournal
        // the RJ_ columns of J. The rights and the journal are worked out from columns of C, and
        // the LEFT JOINs keep the appeal's row when either procedure returns nothing. CTS is the
        // server's time in whole seconds.
        return QStringLiteral(
            "SELECT CURRENT_TIMESTAMP(0) AS CTS, C.*,AR.*,J.* FROM COMPL$GETFULLCOMPLAINTINFO(:ID) C LEFT JOIN "
            "COMPL$GETCOMPLAINTACCESSRIGHTS(C.REG_JOURNAL_ID,C.COMPLAINT_ID,C.COMPLAINT_DATE,C.OBTAIN_TYPE_ID,"
            "C.FIRST_OFFICIAL_ID) AR ON 1=1 LEFT JOIN SYS$GETREGJOURNALPARAMS(C.REG_JOURNAL_ID) J ON 1=1");
    case kInsertAppeal:
        return QStringLiteral(
            "SELECT * FROM COMPL$INSCOMPLAINT(:ID,:JOURNALID,:DATE,:NUM,:TALLY,:KIND,:TYPE,:DECLARANTCOUNT,:MODE,"
            ":FIRSTOFFICIALID,:OBTAINTYPEID,:NAME,:SEX,:CATEGORYID,:SOCIALSTATUSID,:ADMINUNITID,:ADDRESS,:ADDRESSID,"
            ":TELEPHONE,:HIGHCONTROL,:ADDRECEIVEINFO,:ADDCOMPLCLASSIFYID,:QUESTIONSBYCARD,:AFFAIRPAGESCOUNT,"
            ":COMPLSTORAGETERM,:NOTE,:CREATIONDATE)");
    case kUpdateAppeal:
        // The journal and the creation date are not among the columns here, so an update leaves
        // both as the insertion set them. SetParams still offers the two values and they are
        // passed over.
        return QStringLiteral(
            "UPDATE RORADOZURO SET COMPLAINT_DATE=:DATE,COMPLAINT_NUM=:NUM,COMPLAINT_TALLY_NUM=:TALLY,"
            "COMPLAINT_KIND=:KIND,COMPLAINT_TYPE=:TYPE,DECLARANT_COUNT=:DECLARANTCOUNT,"
            "COMPLAINT_MODE=:MODE,CITIZEN_PICKUP_ID=:FIRSTOFFICIALID,DECLARANT_NAME=:NAME,DECLARANT_SEX=:SEX,"
            "DECLARANT_SOCIAL_STATUS_ID=:SOCIALSTATUSID,DECLARANT_CATEGORY_ID=:CATEGORYID,"
            "ADMIN_UNIT_ID=:ADMINUNITID,ADDRESS=:ADDRESS,ADDRESS_ID=:ADDRESSID,TELEPHONE=:TELEPHONE,"
            "HIGH_CONTROL=:HIGHCONTROL,ADD_RECEIVE_INFO=:ADDRECEIVEINFO,OBTAIN_TYPE_ID=:OBTAINTYPEID,"
            "ADD_COMPL_CLASSIFY_ID=:ADDCOMPLCLASSIFYID,QUESTIONS_BY_CARD=:QUESTIONSBYCARD,"
            "AFFAIR_PAGES_COUNT=:AFFAIRPAGESCOUNT,COMPL_STORAGE_TERM=:COMPLSTORAGETERM,COMPLAINT_NOTE=:NOTE,"
            "IS_COMPLITE_RECORD=1 WHERE COMPLAINT_ID=:ID");
    default:
        return QString();
    }
}


// Parameters are looked up by name and those the statement lacks are skipped, which lets the
// insertion and the update share one list of values. The price is that a misspelt name goes
// unnoticed: the parameter just stays unset. The statement text must already be in the query.
void SetParams(TIBQuery* query, std::int32_t code, const TComplaintData& c, const Variant& value1)
{
    // An appeal that has no key yet is passed as NULL, so a question list opened for it matches no
    // row, as a comparison with NULL is not true in SQL.
    const Variant id = c.HasId() ? c.Id : Variant::Null();
    auto set = [query](const char* name, const Variant& value) {
        if (TParam* p = query->FindParam(QString::fromLatin1(name)))
            p->SetValue(value);
    };
    switch (code) {
    case kQuestions:
        set("ID", id);
        return;
    case kQuestionRow:
        set("ID", id);
        set("QID", value1);
        return;
    case kReadAppeal:
        set("ID", id);
        return;
    case kInsertAppeal:
    case kUpdateAppeal:
        break;
    default:
        // The codes for reading, updating, deleting and duplicating a question get nothing bound
        // here. ReadComplQuestion and WriteComplQuestion set their own parameters, and whoever
        // runs the other two has to do the same.
        return;
    }
    // Used for the pages of the affair and the storage term, where 0 stands for not entered.
    // ReadComplaint turns the NULL back into 0, so an empty entry survives a save and a reload.
    auto nullIfZero = [](std::int32_t value) { return value == 0 ? Variant::Null() : Variant(value); };
    set("ID", id);
    set("JOURNALID", c.RegJournalParams.Id);
    if (TParam* p = query->FindParam(QStringLiteral("DATE")))
        p->SetAsDateTime(c.COMPLAINT_DATE);
    set("NUM", Variant(c.COMPLAINT_NUM));
    set("TALLY", Variant(c.COMPLAINT_TALLY_NUM));
    set("KIND", Variant(c.COMPLAINT_KIND));
    set("TYPE", Variant(c.COMPLAINT_TYPE));
    set("DECLARANTCOUNT", Variant(c.DECLARANT_COUNT));
    set("MODE", Variant(c.COMPLAINT_MODE));
    set("FIRSTOFFICIALID", keyOrNull(c.FIRST_OFFICIAL_ID));
    set("OBTAINTYPEID", keyOrNull(c.OBTAIN_TYPE_ID));
    set("NAME", Variant(c.DECLARANT_NAME));
    set("SEX", Variant(c.DECLARANT_SEX));
    set("CATEGORYID", keyOrNull(c.DECLARANT_CATEGORY_ID));
    set("SOCIALSTATUSID", keyOrNull(c.DECLARANT_SOCIAL_STATUS_ID));
    set("ADMINUNITID", keyOrNull(c.ADMIN_UNIT_ID));
    set("ADDRESS", Variant(c.ADDRESS));
    set("ADDRESSID", keyOrNull(c.ADDRESS_ID));
    set("TELEPHONE", StrToVariant(c.TELEPHONE));
    set("HIGHCONTROL", Variant(c.HIGH_CONTROL ? 1 : 0));
    set("ADDRECEIVEINFO", StrToVariant(c.ADD_RECEIVE_INFO));
    set("ADDCOMPLCLASSIFYID", keyOrNull(c.ADD_COMPL_CLASSIFY_ID));
    set("QUESTIONSBYCARD", Variant(c.QUESTIONS_BY_CARD));
    set("AFFAIRPAGESCOUNT", nullIfZero(c.AFFAIR_PAGES_COUNT));
    set("COMPLSTORAGETERM", nullIfZero(c.COMPL_STORAGE_TERM));
    set("NOTE", StrToVariant(c.COMPLAINT_NOTE));
    set("CREATIONDATE", DateTimeToVariant(c.CREATION_DATE));
}


// Copies the current row and neither opens, moves nor closes the query, so the caller must have it
// on a row. The journal's parameters are not filled here; ReadRegJournal does that from the same
// row.
void ReadComplaint(TIBQuery* q, TComplaintData& c, bool existing)
{
    auto field = [q](const char* name) -> TField& { return q->FieldByName(QString::fromLatin1(name)); };
    auto integer = [&](const char* name) { return field(name).IsNull() ? 0 : field(name).AsInteger(); };
    auto text = [&](const char* name) { return field(name).IsNull() ? QString() : field(name).AsString(); };
    auto date = [&](const char* name) { return field(name).IsNull() ? TDateTime(0) : field(name).AsDateTime(); };
    // The look-up is cleared first, so a slot that is not listed cannot keep a text from an
    // earlier record. The number in each pair is the slot to fill, and it differs between
    // handbooks: slot 2 of the way of coming in holds COMPLAINT_KINDS, which CheckMainPage later
    // tests as a bit mask.
    auto lookUp = [&](TVariantLookUpData& data, const char* key, std::initializer_list<std::pair<int, const char*>> values) {
        data.Clear(false);
        data.Key = field(key).AsVariant();
        for (const auto& [index, name] : values)
            data.SetValue(index, field(name).AsVariant());
    };
    c.CREATION_DATE = date("CREATION_DATE");
    c.COMPLAINT_DATE = date("COMPLAINT_DATE");
    c.COMPLAINT_NUM = integer("COMPLAINT_NUM");
    if (existing || GetApplicationSettings().EditorsSettings.ComplaintEditor.CalculateTallyNum)
        c.COMPLAINT_TALLY_NUM = integer("COMPLAINT_TALLY_NUM");
    else
        c.COMPLAINT_TALLY_NUM = 0;
    c.COMPLAINT_KIND = integer("COMPLAINT_KIND");
    c.COMPLAINT_TYPE = integer("COMPLAINT_TYPE");
    c.DECLARANT_COUNT = integer("DECLARANT_COUNT");
    c.COMPLAINT_MODE = integer("COMPLAINT_MODE");
    lookUp(c.OBTAIN_TYPE_ID, "OBTAIN_TYPE_ID", {{1, "OBTAIN_TYPE_NAME"}, {2, "COMPLAINT_KINDS"}});
    lookUp(c.FIRST_OFFICIAL_ID, "FIRST_OFFICIAL_ID", {{0, "FIRST_OFFICIAL_NAME"}, {2, "WHAT_CONSIDER"}});
    c.DECLARANT_NAME = text("DECLARANT_NAME");
    c.DECLARANT_SEX = integer("DECLARANT_SEX");
    lookUp(c.DECLARANT_CATEGORY_ID, "DECLARANT_CATEGORY_ID", {{1, "DECLARANT_CATEGORY_FULL_NAME"}});
    lookUp(c.DECLARANT_SOCIAL_STATUS_ID, "DECLARANT_SOCIAL_STATUS_ID", {{0, "DECLARANT_SOCIAL_STATUS_NAME"}});
    lookUp(c.ADMIN_UNIT_ID, "ADMIN_UNIT_ID", {{0, "ADMIN_UNIT_NAME"}});
    c.ADDRESS = text("ADDRESS");
    // Cleared before the test, so an appeal without a base address does not keep the address or
    // unit of the one read before. The unit stored with the address is what CheckMainPage compares
    // with the appeal's own unit.
    c.ADDRESS_ID.Clear(false);
    if (!field("ADDRESS_ID").IsNull()) {
        c.ADDRESS_ID.Key = field("ADDRESS_ID").AsVariant();
        c.ADDRESS_ID.Text = text("BASE_ADDRESS");
        c.ADDRESS_ID.AdminUnit.Key = field("BASE_ADMIN_UNIT_ID").AsVariant();
        c.ADDRESS_ID.AdminUnit.Text = text("BASE_ADMIN_UNIT_NAME");
    }
    c.TELEPHONE = text("TELEPHONE");
    c.SetHigherOrgCount(integer("HIGHER_ORG_COUNT"));
    c.SetHighControl(std::uint8_t(integer("HIGH_CONTROL") != 0));
    c.CORR_DOC_NAME = text("CORR_DOC_NAME");
    // The correspondent's term in days, a term in hours as its fraction of days.
    c.CORR_MAX_EXECUTE_TERM = integer("CORR_MAX_EXECUTE_TERM");
    // Unit 1 means hours: a term of 36 with unit 1 becomes 1.5 days, while 36 with another unit
    // stays 36. The divisor has to be a floating-point number to keep the fraction.
    if (integer("CORR_EXECUTE_TERM_UNITS") == 1)
        c.CORR_MAX_EXECUTE_TERM /= 24.0;
    c.CORR_FIRST_REG_DATE = date("CORR_FIRST_REG_DATE");
    c.CORR_LAST_REG_DATE = date("CORR_LAST_REG_DATE");
    c.ADD_RECEIVE_INFO = text("ADD_RECEIVE_INFO");
    c.IS_COMPLITE_RECORD = std::uint8_t(integer("IS_COMPLITE_RECORD") != 0);
    c.ADD_COMPL_CLASSIFY_ID.Clear(false);
    if (!field("ADD_COMPL_CLASSIFY_ID").IsNull())
        lookUp(c.ADD_COMPL_CLASSIFY_ID, "ADD_COMPL_CLASSIFY_ID", {{0, "ADD_COMPL_CLASSIFY_NAME"}});
    c.QUESTIONS_BY_CARD = integer("QUESTIONS_BY_CARD");
    c.AFFAIR_PAGES_COUNT = integer("AFFAIR_PAGES_COUNT");
    c.COMPL_STORAGE_TERM = integer("COMPL_STORAGE_TERM");
    c.COMPLAINT_NOTE = text("COMPLAINT_NOTE");
}


// Needs a row with the RJ_ columns, such as those of SYS$GETREGJOURNALPARAMS. A missing date
// becomes 0, which the date checks of the card take as no limit, and missing numbers and bit sets
// become 0 as well.
void ReadRegJournal(TIBQuery* q, TRegJournalWorkParams& journal)
{
    auto field = [q](const char* name) -> TField& { return q->FieldByName(QString::fromLatin1(name)); };
    auto integer = [&](const char* name) { return field(name).IsNull() ? 0 : field(name).AsInteger(); };
    auto date = [&](const char* name) { return field(name).IsNull() ? TDateTime(0) : field(name).AsDateTime(); };
    // The values are matched to Init by position alone. The five restrictions share one type, so
    // swapping two of them would still compile and would apply the limit of one date to another.
    journal.Init(
        field("RJ_ID").AsVariant(), field("RJ_NAME").IsNull() ? QString() : field("RJ_NAME").AsString(),
        integer("RJ_TYPE"), field("RJ_USER_ACCESS_PARAMS_ID").AsVariant(), std::uint32_t(integer("RJ_MAIN_BIT_PARAMS")),
        std::uint32_t(integer("RJ_MAIN_ACCESS_RIGHTS")), date("RJ_DOC_VIEW_START_DATE"), date("RJ_DOC_VIEW_STOP_DATE"),
        TDateRestriction(std::uint32_t(integer("RJ_REGISTER_DATE_RESTRICTION"))),
        TDateRestriction(std::uint32_t(integer("RJ_TO_EXECUTE_DATE_RESTRICTION"))),
        TDateRestriction(std::uint32_t(integer("RJ_TASK_DATE_RESTRICTION"))),
        TDateRestriction(std::uint32_t(integer("RJ_TASK_STAGE_DATE_RESTRICTION"))),
        TDateRestriction(std::uint32_t(integer("RJ_CLOSE_DATE_RESTRICTION"))), std::uint32_t(integer("RJ_TERM_LIMITS")));
}

bool ReadNewDocumentJournal(TIBQuery* q, const Variant& journalId, TRegJournalWorkParams& journal,
                            TDateTime& serverTime)
{
    // Set before the rights are known, so the journal carries this key even when the function
    // returns false. The other parameters are filled in only on success.
    journal.Id = journalId;
    q->Close();
    q->SetSQLText(QStringLiteral("SELECT CURRENT_TIMESTAMP(0) AS CTS,J.* FROM SYS$GETREGJOURNALPARAMS(:ID) J"));
    q->ParamByName(QStringLiteral("ID")).SetValue(journalId);
    q->Open();
    const TField& rights = q->FieldByName(QStringLiteral("RJ_MAIN_ACCESS_RIGHTS"));
    // Bit 2 of the main access rights is the right to register. Rights of 6 (4+2) pass, rights of
    // 5 (4+1) do not, and a missing journal or empty rights count as a refusal.
    if (q->IsEmpty() || rights.IsNull() || !(std::uint32_t(rights.AsInteger()) & 2u)) {
        q->Close();
        return false;
    }
    serverTime = q->FieldByName(QStringLiteral("CTS")).AsDateTime();
    ReadRegJournal(q, journal);
    // The query stays open on its row here, unlike on refusal, so closing it is left to the
    // caller.
    return true;
}

// Replaces whatever the query had open, so the caller cannot share it with a list still being
// read. When no row comes back the question is left exactly as it was passed in, and no result
// tells the caller so.
void ReadComplQuestion(TIBQuery* q, const Variant& key, TComplQuestionData& question)
{
    q->Close();
    q->SetSQLText(Text(kReadQuestion));
    q->ParamByName(QStringLiteral("ID")).SetValue(key);
    q->Open();
    if (q->IsEmpty()) {
        q->Close();
        return;
    }
    const auto value = [q](const char* name) { return q->FieldByName(QLatin1String(name)).AsVariant(); };
    const auto text = [q](const char* name) {
        const TField& f = q->FieldByName(QLatin1String(name));
        return f.IsNull() ? QString() : f.AsString();
    };
    const auto date = [q](const char* name) -> TDateTime {
        const TField& f = q->FieldByName(QLatin1String(name));
        return f.IsNull() ? 0 : f.AsDateTime();
    };
    const auto integer = [q](const char* name) {
        const TField& f = q->FieldByName(QLatin1String(name));
        return f.IsNull() ? 0 : f.AsInteger();
    };
    // Only the key and slot 0 are replaced. Other slots of the target keep what they held, unlike
    // in ReadComplaint, where the look-up is cleared first.
    const auto lookUp = [&](TVariantLookUpData& target, const char* id, const char* name) {
        target.Key = value(id);
        target.SetValue(0, Variant(text(name)));
    };
    question.Id = value("COMPL_QUESTION_ID");
    question.COMPL_QUESTION_FILLING_PHASE = integer("COMPL_QUESTION_FILLING_PHASE");
    question.QUESTION_ID.Key = value("QUESTION_ID");
    question.QUESTION_ID.SetValue(0, Variant(text("QUESTION_CODE")));
    question.QUESTION_ID.SetValue(1, Variant(text("QUESTION_CONTENT")));
    // Terms in hours reach the question card in days.
    const double term = integer("MAX_EXECUTE_TERM");
    // Slots of the question look-up are 0 for the code, 1 for the content and 2 for the term. A
    // term of 12 with unit 1 is kept as 0.5, and 12 with another unit as 12.
    question.QUESTION_ID.SetValue(2, Variant(integer("EXECUTE_TERM_UNITS") == 1 ? term / 24.0 : term));
    question.COMPL_QUESTION_CONTENT = text("COMPL_QUESTION_CONTENT");
    question.REPEATEDLY = integer("REPEATEDLY");
    lookUp(question.FIRST_COMPLAINT_ID, "FIRST_COMPLAINT_ID", "FIRST_COMPLAINT_INDEX");
    question.SetSelfControl(std::uint8_t(integer("SELF_CONTROL")));
    lookUp(question.ADD_CQ_CLASSIFY_ID, "ADD_CQ_CLASSIFY_ID", "ADD_CQ_CLASSIFY_NAME");
    lookUp(question.FIRST_OFFICIAL_ID, "FIRST_OFFICIAL_ID", "FIRST_OFFICIAL_NAME");
    question.FIRST_OFFICIAL_DATE = date("FIRST_OFFICIAL_DATE");
    question.FIRST_OFFICIAL_CREATION_DATE = date("FIRST_OFFICIAL_CREATION_DATE");
    question.DESIRED_CONSIDERATION_DATE = date("DESIRED_CONSIDERATION_DATE");
    question.MAIN_CLOSE_DATE = date("MAIN_CLOSE_DATE");
    question.MAIN_HIGH_ORG_SEND_DATE = date("MAIN_HIGH_ORG_SEND_DATE");
    lookUp(question.MAIN_COMPL_CONTROL_TYPE_ID, "MAIN_COMPL_CONTROL_TYPE_ID", "MAIN_COMPL_CONTROL_TYPE_NAME");
    question.MAIN_VALIDITY = std::uint8_t(integer("MAIN_VALIDITY") != 0);
    lookUp(question.MAIN_CONSIDERATION_RESULT_ID, "MAIN_CONSIDERATION_RESULT_ID", "MAIN_CONSIDERATION_RESULT_NAME");
    question.SetDirectlyByPersonalReception(std::uint8_t(integer("DIRECTLY_BY_PERSONAL_RECEPTION")));
    question.MAIN_CONSIDERATION_CONTENT = text("MAIN_CONSIDERATION_CONTENT");
    question.AC_CLOSE_DATE = date("AC_CLOSE_DATE");
    question.AC_HIGH_ORG_SEND_DATE = date("AC_HIGH_ORG_SEND_DATE");
    lookUp(question.AC_COMPL_CONTROL_TYPE_ID, "AC_COMPL_CONTROL_TYPE_ID", "AC_COMPL_CONTROL_TYPE_NAME");
    // An empty AC_VALIDITY leaves the value the record already has, whereas an empty MAIN_VALIDITY
    // is read as 0.
    if (!q->FieldByName(QStringLiteral("AC_VALIDITY")).IsNull())
        question.AC_VALIDITY = std::uint8_t(integer("AC_VALIDITY") != 0);
    lookUp(question.AC_CONSIDERATION_RESULT_ID, "AC_CONSIDERATION_RESULT_ID", "AC_CONSIDERATION_RESULT_NAME");
    question.AC_CONSIDERATION_CONTENT = text("AC_CONSIDERATION_CONTENT");
    q->Close();
}


// Writes the whole row from the record, so the question should have been read in full first: a
// field left at its default overwrites the stored value. The names set below have to match the
// parameters of kUpdateQuestion.
void WriteComplQuestion(TIBQuery* q, const TComplQuestionData& question)
{
    q->Close();
    q->SetSQLText(Text(kUpdateQuestion));
    const auto set = [q](const char* name, const Variant& value) { q->ParamByName(QLatin1String(name)).SetValue(value); };
    const auto setDate = [q](const char* name, TDateTime value) {
        q->ParamByName(QLatin1String(name)).SetAsDateTimeOrNull(value);
    };
    const auto textOrNull = [](const QString& text) { return text.isEmpty() ? Variant::Null() : Variant(text); };
    // The phase decides which control types and results are stored: from 2 on those of the main
    // control, at 4 also those of the AC_ fields. In phase 3 the main result is written and the
    // AC_ one becomes NULL; in phase 1 both become NULL. Dates, validity and contents are written
    // whatever the phase.
    const int phase = question.COMPL_QUESTION_FILLING_PHASE;
    // Results belong to a closed control only: below its phase they are written empty.
    const auto closedOnly = [](const TVariantLookUpData& lookUp, bool closed) {
        return closed && !lookUp.Key.IsEmptyOrNull() ? lookUp.Key : Variant::Null();
    };
    set("ID", question.Id);
    set("FILLINGPHASE", Variant(phase));
    set("QUESTIONID", keyOrNull(question.QUESTION_ID));
    set("COMPLQUESTIONCONTENT", Variant(question.COMPL_QUESTION_CONTENT));
    set("ADDCQCLASSIFYID", keyOrNull(question.ADD_CQ_CLASSIFY_ID));
    set("REPEATEDLY", Variant(question.REPEATEDLY));
    set("FIRSTCOMPLAINTID", keyOrNull(question.FIRST_COMPLAINT_ID));
    set("SELFCONTROL", Variant(int(question.SELF_CONTROL)));
    set("FIRSTOFFICIALID", keyOrNull(question.FIRST_OFFICIAL_ID));
    setDate("FIRSTOFFICIALDATE", question.FIRST_OFFICIAL_DATE);
    setDate("FIRSTOFFICIALCREATIONDATE", question.FIRST_OFFICIAL_CREATION_DATE);
    setDate("DESIREDCONSIDERATIONDATE", question.DESIRED_CONSIDERATION_DATE);
    setDate("MAINCLOSEDATE", question.MAIN_CLOSE_DATE);
    set("COMPLCONTROLTYPEID", closedOnly(question.MAIN_COMPL_CONTROL_TYPE_ID, phase >= 2));
    set("VALIDITY", Variant(int(question.MAIN_VALIDITY)));
    set("CONSIDERATIONRESULTID", closedOnly(question.MAIN_CONSIDERATION_RESULT_ID, phase >= 2));
    set("CONSIDERATIONCONTENT", textOrNull(question.MAIN_CONSIDERATION_CONTENT));
    set("DIRECTLY", Variant(int(question.DIRECTLY_BY_PERSONAL_RECEPTION)));
    setDate("HIGHORGSENDDATE", question.MAIN_HIGH_ORG_SEND_DATE);
    setDate("ACCLOSEDATE", question.AC_CLOSE_DATE);
    setDate("ACHIGHORGSENDDATE", question.AC_HIGH_ORG_SEND_DATE);
    set("ACCOMPLCONTROLTYPEID", closedOnly(question.AC_COMPL_CONTROL_TYPE_ID, phase == 4));
    set("ACVALIDITY", Variant(int(question.AC_VALIDITY)));
    set("ACCONSIDERATIONRESULTID", closedOnly(question.AC_CONSIDERATION_RESULT_ID, phase == 4));
    set("ACCONSIDERATIONCONTENT", textOrNull(question.AC_CONSIDERATION_CONTENT));
    // Errors are not caught and nothing is committed here; both are left to the caller.
    q->ExecSQL();
}

} // namespace ComplaintCardStatements
