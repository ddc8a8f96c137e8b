/*
 * Turns a report kind, a query mode and the report's parameters into the text of one SELECT, and
 * binds the values that text names. BuildSQL checks the mode and the cut, then lets a short-lived
 * TStatementBuilder assemble either the detail rows or the addressee list. Both take their FROM,
 * join and conditions from the same helpers, so a mailing list and the report it goes with select
 * tasks by the same rules. SetQueryParams works on the prepared query afterwards and needs the
 * same Params the text was built from, because optional conditions and their parameters appear
 * together.
 */
#include "reports/printed/BreachDocumentsQuery.h"

#include "framework/foundation/Dsqlservice.h"
#include "platform/IBQuery.h"
#include "platform/SysUtils.h"
#include "reports/printed/Prsr.h"

namespace {

// Opens the statement and ends in a comma, since Details appends more columns. SQL demands that a
// column selected outside an aggregate is also grouped, so a column added here must be added to
// AppealGrouping too.
const QString AppealColumns = QStringLiteral(
    "SELECT I.REG_JOURNAL_CODE,I.REG_JOURNAL_NAME,I.COMPLAINT_ID,I.COMPLAINT_DATE,I.COMPLAINT_EMPTY_NUM,"
    "I.COMPLAINT_NUM,I.COMPLAINT_TALLY_NUM,I.COMPLAINT_KIND,I.COMPLAINT_TYPE,I.COMPLAINT_MODE,"
    "I.FIRST_OFFICIAL_SHORT,I.FIRST_OFFICIAL_FULL,I.OBTAIN_TYPE_CODE,I.OBTAIN_TYPE_NAME,I.DECLARANT_NAME,"
    "I.DECLARANT_SEX,I.DECLARANT_CATEGORY_CODE,I.DECLARANT_CATEGORY_SHORT_NAME,I.DECLARANT_CATEGORY_FULL_NAME,"
    "I.SOCIAL_STATUS_CODE,I.SOCIAL_STATUS_SHORT_NAME,I.SOCIAL_STATUS_NAME,I.DECLARANT_COUNT,I.ADMIN_UNIT_CODE,"
    "I.ADMIN_UNIT_NAME,I.ADDRESS,I.TELEPHONE,I.HIGH_CONTROL,I.COMPLAINT_INDEX,I.COMPLAINT_STATE,"
    "I.QUESTIONS_COUNT,I.THROUGH_HIGHER_ORG,I.CORR_FULL_NAME,I.CORR_SHORT_NAME,I.CORR_DOC_DATE,I.CORR_DOC_NUM,"
    "I.ADD_COMPL_CLASSIFY_CODE,I.ADD_COMPL_CLASSIFY_NAME,");
// Goes into both the select list and the GROUP BY when the report is by questions, which gives an
// appeal a row per question; the trailing comma is needed in both places.
const QString QuestionColumns = QStringLiteral("I.COMPL_QUESTION_NUM,I.COMPL_QUESTION_CONTENT,I.REPEATEDLY,");
// Keeps the three field names in the result when questions are not wanted. Being constants, they
// need no place in the GROUP BY.
const QString NoQuestionColumns =
    QStringLiteral("NULL AS COMPL_QUESTION_NUM,NULL AS COMPL_QUESTION_CONTENT,NULL AS REPEATEDLY,");
// The counterpart of AppealColumns for incoming documents; its columns must all recur in
// DocumentGrouping.
const QString DocumentColumns = QStringLiteral(
    "SELECT I.REG_JOURNAL_CODE,I.REG_JOURNAL_NAME,I.INCOMING_DOC_ID,I.INCOMING_DOC_DATE,I.INCOMING_DOC_NUM,"
    "I.INCOMING_DOC_INDEX,I.NOMENCLATURE_CODE,I.NOMENCLATURE_NAME,I.DOC_TYPE_CODE,I.DOC_TYPE_NAME,"
    "I.ADD_INCOMING_DOC_CLASSIFY_CODE,I.ADD_INCOMING_DOC_CLASSIFY_NAME,I.OBTAIN_TYPE_CODE,I.OBTAIN_TYPE_NAME,"
    "I.CORRESPONDENT_NAME,I.CORR_ADDRESS,I.CORR_DOC_DATE,I.CORR_DOC_NUM,I.DIRECT_TO,I.DOC_CONTENT,"
    "I.PAGES_COUNT,I.DOC_ATTACHMENT,I.DOC_CONTROL_TYPE,I.VENALITY_INFO,I.FIRST_OFFICIAL_DATE,"
    "I.DESIRED_CONSIDERATION_DATE,I.CONSIDERATION_CONTENT,I.FIRST_OFFICIAL_ID,I.FIRST_OFFICIAL_FULL,"
    "I.FIRST_OFFICIAL_SHORT,I.DOC_FILLING_PHASE,");
// Collapses the task rows of one appeal and one addressee into a single row, over which Details
// takes the earliest dates. It ends in a comma because the columns of the cut always follow.
const QString AppealGrouping = QStringLiteral(
    " GROUP BY I.DEPARTMENT_INFO_ID,I.REG_JOURNAL_ID,I.REG_JOURNAL_CODE,I.REG_JOURNAL_NAME,I.COMPLAINT_ID,"
    "I.COMPLAINT_DATE,I.COMPLAINT_EMPTY_NUM,I.COMPLAINT_NUM,I.COMPLAINT_TALLY_NUM,I.COMPLAINT_KIND,"
    "I.COMPLAINT_TYPE,I.COMPLAINT_MODE,I.FIRST_OFFICIAL_ID,I.FIRST_OFFICIAL_SHORT,I.FIRST_OFFICIAL_FULL,"
    "I.OBTAIN_TYPE_ID,I.OBTAIN_TYPE_CODE,I.OBTAIN_TYPE_NAME,I.DECLARANT_NAME,I.DECLARANT_SEX,"
    "I.DECLARANT_CATEGORY_ID,I.DECLARANT_CATEGORY_CODE,I.DECLARANT_CATEGORY_SHORT_NAME,"
    "I.DECLARANT_CATEGORY_FULL_NAME,I.DECLARANT_SOCIAL_STATUS_ID,I.SOCIAL_STATUS_CODE,"
    "I.SOCIAL_STATUS_SHORT_NAME,I.SOCIAL_STATUS_NAME,I.DECLARANT_COUNT,I.ADMIN_UNIT_ID,I.ADMIN_UNIT_CODE,"
    "I.ADMIN_UNIT_NAME,I.ADDRESS,I.TELEPHONE,I.HIGH_CONTROL,I.COMPLAINT_INDEX,I.COMPLAINT_STATE,"
    "I.QUESTIONS_COUNT,I.THROUGH_HIGHER_ORG,I.CORR_FULL_NAME,I.CORR_SHORT_NAME,I.CORR_DOC_DATE,"
    "I.CORR_DOC_NUM,I.ADD_COMPL_CLASSIFY_ID,I.ADD_COMPL_CLASSIFY_CODE,I.ADD_COMPL_CLASSIFY_NAME,");
const QString DocumentGrouping = QStringLiteral(
    " GROUP BY I.DEPARTMENT_INFO_ID,I.REG_JOURNAL_ID,I.REG_JOURNAL_CODE,I.REG_JOURNAL_NAME,I.INCOMING_DOC_ID,"
    "I.INCOMING_DOC_DATE,I.INCOMING_DOC_NUM,I.INCOMING_DOC_INDEX,I.NOMENCLATURE_ID,I.NOMENCLATURE_CODE,"
    "I.NOMENCLATURE_NAME,I.DOC_TYPE_ID,I.DOC_TYPE_CODE,I.DOC_TYPE_NAME,I.ADD_INCOMING_DOC_CLASSIFY_ID,"
    "I.ADD_INCOMING_DOC_CLASSIFY_CODE,I.ADD_INCOMING_DOC_CLASSIFY_NAME,I.OBTAIN_TYPE_ID,I.OBTAIN_TYPE_CODE,"
    "I.OBTAIN_TYPE_NAME,I.CORRESPONDENT_NAME,I.CORR_ADDRESS,I.CORR_DOC_DATE,I.CORR_DOC_NUM,I.DIRECT_TO_ID,"
    "I.DIRECT_TO,I.DOC_CONTENT,I.PAGES_COUNT,I.DOC_ATTACHMENT,I.DOC_CONTROL_TYPE,I.VENALITY_INFO,"
    "I.FIRST_OFFICIAL_DATE,I.DESIRED_CONSIDERATION_DATE,I.CONSIDERATION_CONTENT,I.FIRST_OFFICIAL_ID,"
    "I.FIRST_OFFICIAL_FULL,I.FIRST_OFFICIAL_SHORT,I.DOC_FILLING_PHASE,");

// The columns of the cut: the addressee, its category and its out-of-use flag.
struct TCutColumns {
    const char* Addressee;
    const char* Category;
    const char* Unused;
};
// Indexed by TargetType, so the order of the rows is fixed: 0 executive, 1 curator, 2 external
// author, 3 official.
constexpr TCutColumns CutColumns[4] = {
    {"EXECUTIVE_ID", "EXECUTIVE_CATEGORY_ID", "EXECUTIVE_UNUSED"},
    {"CURATOR_ID", "CURATOR_CATEGORY_ID", "EXECUTIVE_UNUSED"},
    {"TASK_CORR_ID", "TASK_CORR_CATEGORY_ID", "TASK_CORR_UNUSED"},
    {"TASK_OFFICIAL_ID", "TASK_OFFICIAL_CATEGORY_ID", "TASK_OFFICIAL_UNUSED"},
};

// The place of a key is the index of its entry in Params.Ordering, and UserOrdering repeats the
// length of the array as 11. The execution date is sorted by its aggregate because the bare column
// is not grouped.
constexpr const char* AppealSortKeys[] = {
    "COMPLAINT_DATE", "COMPLAINT_INDEX", "COMPLAINT_TYPE", "COMPLAINT_MODE", "DECLARANT_NAME", "ADDRESS",
    "FIRST_OFFICIAL_SHORT", "OBTAIN_TYPE_CODE", "CORR_SHORT_NAME", "HIGH_CONTROL", "MIN(I.EXECUTE_DATE)",
};
// Same rule as above with 7 keys; adding or moving one also changes UserOrdering and the meaning
// of stored ordering entries.
constexpr const char* DocumentSortKeys[] = {
    "INCOMING_DOC_DATE", "INCOMING_DOC_INDEX", "CORRESPONDENT_NAME", "CORR_ADDRESS", "OBTAIN_TYPE_CODE",
    "DIRECT_TO", "MIN(I.EXECUTE_DATE)",
};

// For a pair of opposite boxes: both ticked or both clear means no restriction, so a filter
// applies just when they differ.
bool exactlyOne(bool a, bool b) { return a != b; }

// Lives for one BuildSQL call. It keeps a reference to the parameters, which must outlive it, and
// its predicates decide in one place whether an optional condition and its parameter are present.
class TStatementBuilder {
public:
    // Indexes CutColumns with TargetType unchecked; BuildSQL has already refused values outside 0
    // to 3.
    TStatementBuilder(const TBreachDocParamsData& params, bool appeals, int mode)
        : p_(params), appeals_(appeals), mode_(mode), cut_(CutColumns[params.TargetType])
    {
    }

    // A term counts as given when its whole day number is not zero, so a value holding just a
    // time, such as 0.75, is taken as an open bound.
    bool StartSet() const { return Trunc(p_.Term.StartTerm) != 0; }
    bool StopSet() const { return Trunc(p_.Term.StopTerm) != 0; }
    bool JournalSet() const { return p_.RegJournal.HasValue(); }
    bool HighControlSet() const { return exactlyOne(p_.GetControlExists(), p_.GetControlNotExists()); }
    bool ExecutiveTypesSet() const
    {
        // The condition is dropped only when all three kinds are ticked; any other choice, an
        // empty one included, is filtered by the mask.
        return !(p_.GetMainExecutives() && p_.GetAccomplices() && p_.GetNotifyExecutives());
    }
    bool TaskSubtypeSet() const { return appeals_ && exactlyOne(p_.GetMainControl(), p_.GetAddControl()); }
    QString X() const { return QString::fromLatin1(cut_.Addressee); }

    // Serves both the whole report and the register of one addressee; the mode changes the join
    // and the conditions but not the columns, so both give the same fields.
    QString Details() const
    {
        QString s;
        if (appeals_)
            s = AppealColumns + (p_.GetByQuestions() ? QuestionColumns : NoQuestionColumns);
        else
            s = DocumentColumns;
        // Whatever the cut, the same eight field names come out, with NULL for those that belong
        // to another cut, so a reader of the rows can rely on their presence.
        switch (p_.TargetType) {
        case 0:
        case 1:
            s += u"I.EXECUTIVE_CLASS,I.EXECUTIVE_CODE,I.EXECUTIVE_NAME,I.EXECUTIVE_OFFICIAL,NULL AS TASK_OFFICIAL_SHORT,"
                 "NULL AS TASK_OFFICIAL_FULL,NULL AS TASK_CORR_NAME, NULL AS TASK_CORR_ADDRES,";
            break;
        case 3:
            s += u"NULL AS EXECUTIVE_CLASS,NULL AS EXECUTIVE_CODE,NULL AS EXECUTIVE_NAME,NULL AS EXECUTIVE_OFFICIAL,"
                 "I.TASK_OFFICIAL_SHORT,I.TASK_OFFICIAL_FULL,NULL AS TASK_CORR_NAME, NULL AS TASK_CORR_ADDRES,";
            break;
        default:
            s += appeals_ ? u"NULL AS EXECUTIVE_CLASS,NULL AS EXECUTIVE_CODE,NULL AS EXECUTIVE_NAME,"
                            "NULL AS EXECUTIVE_OFFICIAL,NULL AS TASK_OFFICIAL_SHORT, NULL AS TASK_OFFICIAL_FULL,"
                            "I.TASK_CORR_NAME,I.TASK_CORR_ADDRES,"_qs
                          : u"NULL AS EXECUTIVE_CLASS,NULL AS EXECUTIVE_CODE,NULL AS EXECUTIVE_NAME,"
                            "NULL AS EXECUTIVE_OFFICIAL,NULL AS TASK_OFFICIAL_SHORT,NULL AS TASK_OFFICIAL_FULL,"
                            "I.TASK_CORR_NAME,I.TASK_CORR_ADDRES,"_qs;
            break;
        }
        // An appeal with several tasks for one addressee shows its earliest task date and earliest
        // deadline, and the two may come from different tasks.
        s += u"MIN(I.TASK_DATE) AS TASK_DATE, MIN(I.EXECUTE_DATE) AS EXECUTE_DATE ";
        s += u"FROM "_qs + Source();
        // The join narrows the report to a category or group. For a single addressee the
        // ADDRESSEEID condition does the narrowing instead.
        if (mode_ == TBreachDocumentsQuery::qmDetails)
            s += Join(false);
        s += Conditions();
        s += appeals_ ? AppealGrouping + (p_.GetByQuestions() ? QuestionColumns : QString()) : DocumentGrouping;
        // Completes the grouping with the columns of the cut and sorts by name first. The cases
        // must group whatever the first switch selected for the same TargetType.
        switch (p_.TargetType) {
        case 0:
        case 1:
            s += u"I.CURATOR_ID,I.EXECUTIVE_ID,I.EXECUTIVE_CLASS,I.EXECUTIVE_CODE,I.EXECUTIVE_NAME,"
                 "I.EXECUTIVE_OFFICIAL ORDER BY I.EXECUTIVE_NAME";
            break;
        case 3:
            s += u"I.TASK_OFFICIAL_FULL,I.TASK_OFFICIAL_SHORT,I.TASK_OFFICIAL_ID ORDER BY I.TASK_OFFICIAL_FULL";
            break;
        default:
            s += appeals_ ? u"I.TASK_CORR_ID,I.TASK_CORR_NAME,I.TASK_CORR_ADDRES ORDER BY I.TASK_CORR_NAME"_qs
                          : u"I.TASK_CORR_NAME,I.TASK_CORR_ADDRES ORDER BY I.TASK_CORR_NAME"_qs;
            break;
        }
        // The user's keys come after the name, so they arrange rows within it and never break up
        // the order by name.
        const QString order = UserOrdering();
        if (!order.isEmpty())
            s += u',' + order;
        return s;
    }

    QString Addressees() const
    {
        // DISTINCT is needed because the view holds task rows: an appeal with three overdue tasks
        // for one executive counts as 1, not 3.
        QString s = appeals_ ? u"SELECT I.DEPARTMENT_INFO_ID AS DEPARTMENTID,COUNT(DISTINCT I.COMPLAINT_ID) AS DOCUMENTS,"_qs
                             : u"SELECT I.DEPARTMENT_INFO_ID AS DEPARTMENTID,COUNT(DISTINCT I.INCOMING_DOC_ID) AS DOCUMENTS,"_qs;
        // Each row carries the values the statement of one addressee's rows needs.
        if (JournalSet())
            s += u"I.REG_JOURNAL_ID AS REGJOURNALID,";
        // A bare parameter in a select list has no type the server could infer, hence the casts.
        // The predicates are those Conditions uses, so a value is carried along exactly when it
        // also filters.
        if (StartSet())
            s += u"CAST(:STARTDATE AS TIMESTAMP) AS STARTDATE,";
        if (StopSet())
            s += u"CAST(:STOPDATE AS TIMESTAMP) AS STOPDATE,";
        if (HighControlSet())
            s += u"CAST(:HIGHCONTROL AS INTEGER) AS HIGHCONTROL,";
        if (ExecutiveTypesSet())
            s += u"CAST(:EXECUTIVETYPES AS INTEGER) AS EXECUTIVETYPES,";
        if (TaskSubtypeSet())
            s += u"CAST(:TASKSUBTYPE AS INTEGER) AS TASKSUBTYPE,";
        if (p_.GetProactive())
            s += u"CAST(:PROACTIVEDATE AS DATE) AS PROACTIVEDATE,";
        switch (p_.TargetType) {
        case 0:
            s += u"I.EXECUTIVE_ID AS ADDRESSEEID,I.EXECUTIVE_NAME AS ADDRESSEE,I.EXECUTIVE_EMAIL AS EMAIL ";
            break;
        case 1:
            // The curator's own name and address: the executive's columns of a curator's rows
            // name whoever executes, and the mail would reach them instead.
            s += u"I.CURATOR_ID AS ADDRESSEEID,I.CURATOR_NAME AS ADDRESSEE,I.CURATOR_EMAIL AS EMAIL ";
            break;
        case 2:
            s += u"I.TASK_CORR_ID AS ADDRESSEEID,I.TASK_CORR_NAME AS ADDRESSEE,I.TASK_CORR_EMAIL AS EMAIL ";
            break;
        default:
            s += u"I.TASK_OFFICIAL_ID AS ADDRESSEEID,I.TASK_OFFICIAL_FULL AS ADDRESSEE,I.TASK_OFFICIAL_EMAIL AS EMAIL ";
            break;
        }
        s += u"FROM "_qs + Source();
        s += Join(true);
        s += Conditions();
        // The journal is grouped under the same test that selects it. The columns that follow must
        // match the cut chosen in the switch above.
        s += u" GROUP BY I.DEPARTMENT_INFO_ID,";
        if (JournalSet())
            s += u"I.REG_JOURNAL_ID,";
        if (p_.TargetType == 3)
            s += u"I.TASK_OFFICIAL_ID,I.TASK_OFFICIAL_FULL,I.TASK_OFFICIAL_EMAIL ORDER BY I.TASK_OFFICIAL_FULL";
        else if (p_.TargetType == 1)
            s += u"I.CURATOR_ID,I.CURATOR_NAME,I.CURATOR_EMAIL ORDER BY I.CURATOR_NAME";
        else if (p_.TargetType == 2)
            s += u"I.TASK_CORR_ID,I.TASK_CORR_NAME,I.TASK_CORR_EMAIL ORDER BY I.TASK_CORR_NAME";
        else
            s += u"I.EXECUTIVE_ID,I.EXECUTIVE_NAME,I.EXECUTIVE_EMAIL ORDER BY I.EXECUTIVE_NAME";
        return s;
    }

private:
    // The external authors' cut reads the external tasks' rows, the others the own tasks'.
    QString Source() const
    {
        const QString view = appeals_ ? u"BREACH_COMPL_QUESTIONS_INFO"_qs : u"BREACH_INCOMING_DOCS_VIEW"_qs;
        return (p_.TargetType == 2 ? u"EXT_"_qs : QString()) + view + u" I "_qs;
    }

    QString Join(bool blankAfterCategory) const
    {
        // The meaning of :ID follows the volume: a category for 1, a group for 2, and for 3 the
        // addressee itself, which Conditions compares directly. Being inner joins, these drop
        // tasks whose addressee is not in the returned list.
        if (p_.TargetVolume == 1)
            return u"INNER JOIN COMPL$CATEGORIESTOLIST(:ID,1) C ON C.CATEGORY_ID=I."_qs
                + QString::fromLatin1(cut_.Category) + (blankAfterCategory ? u" "_qs : QString());
        if (p_.TargetVolume == 2)
            return u"INNER JOIN COMPL$GROUPPACKROLLOUT(:ID) L ON L.ROLLOUT_ID=I."_qs + X();
        return {};
    }

    QString Conditions() const
    {
        // One flag runs through all the fragments, the multi-value filters included, so the
        // department condition, which is always present and first, opens the WHERE and the others
        // continue it with AND.
        bool flag = false;
        QString s;
        auto add = [&](const QString& condition) { s += GetWhereOrAnd(flag) + condition; };
        const QString dateField = appeals_ ? u"I.COMPLAINT_DATE"_qs : u"I.INCOMING_DOC_DATE"_qs;
        add(u"I.DEPARTMENT_INFO_ID=:DEPARTMENTID"_qs);
        if (JournalSet())
            add(u"I.REG_JOURNAL_ID=:REGJOURNALID"_qs);
        // The period is half open: with a start of day 10 and a stop of day 20, documents of days
        // 10 to 19 are taken at any hour, and day 20 is left out.
        if (StartSet())
            add(dateField + u">=:STARTDATE"_qs);
        if (StopSet())
            add(dateField + u"<:STOPDATE"_qs);
        s += p_.ObtainingTypes.GetCondition(GetWhereOrAnd, flag, u"I.OBTAIN_TYPE_ID"_qs, false);
        s += p_.Officials.GetCondition(GetWhereOrAnd, flag,
                                       appeals_ ? u"I.FIRST_OFFICIAL_ID"_qs : u"I.DIRECT_TO_ID"_qs, false);
        if (!appeals_)
            s += p_.DocumentTypes.GetCondition(GetWhereOrAnd, flag, u"I.DOC_TYPE_ID"_qs, false);
        if (HighControlSet())
            add(appeals_ ? u"I.HIGH_CONTROL=:HIGHCONTROL"_qs : u"I.DOC_CONTROL_TYPE=:HIGHCONTROL"_qs);
        // The task's part type becomes a bit and is tested against the mask. With mask 5, type 2
        // gives 4 and passes, while type 1 gives 2 and is dropped.
        if (ExecutiveTypesSet())
            add(u"BIN_AND(BIN_SHL(1,I.TASK_PART_TYPE),:EXECUTIVETYPES)!=0"_qs);
        // The managers' cut counts every task short of its end, answered or not.
        if (p_.TargetType == 3 || !exactlyOne(p_.GetAnswersExist(), p_.GetAnswersNotExist()))
            add(u"I.TASK_STAGE_TYPE<5"_qs);
        else if (p_.GetAnswersExist())
            add(u"I.TASK_STAGE_TYPE IN (2,3)"_qs);
        else
            add(u"I.TASK_STAGE_TYPE IN (0,1,4)"_qs);
        if (TaskSubtypeSet())
            add(u"I.TASK_SUBTYPE=:TASKSUBTYPE"_qs);
        // A named addressee replaces both the volume and the out-of-use test. SetQueryParams does
        // not fill ADDRESSEEID, so whoever runs this mode must bind it.
        if (mode_ == TBreachDocumentsQuery::qmAddresseeDetails) {
            add(u"I."_qs + X() + u"=:ADDRESSEEID"_qs);
        } else {
            // Volumes 1 and 2 are restricted by their join.
            if (p_.TargetVolume == 0)
                add(u"I."_qs + X() + u" IS NOT NULL"_qs);
            else if (p_.TargetVolume == 3)
                add(u"I."_qs + X() + u"=:ID"_qs);
            if (!p_.GetIncludeUnused())
                add(u"I."_qs + QString::fromLatin1(cut_.Unused) + u"=0"_qs);
        }
        // The two branches never overlap: a task due today belongs to the coming terms and is not
        // yet overdue. The upper bound is exclusive, so a task due on PROACTIVEDATE itself stays
        // out.
        if (p_.GetProactive())
            add(u"I.EXECUTE_DATE>=CURRENT_DATE AND I.EXECUTE_DATE<:PROACTIVEDATE"_qs);
        else
            add(u"I.EXECUTE_DATE<CURRENT_DATE"_qs);
        return s;
    }

    // Decodes the ordering entries, each holding direction * 65535 + position. The outer loop
    // walks the positions, so keys come out in the user's order. For appeals, entry 0 = 65536
    // (ascending, position 1) and entry 1 = 131070 (descending, position 0) give "COMPLAINT_INDEX
    // DESC,COMPLAINT_DATE".
    QString UserOrdering() const
    {
        const int n = appeals_ ? 11 : 7;
        const char* const* keys = appeals_ ? AppealSortKeys : DocumentSortKeys;
        QString list;
        for (int position = 0; position < n; ++position)
            for (int item = 0; item < n; ++item) {
                const std::int32_t entry = p_.Ordering[std::size_t(item)];
                // Direction 0 means the item is not sorted by, 2 means descending; entries from 0
                // to 65534 are therefore skipped whatever their position.
                const int direction = entry / 65535;
                if (entry % 65535 != position || direction == 0)
                    continue;
                if (!list.isEmpty())
                    list += u',';
                list += QString::fromLatin1(keys[item]);
                if (direction == 2)
                    list += u" DESC";
            }
        return list;
    }

    const TBreachDocParamsData& p_;
    bool appeals_;
    int mode_;
    TCutColumns cut_;
};

} // namespace

void TBreachDocumentsQuery::BuildSQL(int mode, QString& text) const
{
    // Cleared first so that a refused mode or cut leaves an empty text and not the caller's
    // previous statement.
    text.clear();
    // Handled before the range check because the department's mail does not depend on the cut.
    if (mode == qmDepartmentMail) {
        text = QStringLiteral("SELECT FULLNAME,EMAIL FROM COMPL$GETEMAILINFO(1,:DEPARTMENTID)");
        return;
    }
    if (mode < qmDetails || mode > qmAddresseeDetails || Params.TargetType < 0 || Params.TargetType > 3)
        return;
    const TStatementBuilder builder(Params, ReportKind == rkOverdueAppeals, mode);
    text = mode == qmAddressees ? builder.Addressees() : builder.Details();
}

void TBreachDocumentsQuery::SetQueryParams(TIBQuery& query) const
{
    // Names the statement lacks are passed over, which lets one list serve all the modes.
    // EXECUTIVETYPES is bits 4 to 6 of BinaryParams moved down to 0 to 2, so 0x50 gives mask 5.
    auto set = [&query](const char* name, const auto& fill) {
        if (TParam* param = query.FindParam(QString::fromLatin1(name)))
            fill(*param);
    };
    set("DEPARTMENTID", [this](TParam& p) { p.SetValue(Params.Department.Key); });
    set("REGJOURNALID", [this](TParam& p) { p.SetValue(Params.RegJournal.Key); });
    set("STARTDATE", [this](TParam& p) { p.SetAsDate(Trunc(Params.Term.StartTerm)); });
    set("STOPDATE", [this](TParam& p) { p.SetAsDate(Trunc(Params.Term.StopTerm)); });
    set("PROACTIVEDATE", [this](TParam& p) { p.SetAsDate(Trunc(Params.ProactiveDate)); });
    set("HIGHCONTROL", [this](TParam& p) { p.SetAsInteger(Params.GetControlExists() ? 1 : 0); });
    set("TASKSUBTYPE", [this](TParam& p) { p.SetAsInteger(Params.GetAddControl() ? 2 : 1); });
    set("EXECUTIVETYPES", [this](TParam& p) { p.SetAsInteger((Params.BinaryParams >> 4) & 7); });
    set("ID", [this](TParam& p) { p.SetValue(Params.Target.Key); });
}

QString TBreachDocumentsQuery::SoughtText() const
{
    const QString documents = ReportKind == rkOverdueIncomingDocuments ? Prsr::_strSoughtIncomingTasks.toString()
                                                                       : Prsr::_strSoughtAppealTasks.toString();
    // Follows the same switch as the deadline condition, so the wording and the selected rows
    // agree on passed or coming terms.
    const QString terms = Params.GetProactive()
                              ? Prsr::_strSoughtTermsComing.toString().arg(DateToStr(Trunc(Params.ProactiveDate)))
                              : Prsr::_strSoughtTermsPassed.toString();
    // The two-argument form of arg fills both places in one pass, so a percent sign inside the
    // first text cannot be mistaken for a place marker.
    return Prsr::_strSoughtTasks.toString().arg(documents, terms);
}
