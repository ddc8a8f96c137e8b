// The statements of the reports on overdue terms: the whole text for the default parameters, then
// per case the part that the parameters change (joins, conditions, ordering, the mailing list's
// columns), and the values that go into the named parameters.
#include "reports/printed/BreachDocumentsQuery.h"

#include "platform/IBQuery.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using TParamsSetup = std::function<void(TBreachDocParamsData&)>;

// Each call starts from a new query object with default parameters, so cases cannot influence one
// another. A null setup leaves the defaults alone. The result is plain text, and no database is
// needed for it.
QString build(int kind, int mode, const TParamsSetup& setup)
{
    TBreachDocumentsQuery package;
    package.ReportKind = kind;
    if (setup)
        setup(package.Params);
    return package.BuildSQL(mode);
}

// From the source view up to the grouping: joins and conditions.
QString between(const QString& text, const QString& from, const QString& to)
{
    // The first occurrence counts. The callers pass " I ", the alias behind the view name; the
    // select list writes "I." with a dot and so does not match earlier.
    const qsizetype start = text.indexOf(from);
    // The end is searched from the start onwards, so an earlier occurrence is ignored. If the
    // start was not found, the test below catches it whatever this search returns.
    const qsizetype stop = text.indexOf(to, start);
    if (start < 0 || stop < 0)
        return QStringLiteral("<missing>");
    // Takes what lies strictly between the two marks. With a start of 10, a first mark of 3
    // characters and an end at 30, it returns 17 characters from position 13.
    return text.mid(start + from.size(), stop - start - from.size());
}

constexpr int Appeals = TBreachDocumentsQuery::rkOverdueAppeals;
constexpr int Documents = TBreachDocumentsQuery::rkOverdueIncomingDocuments;

} // namespace

// Pins the whole statement character by character, including the double space before WHERE, so
// that the later tests can look at just the part they change.
TEST(BreachQuery, DefaultAppealsDetails)
{
    // Columns that do not belong to the chosen cut stay in the list as NULL, which keeps the set
    // of columns the same for the report. The two MIN columns fold several task parts of one
    // executive on one appeal into a row with the earliest dates. The ids in the grouping keep
    // executives apart even when their names are equal. BIN_AND tests a bit mask: with the default
    // mask 3, part type 1 gives 2 and passes, while type 2 gives 4 and is rejected.
    const QString expected = QStringLiteral(
        "SELECT I.REG_JOURNAL_CODE,I.REG_JOURNAL_NAME,I.COMPLAINT_ID,I.COMPLAINT_DATE,I.COMPLAINT_EMPTY_NUM,"
        "I.COMPLAINT_NUM,I.COMPLAINT_TALLY_NUM,I.COMPLAINT_KIND,I.COMPLAINT_TYPE,I.COMPLAINT_MODE,"
        "I.FIRST_OFFICIAL_SHORT,I.FIRST_OFFICIAL_FULL,I.OBTAIN_TYPE_CODE,I.OBTAIN_TYPE_NAME,I.DECLARANT_NAME,"
        "I.DECLARANT_SEX,I.DECLARANT_CATEGORY_CODE,I.DECLARANT_CATEGORY_SHORT_NAME,"
        "I.DECLARANT_CATEGORY_FULL_NAME,I.SOCIAL_STATUS_CODE,I.SOCIAL_STATUS_SHORT_NAME,I.SOCIAL_STATUS_NAME,"
        "I.DECLARANT_COUNT,I.ADMIN_UNIT_CODE,I.ADMIN_UNIT_NAME,I.ADDRESS,I.TELEPHONE,I.HIGH_CONTROL,"
        "I.COMPLAINT_INDEX,I.COMPLAINT_STATE,I.QUESTIONS_COUNT,I.THROUGH_HIGHER_ORG,I.CORR_FULL_NAME,"
        "I.CORR_SHORT_NAME,I.CORR_DOC_DATE,I.CORR_DOC_NUM,I.ADD_COMPL_CLASSIFY_CODE,I.ADD_COMPL_CLASSIFY_NAME,"
        "NULL AS COMPL_QUESTION_NUM,NULL AS COMPL_QUESTION_CONTENT,NULL AS REPEATEDLY,"
        "I.EXECUTIVE_CLASS,I.EXECUTIVE_CODE,I.EXECUTIVE_NAME,I.EXECUTIVE_OFFICIAL,NULL AS TASK_OFFICIAL_SHORT,"
        "NULL AS TASK_OFFICIAL_FULL,NULL AS TASK_CORR_NAME, NULL AS TASK_CORR_ADDRES,"
        "MIN(I.TASK_DATE) AS TASK_DATE, MIN(I.EXECUTE_DATE) AS EXECUTE_DATE "
        "FROM BREACH_COMPL_QUESTIONS_INFO I "
        " WHERE I.DEPARTMENT_INFO_ID=:DEPARTMENTID"
        " AND BIN_AND(BIN_SHL(1,I.TASK_PART_TYPE),:EXECUTIVETYPES)!=0"
        " AND I.TASK_STAGE_TYPE<5"
        " AND I.TASK_SUBTYPE=:TASKSUBTYPE"
        " AND I.EXECUTIVE_ID IS NOT NULL"
        " AND I.EXECUTIVE_UNUSED=0"
        " AND I.EXECUTE_DATE<CURRENT_DATE"
        " GROUP BY I.DEPARTMENT_INFO_ID,I.REG_JOURNAL_ID,I.REG_JOURNAL_CODE,I.REG_JOURNAL_NAME,I.COMPLAINT_ID,"
        "I.COMPLAINT_DATE,I.COMPLAINT_EMPTY_NUM,I.COMPLAINT_NUM,I.COMPLAINT_TALLY_NUM,I.COMPLAINT_KIND,"
        "I.COMPLAINT_TYPE,I.COMPLAINT_MODE,I.FIRST_OFFICIAL_ID,I.FIRST_OFFICIAL_SHORT,I.FIRST_OFFICIAL_FULL,"
        "I.OBTAIN_TYPE_ID,I.OBTAIN_TYPE_CODE,I.OBTAIN_TYPE_NAME,I.DECLARANT_NAME,I.DECLARANT_SEX,"
        "I.DECLARANT_CATEGORY_ID,I.DECLARANT_CATEGORY_CODE,I.DECLARANT_CATEGORY_SHORT_NAME,"
        "I.DECLARANT_CATEGORY_FULL_NAME,I.DECLARANT_SOCIAL_STATUS_ID,I.SOCIAL_STATUS_CODE,"
        "I.SOCIAL_STATUS_SHORT_NAME,I.SOCIAL_STATUS_NAME,I.DECLARANT_COUNT,I.ADMIN_UNIT_ID,I.ADMIN_UNIT_CODE,"
        "I.ADMIN_UNIT_NAME,I.ADDRESS,I.TELEPHONE,I.HIGH_CONTROL,I.COMPLAINT_INDEX,I.COMPLAINT_STATE,"
        "I.QUESTIONS_COUNT,I.THROUGH_HIGHER_ORG,I.CORR_FULL_NAME,I.CORR_SHORT_NAME,I.CORR_DOC_DATE,"
        "I.CORR_DOC_NUM,I.ADD_COMPL_CLASSIFY_ID,I.ADD_COMPL_CLASSIFY_CODE,I.ADD_COMPL_CLASSIFY_NAME,"
        "I.CURATOR_ID,I.EXECUTIVE_ID,I.EXECUTIVE_CLASS,I.EXECUTIVE_CODE,I.EXECUTIVE_NAME,"
        "I.EXECUTIVE_OFFICIAL ORDER BY I.EXECUTIVE_NAME");
    EXPECT_EQ(build(Appeals, 1, nullptr), expected);
}

TEST(BreachQuery, FixedAndEmptyModes)
{
    // Mode 4 is one fixed statement for both kinds. Modes outside 1 to 4 give an empty text
    // instead of a failure, so a caller has to check for it before running the query.
    for (const int kind : {Appeals, Documents}) {
        EXPECT_EQ(build(kind, 4, nullptr), QStringLiteral("SELECT FULLNAME,EMAIL FROM COMPL$GETEMAILINFO(1,:DEPARTMENTID)"));
        for (const int mode : {0, 5, -1})
            EXPECT_TRUE(build(kind, mode, nullptr).isEmpty()) << mode;
    }
}

TEST(BreachQuery, ConditionsFollowTheParameters)
{
    struct Case {
        const char* what;
        int kind;
        int mode;
        TParamsSetup setup;
        const char* conditions;  // from behind the source view up to the grouping
    };
    // The expected texts also fix the order: journal and dates first, then document filters and
    // control, then the task conditions, and the term last. Each case changes a few switches from
    // the defaults, so a condition that is absent matters as much as one that is present.
    const Case cases[] = {
        {"journal, period, control, proactive", Appeals, 1,
         [](auto& d) {
             d.RegJournal.Key = 3;
             // Both limits together give a half-open range, from the start day up to but not
             // including the stop day.
             d.Term.StartTerm = 45000.5;
             d.Term.StopTerm = 45100;
             d.SetControlExists(true);
             // Swaps the overdue test for a window: terms from today up to, but not including,
             // PROACTIVEDATE.
             d.SetProactive(true);
         },
         " WHERE I.DEPARTMENT_INFO_ID=:DEPARTMENTID AND I.REG_JOURNAL_ID=:REGJOURNALID"
         " AND I.COMPLAINT_DATE>=:STARTDATE AND I.COMPLAINT_DATE<:STOPDATE AND I.HIGH_CONTROL=:HIGHCONTROL"
         " AND BIN_AND(BIN_SHL(1,I.TASK_PART_TYPE),:EXECUTIVETYPES)!=0 AND I.TASK_STAGE_TYPE<5"
         " AND I.TASK_SUBTYPE=:TASKSUBTYPE AND I.EXECUTIVE_ID IS NOT NULL AND I.EXECUTIVE_UNUSED=0"
         " AND I.EXECUTE_DATE>=CURRENT_DATE AND I.EXECUTE_DATE<:PROACTIVEDATE"},
        {"a start of a time only, both control bits, all executives, both task kinds", Appeals, 1,
         [](auto& d) {
             // A value below 1 has a time but no day, so it counts as no start date and adds no
             // condition.
             d.Term.StartTerm = 0.75;
             d.SetControlExists(true);
             // Asking for documents both with and without control excludes nothing, so the control
             // condition disappears.
             d.SetControlNotExists(true);
             // Adds the third executive type to the two that are on by default. The mask then
             // covers all of them, and the BIN_AND condition is left out.
             d.SetNotifyExecutives(true);
             // Main control is on by default, so both task kinds are now wanted and TASKSUBTYPE is
             // not tested.
             d.SetAddControl(true);
             d.SetIncludeUnused(true);
         },
         " WHERE I.DEPARTMENT_INFO_ID=:DEPARTMENTID AND I.TASK_STAGE_TYPE<5 AND I.EXECUTIVE_ID IS NOT NULL"
         " AND I.EXECUTE_DATE<CURRENT_DATE"},
        {"answers present, additional control only, one curator", Appeals, 1,
         [](auto& d) {
             // Answers present means stages 2 and 3; answers absent, in a later case, means 0, 1
             // and 4. Together they make up the stages below 5 that are taken when neither is
             // asked for.
             d.SetAnswersExist(true);
             d.SetMainControl(false);
             d.SetAddControl(true);
             d.TargetType = 1;
             // Volume 3 is a single addressee. The comparison with :ID takes the place of the IS
             // NOT NULL test, while the out-of-use test still looks at the executive and not at
             // the curator.
             d.TargetVolume = 3;
         },
         " WHERE I.DEPARTMENT_INFO_ID=:DEPARTMENTID AND BIN_AND(BIN_SHL(1,I.TASK_PART_TYPE),:EXECUTIVETYPES)!=0"
         " AND I.TASK_STAGE_TYPE IN (2,3) AND I.TASK_SUBTYPE=:TASKSUBTYPE AND I.CURATOR_ID=:ID"
         " AND I.EXECUTIVE_UNUSED=0 AND I.EXECUTE_DATE<CURRENT_DATE"},
        {"answers absent, no control bit, a category of managers", Appeals, 1,
         [](auto& d) {
             d.SetAnswersNotExist(true);
             // With neither kind of task chosen, the subtype condition goes, and the answers
             // switch above has no effect: the stage test stays at below 5.
             d.SetMainControl(false);
             d.TargetType = 3;
             // Volume 1 is a category. The inner join itself does the filtering, so WHERE needs no
             // condition on the addressee's id.
             d.TargetVolume = 1;
         },
         "INNER JOIN COMPL$CATEGORIESTOLIST(:ID,1) C ON C.CATEGORY_ID=I.TASK_OFFICIAL_CATEGORY_ID"
         " WHERE I.DEPARTMENT_INFO_ID=:DEPARTMENTID AND BIN_AND(BIN_SHL(1,I.TASK_PART_TYPE),:EXECUTIVETYPES)!=0"
         " AND I.TASK_STAGE_TYPE<5 AND I.TASK_OFFICIAL_UNUSED=0 AND I.EXECUTE_DATE<CURRENT_DATE"},
        {"answers absent, a group of external authors", Appeals, 1,
         [](auto& d) {
             d.SetAnswersNotExist(true);
             d.TargetType = 2;
             // Volume 2 is a group, which the procedure unrolls into its members. The join goes to
             // the column of the chosen target type, here the external author.
             d.TargetVolume = 2;
         },
         "INNER JOIN COMPL$GROUPPACKROLLOUT(:ID) L ON L.ROLLOUT_ID=I.TASK_CORR_ID"
         " WHERE I.DEPARTMENT_INFO_ID=:DEPARTMENTID AND BIN_AND(BIN_SHL(1,I.TASK_PART_TYPE),:EXECUTIVETYPES)!=0"
         " AND I.TASK_STAGE_TYPE IN (0,1,4) AND I.TASK_SUBTYPE=:TASKSUBTYPE AND I.TASK_CORR_UNUSED=0"
         " AND I.EXECUTE_DATE<CURRENT_DATE"},
        {"no executive type at all", Appeals, 1,
         [](auto& d) {
             // The types are bits: 1 for main executives, 2 for accomplices, 4 for those notified.
             // With none set the condition still stays in the text, and since no number has a bit
             // in common with 0, it lets no row through.
             d.SetMainExecutives(false);
             d.SetAccomplices(false);
             d.SetMainControl(false);
         },
         " WHERE I.DEPARTMENT_INFO_ID=:DEPARTMENTID AND BIN_AND(BIN_SHL(1,I.TASK_PART_TYPE),:EXECUTIVETYPES)!=0"
         " AND I.TASK_STAGE_TYPE<5 AND I.EXECUTIVE_ID IS NOT NULL AND I.EXECUTIVE_UNUSED=0"
         " AND I.EXECUTE_DATE<CURRENT_DATE"},
        {"one addressee's rows: a category joins nothing, no out-of-use test", Appeals, 3,
         [](auto& d) {
             // Mode 3 selects the rows of one addressee out of the mailing list, by ADDRESSEEID.
             // That addressee was already chosen by the list, so the category join and the
             // out-of-use test are not repeated.
             d.TargetVolume = 1;
             d.SetMainControl(false);
         },
         " WHERE I.DEPARTMENT_INFO_ID=:DEPARTMENTID AND BIN_AND(BIN_SHL(1,I.TASK_PART_TYPE),:EXECUTIVETYPES)!=0"
         " AND I.TASK_STAGE_TYPE<5 AND I.EXECUTIVE_ID=:ADDRESSEEID AND I.EXECUTE_DATE<CURRENT_DATE"},
        {"documents: filters, control, dates; the control switches of tasks do nothing", Documents, 1,
         [](auto& d) {
             d.Term.StartTerm = 45000;
             d.Term.StopTerm = 45100;
             d.ObtainingTypes.Selection = QStringLiteral("1");
             // The same selection filters different columns: DIRECT_TO_ID for documents,
             // FIRST_OFFICIAL_ID for appeals.
             d.Officials.Selection = QStringLiteral("5");
             d.DocumentTypes.Selection = QStringLiteral("9");
             // The text is the same as for documents under control; the value given to HIGHCONTROL
             // tells the two apart.
             d.SetControlNotExists(true);
             d.SetNotifyExecutives(true);
         },
         " WHERE I.DEPARTMENT_INFO_ID=:DEPARTMENTID AND I.INCOMING_DOC_DATE>=:STARTDATE"
         " AND I.INCOMING_DOC_DATE<:STOPDATE AND (  I.OBTAIN_TYPE_ID = 1) AND (  I.DIRECT_TO_ID = 5)"
         " AND (  I.DOC_TYPE_ID = 9) AND I.DOC_CONTROL_TYPE=:HIGHCONTROL AND I.TASK_STAGE_TYPE<5"
         " AND I.EXECUTIVE_ID IS NOT NULL AND I.EXECUTIVE_UNUSED=0 AND I.EXECUTE_DATE<CURRENT_DATE"},
        {"appeals: officials filter the first official, document types nothing", Appeals, 1,
         [](auto& d) {
             d.Officials.Selection = QStringLiteral("5");
             d.DocumentTypes.Selection = QStringLiteral("9");
             d.SetAddControl(true);
             d.SetNotifyExecutives(true);
         },
         " WHERE I.DEPARTMENT_INFO_ID=:DEPARTMENTID AND (  I.FIRST_OFFICIAL_ID = 5) AND I.TASK_STAGE_TYPE<5"
         " AND I.EXECUTIVE_ID IS NOT NULL AND I.EXECUTIVE_UNUSED=0 AND I.EXECUTE_DATE<CURRENT_DATE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString text = build(c.kind, c.mode, c.setup);
        // The mark includes the blank after the alias, so a case without a join begins with the
        // blank before WHERE, and a case with one begins directly with INNER JOIN.
        EXPECT_EQ(between(text, QStringLiteral(" I "), QStringLiteral(" GROUP BY ")).toStdString(), std::string(c.conditions));
    }
}

TEST(BreachQuery, SourcesColumnsAndGroupingByCut)
{
    struct Case {
        int kind;
        int type;
        const char* source;
        const char* columnsPart;  // the addressee columns
        const char* groupingTail; // after the data grouping
    };
    // External authors are read from the views with the EXT_ prefix, the other cuts from the plain
    // ones. Curators, type 1, still show the executive's columns and order by the executive's
    // name; the curator enters through the grouping.
    const Case cases[] = {
        {Appeals, 1, "FROM BREACH_COMPL_QUESTIONS_INFO I",
         "I.EXECUTIVE_CLASS,I.EXECUTIVE_CODE,I.EXECUTIVE_NAME,I.EXECUTIVE_OFFICIAL,NULL AS TASK_OFFICIAL_SHORT,",
         "I.CURATOR_ID,I.EXECUTIVE_ID,I.EXECUTIVE_CLASS,I.EXECUTIVE_CODE,I.EXECUTIVE_NAME,I.EXECUTIVE_OFFICIAL ORDER BY I.EXECUTIVE_NAME"},
        {Appeals, 3, "FROM BREACH_COMPL_QUESTIONS_INFO I",
         "NULL AS EXECUTIVE_OFFICIAL,I.TASK_OFFICIAL_SHORT,I.TASK_OFFICIAL_FULL,NULL AS TASK_CORR_NAME, NULL AS TASK_CORR_ADDRES,",
         "I.TASK_OFFICIAL_FULL,I.TASK_OFFICIAL_SHORT,I.TASK_OFFICIAL_ID ORDER BY I.TASK_OFFICIAL_FULL"},
        {Appeals, 2, "FROM EXT_BREACH_COMPL_QUESTIONS_INFO I",
         "NULL AS TASK_OFFICIAL_SHORT, NULL AS TASK_OFFICIAL_FULL,I.TASK_CORR_NAME,I.TASK_CORR_ADDRES,",
         "I.TASK_CORR_ID,I.TASK_CORR_NAME,I.TASK_CORR_ADDRES ORDER BY I.TASK_CORR_NAME"},
        {Documents, 2, "FROM EXT_BREACH_INCOMING_DOCS_VIEW I",
         "NULL AS TASK_OFFICIAL_SHORT,NULL AS TASK_OFFICIAL_FULL,I.TASK_CORR_NAME,I.TASK_CORR_ADDRES,",
         "I.DOC_FILLING_PHASE,I.TASK_CORR_NAME,I.TASK_CORR_ADDRES ORDER BY I.TASK_CORR_NAME"},
        {Documents, 0, "FROM BREACH_INCOMING_DOCS_VIEW I",
         "I.FIRST_OFFICIAL_SHORT,I.DOC_FILLING_PHASE,I.EXECUTIVE_CLASS,",
         "I.DOC_FILLING_PHASE,I.CURATOR_ID,I.EXECUTIVE_ID,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // Capturing by reference is enough here, as build calls the setup before it returns.
        const QString text = build(c.kind, 1, [&](auto& d) { d.TargetType = c.type; });
        // FROM in front keeps the plain view from matching inside the name of its EXT_
        // counterpart, and the added blank makes sure the alias ends there.
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.source) + u' ')) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.columnsPart)));
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.groupingTail)));
    }
    // By questions: the question columns in the select list and the grouping; documents ignore it.
    const auto byQuestions = [](auto& d) { d.SetByQuestions(true); };
    const QString appeals = build(Appeals, 1, byQuestions);
    // Twice means once in the select list and once in the grouping. SQL rejects a plain column
    // that is selected beside MIN but not grouped.
    EXPECT_EQ(appeals.count(QStringLiteral("I.COMPL_QUESTION_NUM,I.COMPL_QUESTION_CONTENT,I.REPEATEDLY,")), 2);
    EXPECT_FALSE(appeals.contains(QStringLiteral("NULL AS COMPL_QUESTION_NUM")));
    // Incoming documents have no questions, so the switch must leave their statement exactly as it
    // was.
    EXPECT_EQ(build(Documents, 1, byQuestions), build(Documents, 1, nullptr));
}

TEST(BreachQuery, UserOrderingFollowsTheAddresseeKey)
{
    struct Case {
        const char* what;
        int kind;
        int mode;
        // Pairs of an item's index and its packed entry: the entry divided by 65535 gives the
        // direction, 0 unsorted, 1 ascending, 2 descending, and the remainder gives the position.
        std::vector<std::pair<int, std::int32_t>> entries;
        const char* ordering;  // after " ORDER BY "
    };
    // In the first case item 4 has 2 * 65535 + 0, so it is descending at position 0 and leads.
    // Items 0 and 10 both have position 1, and the lower index goes first. The addressee's name
    // stays in front of them all, which keeps each addressee's rows together. Positions may have
    // gaps: in the second case position 3 stands alone. For documents the valid positions are 0 to
    // 6, so 8 is dropped and 6 is kept.
    const Case cases[] = {
        {"positions, then item order on ties", Appeals, 1, {{0, 65535 + 1}, {4, 2 * 65535 + 0}, {10, 65535 + 1}},
         "I.EXECUTIVE_NAME,DECLARANT_NAME DESC,COMPLAINT_DATE,MIN(I.EXECUTE_DATE)"},
        {"unsorted items are left out", Appeals, 1, {{3, 0}, {9, 65535 * 2 + 3}},
         "I.EXECUTIVE_NAME,HIGH_CONTROL DESC"},
        {"documents drop positions past their seven items", Documents, 1,
         {{6, 65535 + 0}, {2, 65535 * 2 + 8}, {5, 65535 + 6}},
         "I.EXECUTIVE_NAME,MIN(I.EXECUTE_DATE),DIRECT_TO"},
        {"one addressee's rows keep the ordering", Appeals, 3, {{1, 65535 + 0}}, "I.EXECUTIVE_NAME,COMPLAINT_INDEX"},
        {"the mailing list never has it", Appeals, 2, {{1, 65535 + 0}}, "I.EXECUTIVE_NAME"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString text = build(c.kind, c.mode, [&](auto& d) {
            for (const auto& [item, entry] : c.entries)
                d.SetOrdering(item, entry);
        });
        // 10 is the length of " ORDER BY " with both blanks, so the comparison starts at the first
        // key and runs to the end of the text.
        EXPECT_EQ(text.mid(text.indexOf(QStringLiteral(" ORDER BY ")) + 10), QString::fromLatin1(c.ordering));
    }
}

// Mode 2 gives a row per addressee, and its columns are named like the parameters of the statement
// for one addressee's rows, so a row can supply the values for that statement.
TEST(BreachQuery, MailingListCarriesTheValuesOfEachAddresseesRows)
{
    struct Case {
        const char* what;
        int kind;
        TParamsSetup setup;
        const char* text;
    };
    // A value is carried as a column just when its condition is in the statement. The CAST gives a
    // type to a parameter in the select list, where the server has no column to derive it from.
    // COUNT(DISTINCT) counts an appeal with several overdue parts once.
    const Case cases[] = {
        {"defaults, executives", Appeals, nullptr,
         "SELECT I.DEPARTMENT_INFO_ID AS DEPARTMENTID,COUNT(DISTINCT I.COMPLAINT_ID) AS DOCUMENTS,"
         "CAST(:EXECUTIVETYPES AS INTEGER) AS EXECUTIVETYPES,CAST(:TASKSUBTYPE AS INTEGER) AS TASKSUBTYPE,"
         "I.EXECUTIVE_ID AS ADDRESSEEID,I.EXECUTIVE_NAME AS ADDRESSEE,I.EXECUTIVE_EMAIL AS EMAIL "
         "FROM BREACH_COMPL_QUESTIONS_INFO I "
         " WHERE I.DEPARTMENT_INFO_ID=:DEPARTMENTID AND BIN_AND(BIN_SHL(1,I.TASK_PART_TYPE),:EXECUTIVETYPES)!=0"
         " AND I.TASK_STAGE_TYPE<5 AND I.TASK_SUBTYPE=:TASKSUBTYPE AND I.EXECUTIVE_ID IS NOT NULL"
         " AND I.EXECUTIVE_UNUSED=0 AND I.EXECUTE_DATE<CURRENT_DATE"
         " GROUP BY I.DEPARTMENT_INFO_ID,I.EXECUTIVE_ID,I.EXECUTIVE_NAME,I.EXECUTIVE_EMAIL ORDER BY I.EXECUTIVE_NAME"},
        {"documents, curators of a category by their own name and e-mail, every value set", Documents,
         [](auto& d) {
             // Unlike in the detail rows, curators appear here under their own name and e-mail,
             // because they are the ones who receive the message.
             d.TargetType = 1;
             d.TargetVolume = 1;
             d.RegJournal.Key = 2;
             d.Term.StartTerm = 45000;
             d.Term.StopTerm = 45001;
             d.SetControlExists(true);
             // Incoming documents have no task subtype condition, so this switch adds neither a
             // condition nor a column.
             d.SetAddControl(true);
             d.SetProactive(true);
             d.SetIncludeUnused(true);
         },
         "SELECT I.DEPARTMENT_INFO_ID AS DEPARTMENTID,COUNT(DISTINCT I.INCOMING_DOC_ID) AS DOCUMENTS,"
         "I.REG_JOURNAL_ID AS REGJOURNALID,CAST(:STARTDATE AS TIMESTAMP) AS STARTDATE,"
         "CAST(:STOPDATE AS TIMESTAMP) AS STOPDATE,CAST(:HIGHCONTROL AS INTEGER) AS HIGHCONTROL,"
         "CAST(:EXECUTIVETYPES AS INTEGER) AS EXECUTIVETYPES,CAST(:PROACTIVEDATE AS DATE) AS PROACTIVEDATE,"
         "I.CURATOR_ID AS ADDRESSEEID,I.CURATOR_NAME AS ADDRESSEE,I.CURATOR_EMAIL AS EMAIL "
         "FROM BREACH_INCOMING_DOCS_VIEW I "
         "INNER JOIN COMPL$CATEGORIESTOLIST(:ID,1) C ON C.CATEGORY_ID=I.CURATOR_CATEGORY_ID "
         " WHERE I.DEPARTMENT_INFO_ID=:DEPARTMENTID AND I.REG_JOURNAL_ID=:REGJOURNALID"
         " AND I.INCOMING_DOC_DATE>=:STARTDATE AND I.INCOMING_DOC_DATE<:STOPDATE"
         " AND I.DOC_CONTROL_TYPE=:HIGHCONTROL AND BIN_AND(BIN_SHL(1,I.TASK_PART_TYPE),:EXECUTIVETYPES)!=0"
         " AND I.TASK_STAGE_TYPE<5 AND I.EXECUTE_DATE>=CURRENT_DATE AND I.EXECUTE_DATE<:PROACTIVEDATE"
         " GROUP BY I.DEPARTMENT_INFO_ID,I.REG_JOURNAL_ID,I.CURATOR_ID,I.CURATOR_NAME,I.CURATOR_EMAIL"
         " ORDER BY I.CURATOR_NAME"},
        {"a group of managers, both task kinds", Appeals,
         [](auto& d) {
             d.TargetType = 3;
             d.TargetVolume = 2;
             // Together with the next switch this removes both TASKSUBTYPE and EXECUTIVETYPES,
             // from the conditions and from the columns alike.
             d.SetAddControl(true);
             d.SetNotifyExecutives(true);
         },
         "SELECT I.DEPARTMENT_INFO_ID AS DEPARTMENTID,COUNT(DISTINCT I.COMPLAINT_ID) AS DOCUMENTS,"
         "I.TASK_OFFICIAL_ID AS ADDRESSEEID,I.TASK_OFFICIAL_FULL AS ADDRESSEE,I.TASK_OFFICIAL_EMAIL AS EMAIL "
         "FROM BREACH_COMPL_QUESTIONS_INFO I "
         "INNER JOIN COMPL$GROUPPACKROLLOUT(:ID) L ON L.ROLLOUT_ID=I.TASK_OFFICIAL_ID"
         " WHERE I.DEPARTMENT_INFO_ID=:DEPARTMENTID AND I.TASK_STAGE_TYPE<5 AND I.TASK_OFFICIAL_UNUSED=0"
         " AND I.EXECUTE_DATE<CURRENT_DATE"
         " GROUP BY I.DEPARTMENT_INFO_ID,I.TASK_OFFICIAL_ID,I.TASK_OFFICIAL_FULL,I.TASK_OFFICIAL_EMAIL"
         " ORDER BY I.TASK_OFFICIAL_FULL"},
        {"one author of external tasks, from the external tasks' rows", Appeals,
         [](auto& d) {
             d.TargetType = 2;
             d.TargetVolume = 3;
         },
         "SELECT I.DEPARTMENT_INFO_ID AS DEPARTMENTID,COUNT(DISTINCT I.COMPLAINT_ID) AS DOCUMENTS,"
         "CAST(:EXECUTIVETYPES AS INTEGER) AS EXECUTIVETYPES,CAST(:TASKSUBTYPE AS INTEGER) AS TASKSUBTYPE,"
         "I.TASK_CORR_ID AS ADDRESSEEID,I.TASK_CORR_NAME AS ADDRESSEE,I.TASK_CORR_EMAIL AS EMAIL "
         "FROM EXT_BREACH_COMPL_QUESTIONS_INFO I "
         " WHERE I.DEPARTMENT_INFO_ID=:DEPARTMENTID AND BIN_AND(BIN_SHL(1,I.TASK_PART_TYPE),:EXECUTIVETYPES)!=0"
         " AND I.TASK_STAGE_TYPE<5 AND I.TASK_SUBTYPE=:TASKSUBTYPE AND I.TASK_CORR_ID=:ID"
         " AND I.TASK_CORR_UNUSED=0 AND I.EXECUTE_DATE<CURRENT_DATE"
         " GROUP BY I.DEPARTMENT_INFO_ID,I.TASK_CORR_ID,I.TASK_CORR_NAME,I.TASK_CORR_EMAIL ORDER BY I.TASK_CORR_NAME"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(build(c.kind, 2, c.setup), QString::fromLatin1(c.text));
    }
}

TEST(BreachQuery, ParametersTakeTheChosenValues)
{
    struct Case {
        const char* what;
        TParamsSetup setup;
        // The values expected in HIGHCONTROL, TASKSUBTYPE and EXECUTIVETYPES. In the defaults the
        // types are 1 + 2 = 3.
        Variant high, subtype, types;
    };
    const Case cases[] = {
        {"defaults", nullptr, 0, 1, 3},
        {"control, additional tasks, all executives",
         [](auto& d) {
             d.SetControlExists(true);
             // The subtype becomes 2 although main control is still on. This does no harm, since
             // BuildSQL leaves the subtype condition out when both kinds are chosen.
             d.SetAddControl(true);
             d.SetNotifyExecutives(true);
         },
         1, 2, 7},
        {"co-executors for information only",
         [](auto& d) {
             // Without bit 1 but with the bit for notified executives, the mask is 2 + 4 = 6.
             d.SetMainExecutives(false);
             d.SetNotifyExecutives(true);
         },
         0, 1, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The dates below are given a time of day on purpose, to show that it is dropped on the
        // way into the query.
        TBreachDocumentsQuery package;
        package.Params.Department.Key = 1;
        package.Params.RegJournal.Key = 4;
        package.Params.Target.Key = 9;
        package.Params.Term.StartTerm = 45000.75;
        package.Params.Term.StopTerm = 45010.25;
        package.Params.ProactiveDate = 45020.5;
        if (c.setup)
            c.setup(package.Params);
        // The query has no database and is not run. Setting the text is enough to create its named
        // parameters, so the table X need not exist. The text names every parameter that the
        // statements can contain, apart from their order.
        TIBQuery query;
        query.SetSQLText(QStringLiteral(
            "SELECT 1 FROM X WHERE A=:DEPARTMENTID AND B=:REGJOURNALID AND C>=:STARTDATE AND C<:STOPDATE"
            " AND D<:PROACTIVEDATE AND E=:HIGHCONTROL AND F=:TASKSUBTYPE AND G=:EXECUTIVETYPES AND H=:ID"
            " AND K=:ADDRESSEEID"));
        package.SetQueryParams(query);
        EXPECT_EQ(query.FindParam(QStringLiteral("DEPARTMENTID"))->Value(), Variant(1));
        EXPECT_EQ(query.FindParam(QStringLiteral("REGJOURNALID"))->Value(), Variant(4));
        EXPECT_EQ(query.FindParam(QStringLiteral("ID"))->Value(), Variant(9));
        EXPECT_EQ(query.FindParam(QStringLiteral("STARTDATE"))->ValueKind(), TParam::Kind::Date);
        // 45000.75 becomes 45000.0, midnight of that day. A start with its time kept would lose
        // documents dated earlier on the first day.
        EXPECT_EQ(query.FindParam(QStringLiteral("STARTDATE"))->Value().ToDouble(), 45000.0);
        EXPECT_EQ(query.FindParam(QStringLiteral("STOPDATE"))->Value().ToDouble(), 45010.0);
        EXPECT_EQ(query.FindParam(QStringLiteral("PROACTIVEDATE"))->Value().ToDouble(), 45020.0);
        EXPECT_EQ(query.FindParam(QStringLiteral("HIGHCONTROL"))->Value(), c.high);
        EXPECT_EQ(query.FindParam(QStringLiteral("TASKSUBTYPE"))->Value(), c.subtype);
        EXPECT_EQ(query.FindParam(QStringLiteral("EXECUTIVETYPES"))->Value(), c.types);
        // The chosen target, 9, goes to ID. ADDRESSEEID stays null here because it belongs to a
        // row of the mailing list and not to the report's parameters.
        EXPECT_TRUE(query.FindParam(QStringLiteral("ADDRESSEEID"))->IsNull());
    }
}
