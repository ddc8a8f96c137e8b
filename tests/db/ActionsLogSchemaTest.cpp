// The action log: an entry through SYS$INSERTUSERACTIONLOG belongs to the connection's
// application user and carries the moment it was made; the object is found by its table name in
// any case, an unknown one is refused; the view names the user; the registers' tables are known;
// the executives of tasks, the links between records, the appeals and their questions log their
// changes themselves, and every other logged kind of record says what an edit changed.
#include "SchemaFixture.h"
#include "support/JournalRights.h"
#include "support/TaskTestData.h"

#include "platform/IBError.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using namespace dbtest;

namespace {

// Starts each test with an application user of its own already signed in, so a log entry can be
// checked for its author as well as its content. The id 201 is a shared constant of this file: the
// fixture inserts it, one test grants it journal rights, and loggedActions counts entries by it,
// so these places change together.
class ActionsLogSchema : public SchemaFixture {
protected:
    // The base class's set-up comes first because both later steps work through the inherited tr_.
    // The user's row is then written before the sign-in, so that 201 already names an existing
    // user when the connection takes it on.
    void SetUp() override
    {
        SchemaFixture::SetUp();
        // The row is written as administrator, since no application user of the test exists yet.
        // The composite name matters too: the first test expects the log view to return it next to
        // the user's id.
        dbtest::ScalarAsAdministrator(*tr_, QStringLiteral("INSERT INTO SYS_USERS (USER_ID, USER_LOGIN, COMPOSITE_NAME) "
                                    "VALUES (201, 'hnatiuk', 'Гнатюк Марія')"));
        dbtest::SignInAs(*tr_, 201);
    }
};

// Record 77 is just a number here: the test adds no appeal with that id, so the entry is written
// without its record being present. That makes 77 a handy key for finding this one entry again.
TEST_F(ActionsLogSchema, APrintingIsLoggedForTheApplicationUserNow)
{
    // The object can be given by id or by name; here the id is NULL and the name is in lower case.
    // The remaining arguments are the action type 8, the record's id and the free text of the
    // entry. No user and no date are passed, so both have to come from the database.
    Scalar(*tr_, QStringLiteral("EXECUTE PROCEDURE SYS$INSERTUSERACTIONLOG(NULL,'roradozuro',8,:ITEM,'КДК')"), {77});
    // The join turns the logged object id back into a table name, which shows that the lower-case
    // name was resolved to the right object. The date is compared inside the query, against the
    // server's own CURRENT_DATE, so the clock and date format of the test's side play no part.
    const QVariantList row = FirstRow(*tr_, QStringLiteral(
        "SELECT L.USER_ID, L.COMPOSITE_NAME, L.ACTION_TYPE, L.ADD_ACTION_INFO, L.ACTION_DATE = CURRENT_DATE, "
        "O.PHIS_OBJECT_NAME FROM SYS_ACTIONS_LOG_VIEW L JOIN SYS_PHISICAL_OBJECTS_VIEW O "
        "ON O.PHIS_OBJECT_ID = L.PHIS_OBJECT_ID WHERE L.RECORD_ID = 77"));
    // An ASSERT and not an EXPECT, because the lines below index the row up to 5; a shorter list
    // must end the test here.
    ASSERT_EQ(row.size(), 6);
    EXPECT_EQ(row[0].toInt(), 201);
    EXPECT_EQ(row[1].toString(), QStringLiteral("Гнатюк Марія"));
    EXPECT_EQ(row[2].toInt(), 8);
    EXPECT_EQ(row[3].toString(), QStringLiteral("КДК"));
    EXPECT_TRUE(row[4].toBool());
    // Passed in as 'roradozuro' and read back in upper case: the name comes from the table of
    // objects and is not an echo of the argument.
    EXPECT_EQ(row[5].toString(), QStringLiteral("RORADOZURO"));

    // A text that is searched without regard to case.
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM SYS_ACTIONS_LOG_VIEW WHERE RECORD_ID = 77 AND "
                                          "SUBSTRING(ADD_ACTION_INFO FROM 1 FOR 1024) LIKE 'кдк%'")).toInt(), 1);
}

// The two procedures treat an unknown object differently: writing a log entry raises an error,
// while the plain lookup answers with a NULL id. The refusals come first, and the same transaction
// goes on to serve the lookups after them.
TEST_F(ActionsLogSchema, AnUnknownObjectIsRefusedAndKnownOnesAreFound)
{
    // No id and a name that matches nothing: the procedure must raise an error, which reaches the
    // test as EIBError, and not store an entry that points to no object.
    EXPECT_THROW(Scalar(*tr_, QStringLiteral("EXECUTE PROCEDURE SYS$INSERTUSERACTIONLOG(NULL,'NO_SUCH_TABLE',8,1,NULL)")),
                 EIBError);
    // The other way to name an object: an id with no name. An id that belongs to no object is
    // refused just as an unknown name is.
    EXPECT_THROW(Scalar(*tr_, QStringLiteral("EXECUTE PROCEDURE SYS$INSERTUSERACTIONLOG(-5,NULL,8,1,NULL)")), EIBError);
    // Besides the registers' tables the list holds SYS_ACTIONS_LOG, so the log itself is an object
    // the lookup must know.
    for (const char* table : {"RORADOZURO", "DISPOSITIVE_DOCUMENTS", "INCOMING_DOCUMENTS", "OUTGOING_DOCUMENTS",
                              "REGISTRED_STAT_REPORTS", "SYS_ACTIONS_LOG"}) {
        SCOPED_TRACE(table);
        // The columns are read by position because of SELECT *: the id is expected first and a
        // non-empty text second. A change in the procedure's output order would break these
        // checks, though not the helpers below, which join on PHIS_OBJECT_ID by name.
        const QVariantList row = FirstRow(*tr_, QStringLiteral("SELECT * FROM SYS$GETPHISOBJECTID(:OBJECT)"),
                                          {QString::fromLatin1(table)});
        ASSERT_EQ(row.size(), 2);
        EXPECT_GT(row[0].toInt(), 0);
        EXPECT_FALSE(row[1].toString().isEmpty());
    }
    // An unknown name still yields a row of two columns, with NULL as the id. In the helpers below
    // a misspelt table therefore raises no error: the join on a NULL id matches nothing and the
    // result is an empty list of actions.
    const QVariantList unknown = FirstRow(*tr_, QStringLiteral("SELECT * FROM SYS$GETPHISOBJECTID(:OBJECT)"),
                                          {QStringLiteral("NO_SUCH_TABLE")});
    ASSERT_EQ(unknown.size(), 2);
    EXPECT_TRUE(unknown[0].isNull());
}

// The actions of one record of a table, oldest first ("1,2,4"), all by the test's user.
QString loggedActions(TIBTransaction& tr, const char* table, int record)
{
    // The inner query sorts by ACTION_LOG_ID and the outer one strings the types together in that
    // order. In this file's tests 1 stands for an addition, 2 for an edit and 4 for a deletion, so
    // a record added, edited twice and removed reads "1,2,2,4". The parameters are bound by
    // position: the table's name, then the record.
    const QVariantList row = FirstRow(
        tr,
        QStringLiteral("SELECT LIST(ACTION_TYPE, ','), COUNT(*), SUM(IIF(USER_ID = 201, 1, 0)) FROM ("
                       "SELECT L.ACTION_TYPE, L.USER_ID FROM SYS_ACTIONS_LOG_VIEW L "
                       "JOIN SYS$GETPHISOBJECTID(:OBJECT) O ON O.PHIS_OBJECT_ID = L.PHIS_OBJECT_ID "
                       "WHERE L.RECORD_ID = :RECORD ORDER BY L.ACTION_LOG_ID)"),
        {QString::fromLatin1(table), record});
    // Compares the number of entries with the number made by user 201, so each call also checks
    // the authorship. With no entries COUNT is 0 and SUM is NULL, which toInt also turns into 0;
    // the check then passes and the caller sees an empty string.
    EXPECT_EQ(row.value(1).toInt(), row.value(2).toInt()) << table << " entries of another user";
    return row.value(0).toString();
}

// The details of a record's latest entry of an action.
std::string loggedDetails(TIBTransaction& tr, const char* table, int record, int action)
{
    // The highest ACTION_LOG_ID wins, so after two edits of a record action 2 gives the text of
    // the second. The cast turns the details into a plain string of up to 1000 characters. The
    // result is a std::string so that it compares directly with the UTF-8 literals of the tests
    // and prints readably when they differ.
    return Scalar(tr, QStringLiteral("SELECT FIRST 1 CAST(L.ADD_ACTION_INFO AS VARCHAR(1000)) FROM SYS_ACTIONS_LOG_VIEW L "
                                     "JOIN SYS$GETPHISOBJECTID(:OBJECT) O ON O.PHIS_OBJECT_ID = L.PHIS_OBJECT_ID "
                                     "WHERE L.RECORD_ID = :RECORD AND L.ACTION_TYPE = :ACTION "
                                     "ORDER BY L.ACTION_LOG_ID DESC"),
                  {QString::fromLatin1(table), record, action})
        .toString()
        .toStdString();
}

// Unlike the two tests after it, this one stays signed in as the fixture's user without a second
// SignInAs, which is why it has to grant that user rights in the journal before adding tasks.
TEST_F(ActionsLogSchema, ExecutivesAndLinksLogTheirChanges)
{
    using namespace tasktest;
    const int journal = AddJournal(*tr_);
    // The user gives the tasks with his right to give them in the journal.
    dbtest::GrantJournalRights(*tr_, 201, journal, 0x40);
    const int official = AddOfficial(*tr_, QStringLiteral("Голова"));
    const int executive = AddExecutive(*tr_, QStringLiteral("Відділ звернень"));
    // The two tasks are the ends of the link made further down; the parent also carries the
    // executives whose entries are checked.
    const int parent = AddTask(*tr_, journal, official);
    const int child = AddTask(*tr_, journal, official, 2);
    const int part = AddPart(*tr_, parent, executive);

    // An edit of the executive's own data is logged; the stage columns the stage rows keep are not.
    Scalar(*tr_, QStringLiteral("UPDATE TASK_PARTS SET EXECUTE_DATE = TIMESTAMP '2027-05-01 00:00' "
                                "WHERE TASK_PART_ID = :P"), {part});
    // Sets a column to its own value: an UPDATE runs, but nothing differs. The expected "1,2" is
    // the addition and the change of EXECUTE_DATE before this line; an entry for this write would
    // make it "1,2,2".
    Scalar(*tr_, QStringLiteral("UPDATE TASK_PARTS SET TASK_PART_INFO = TASK_PART_INFO WHERE TASK_PART_ID = :P"), {part});
    EXPECT_EQ(loggedActions(*tr_, "TASK_PARTS", part), QStringLiteral("1,2"));
    // A second executive keeps this check apart from the first one's edits. Its two stages change
    // columns of its TASK_PARTS row, yet its log must still hold the addition alone.
    const int accepted = AddPart(*tr_, parent, AddExecutive(*tr_, QStringLiteral("Відділ освіти")));
    AddStage(*tr_, parent, accepted, 1, true);
    AddStage(*tr_, parent, accepted, 3, true);
    EXPECT_EQ(loggedActions(*tr_, "TASK_PARTS", accepted), QStringLiteral("1"));

    // The link runs from the parent task and its executive to the child task, both in the same
    // journal. RETURNING gives the key, which is the RECORD_ID the log entries are looked up by,
    // even after the row itself is gone.
    const int link = Scalar(*tr_,
                            QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_REG_JOURNAL_ID, PARENT_TASK_ID, "
                                           "PARENT_TASK_PART_ID, CHILD_REG_JOURNAL_ID, CHILD_TASK_ID) "
                                           "VALUES (202, :J, :P, :PP, :J2, :C) RETURNING LINK_ID"),
                            {journal, parent, part, journal, child})
                         .toInt();
    Scalar(*tr_, QStringLiteral("UPDATE LINKS SET PARENT_TASK_PART_ID = NULL WHERE LINK_ID = :L"), {link});
    // A write with no difference, placed between the real edit and the deletion: had it been
    // logged, the list would read "1,2,2,4".
    Scalar(*tr_, QStringLiteral("UPDATE LINKS SET CHILD_TASK_ID = CHILD_TASK_ID WHERE LINK_ID = :L"), {link});
    Scalar(*tr_, QStringLiteral("DELETE FROM LINKS WHERE LINK_ID = :L"), {link});
    EXPECT_EQ(loggedActions(*tr_, "LINKS", link), QStringLiteral("1,2,4"));
    // The first line of the details names the record and the second, after "Змінено:", lists what
    // changed. The executive is a reference to another row, so the field is named without its old
    // and new ids.
    EXPECT_EQ(loggedDetails(*tr_, "LINKS", link, 2), "Зв’язок виду 202\nЗмінено: Батьківський виконавець");
    // A deletion has the naming line alone, with no list of changes.
    EXPECT_EQ(loggedDetails(*tr_, "LINKS", link, 4), "Зв’язок виду 202");

    // A removed executive keeps the entries of its life and gets the removal.
    Scalar(*tr_, QStringLiteral("DELETE FROM TASK_PARTS WHERE TASK_PART_ID = :P"), {part});
    // The entries refer to the executive by a stored number, so they outlive the deleted row: the
    // earlier "1,2" is still there and the deletion adds the 4.
    EXPECT_EQ(loggedActions(*tr_, "TASK_PARTS", part), QStringLiteral("1,2,4"));
}

// An appeal and its questions: their additions, edits and deletions (the questions' with their
// appeal's), each with details that name the record; a write that only moves the state the
// database derives from the questions is no edit.
TEST_F(ActionsLogSchema, AppealsAndQuestionsLogTheirChanges)
{
    // Replaces the fixture's sign-in for the rest of the test. The entries are still expected to
    // belong to user 201, since loggedActions counts them by that id below.
    dbtest::SignInAs(*tr_, {}, true);
    const int journal = tasktest::AddJournal(*tr_);
    // The number, date and name given here come back in the details: 12 and 2026-03-05 become "№
    // 12" and "05.03.2026". COMPLAINT_TALLY_NUM is left out and starts as 0, which the later edit
    // shows as "0 → 1".
    const int appeal = Scalar(*tr_, QStringLiteral("INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, "
                                                   "DECLARANT_NAME) VALUES (:J, '2026-03-05 10:00', 12, 'Петренко Іван') "
                                                   "RETURNING COMPLAINT_ID"),
                              {journal})
                           .toInt();
    EXPECT_EQ(loggedActions(*tr_, "RORADOZURO", appeal), QStringLiteral("1"));

    // A question handed over for consideration moves its appeal's state: the question's
    // addition, not an edit of the appeal.
    const int question = Scalar(*tr_, QStringLiteral("INSERT INTO COMPLAINT_QUESTIONS (COMPLAINT_ID, "
                                                     "COMPL_QUESTION_FILLING_PHASE, COMPL_QUESTION_CONTENT) "
                                                     "VALUES (:A, 1, 'Ремонт даху') RETURNING COMPL_QUESTION_ID"),
                                {appeal})
                             .toInt();
    // Makes sure that adding the question really moved the appeal's state to 1. Without this the
    // check below, that the appeal has no edit entry, would prove nothing.
    ASSERT_EQ(Scalar(*tr_, QStringLiteral("SELECT COMPLAINT_STATE FROM RORADOZURO WHERE COMPLAINT_ID = :A"), {appeal}).toInt(), 1);
    Scalar(*tr_, QStringLiteral("UPDATE RORADOZURO SET COMPLAINT_STATE = COMPLAINT_STATE WHERE COMPLAINT_ID = :A"), {appeal});
    Scalar(*tr_, QStringLiteral("UPDATE COMPLAINT_QUESTIONS SET COMPL_QUESTION_CONTENT = COMPL_QUESTION_CONTENT "
                                "WHERE COMPL_QUESTION_ID = :Q"), {question});
    // Three writes have touched data since the appeal was added: the question with its effect on
    // the state, and two updates that change no value. None of them may add an entry to the
    // appeal.
    EXPECT_EQ(loggedActions(*tr_, "RORADOZURO", appeal), QStringLiteral("1"));
    EXPECT_EQ(loggedActions(*tr_, "COMPLAINT_QUESTIONS", question), QStringLiteral("1"));

    // Two columns change in one statement and give one entry. The details list the additional
    // number before the declarant, although the statement sets them the other way round, so the
    // order of the list does not follow the SET clause.
    Scalar(*tr_, QStringLiteral("UPDATE RORADOZURO SET DECLARANT_NAME = 'Петренко Іван Петрович', COMPLAINT_TALLY_NUM = 1 "
                                "WHERE COMPLAINT_ID = :A"), {appeal});
    Scalar(*tr_, QStringLiteral("UPDATE COMPLAINT_QUESTIONS SET COMPL_QUESTION_FILLING_PHASE = 2 WHERE COMPL_QUESTION_ID = :Q"),
           {question});
    EXPECT_EQ(loggedActions(*tr_, "RORADOZURO", appeal), QStringLiteral("1,2"));
    EXPECT_EQ(loggedActions(*tr_, "COMPLAINT_QUESTIONS", question), QStringLiteral("1,2"));
    // An edit says what changed: the values that read on their own, the names of the others.
    EXPECT_EQ(loggedDetails(*tr_, "RORADOZURO", appeal, 2), "№ 12/1 від 05.03.2026, Петренко Іван Петрович\nЗмінено: Додатковий "
                                                "номер: 0 → 1; Заявник: Петренко Іван → Петренко Іван Петрович");
    // The filling phase went from 1 to 2, but such a code says little to a reader, so the entry
    // gives the field's name without the values.
    EXPECT_EQ(loggedDetails(*tr_, "COMPLAINT_QUESTIONS", question, 2), "Питання № 1: Ремонт даху\nЗмінено: Етап заповнення");
    // One edit with both ways of showing a change: the content, a long text, is only named, while
    // the closing date is given as "— → 20.03.2026 14:30", the dash standing for the earlier NULL.
    Scalar(*tr_, QStringLiteral("UPDATE COMPLAINT_QUESTIONS SET MAIN_CLOSE_DATE = '2026-03-20 14:30', "
                                "COMPL_QUESTION_CONTENT = 'Ремонт покрівлі' WHERE COMPL_QUESTION_ID = :Q"), {question});
    EXPECT_EQ(loggedActions(*tr_, "COMPLAINT_QUESTIONS", question), QStringLiteral("1,2,2"));
    // This is already the second edit, and loggedDetails returns the later of the two. Its first
    // line carries the new content, "Ремонт покрівлі", so a record is named as it stands after the
    // write.
    EXPECT_EQ(loggedDetails(*tr_, "COMPLAINT_QUESTIONS", question, 2),
              "Питання № 1: Ремонт покрівлі\nЗмінено: Зміст питання; Дата закриття: — → 20.03.2026 14:30");

    // Removes the appeal alone; its question goes with it in the database. The question must still
    // get a deletion entry of its own, so its list ends in 4 although no statement here deletes
    // it.
    Scalar(*tr_, QStringLiteral("DELETE FROM RORADOZURO WHERE COMPLAINT_ID = :A"), {appeal});
    EXPECT_EQ(loggedActions(*tr_, "RORADOZURO", appeal), QStringLiteral("1,2,4"));
    EXPECT_EQ(loggedActions(*tr_, "COMPLAINT_QUESTIONS", question), QStringLiteral("1,2,2,4"));
    EXPECT_EQ(loggedDetails(*tr_, "RORADOZURO", appeal, 4), "№ 12/1 від 05.03.2026, Петренко Іван Петрович");
    // The details of the deletion use the last stored values, the content after the second edit
    // and not the one the question was added with.
    EXPECT_EQ(loggedDetails(*tr_, "COMPLAINT_QUESTIONS", question, 4), "Питання № 1: Ремонт покрівлі");
}

// One logged kind of record: how a record is added and edited (%1 a journal, %2 an official, %3
// an executive, %4 an administrative unit, %5 a task, %6 its executive, %7 an outgoing document,
// %8 an appeal), written again with nothing the user writes changed (none where every write is
// an edit), and what its edit and its deletion say (the incoming index begins with the journal's
// code, %1).
struct TLoggedKind {
    // Used both as the object's name in the log lookup and as the table of the DELETE, so it has
    // to be the real name of the table.
    const char* Table;
    // The key column, which the test puts into RETURNING to learn the new record's id and into the
    // WHERE of each later statement.
    const char* Key;
    // The test appends " RETURNING " and the key to this text, so it must be a complete INSERT
    // with no such clause of its own.
    const char* Insert;
    // Written without a WHERE because the test appends one for the new record. It should change at
    // least two fields where the expected text lists two, and it must lead to a single entry.
    const char* Update;
    // A null pointer makes the test skip this step. The text is used as it stands, without filling
    // in the %1 to %8 marks, so it must not contain any.
    const char* Unchanged;
    // The whole text of the edit's entry, compared exactly: the naming line, a line break, then
    // the changes in the database's order. Marks are filled in here as well.
    const char* Edit;
    // The naming line after the edit, so it holds the new values: the post added as "Радник" is
    // removed as "Старший радник". It is empty for TASK_PARTS, whose entries have no naming line,
    // and there Edit begins straight with "Змінено:".
    const char* Removed;
};

// To add a kind, give values whose old and new forms are both visible in the expected text. Rows
// may lean on what the test prepares before its loop, through the marks or by a lookup such as the
// property code 'ЗРС' or the template 'Розсилка'; those records must exist first.
const TLoggedKind LoggedKinds[] = {
    {"INCOMING_DOCUMENTS", "INCOMING_DOC_ID",
     "INSERT INTO INCOMING_DOCUMENTS (REG_JOURNAL_ID, INCOMING_DOC_DATE, INCOMING_DOC_NUM, DOC_FILLING_PHASE, "
     "DOC_CONTENT) VALUES (%1, '2026-03-10 10:00', 7, 0, 'Зміст')",
     "UPDATE INCOMING_DOCUMENTS SET DOC_CONTENT = 'Інший зміст', OUTGOING_DOC_NUM = '15/2', PAGES_COUNT = 3",
     "UPDATE INCOMING_DOCUMENTS SET DOC_OWNER = DOC_OWNER",
     "%1-7 від 10.03.2026\nЗмінено: Зміст документа; Кількість аркушів: — → 3; Вихідний номер документа кореспондента: "
     "— → 15/2",
     "%1-7 від 10.03.2026"},
    {"OUTGOING_DOCUMENTS", "OUTGOING_DOC_ID",
     "INSERT INTO OUTGOING_DOCUMENTS (REG_JOURNAL_ID, OUTGOING_DOC_DATE, OUTGOING_DOC_NUM, DOC_CONTENT, IS_COMPLITE_RECORD) "
     "VALUES (%1, '2026-04-01 09:30', 5, 'Відповідь', 1)",
     "UPDATE OUTGOING_DOCUMENTS SET INCOMING_DOC_NUM = '12', PAGES_COUNT = 3",
     "UPDATE OUTGOING_DOCUMENTS SET OUTGOING_DOC_OWNER = OUTGOING_DOC_OWNER",
     "№ 5 від 01.04.2026\nЗмінено: Номер вхідного документа: — → 12; Кількість аркушів: 1 → 3", "№ 5 від 01.04.2026"},
    {"DISPOSITIVE_DOCUMENTS", "DISPOSITIVE_DOC_ID",
     "INSERT INTO DISPOSITIVE_DOCUMENTS (REG_JOURNAL_ID, DISPOSITIVE_DOC_DATE, DISPOSITIVE_DOC_NUM, DOC_CONTENT, "
     "DOC_START_DATE, IS_COMPLITE_RECORD) VALUES (%1, '2026-04-01 09:30', 4, 'Наказ', '2026-04-02', 1)",
     "UPDATE DISPOSITIVE_DOCUMENTS SET DOC_STOP_DATE = '2026-12-31', DISPOSITIVE_DOC_COPIES = 2",
     "UPDATE DISPOSITIVE_DOCUMENTS SET DISPOSITIVE_DOC_OWNER = DISPOSITIVE_DOC_OWNER",
     "№ 4 від 01.04.2026\nЗмінено: Дата втрати чинності: — → 31.12.2026; Кількість примірників: 1 → 2",
     "№ 4 від 01.04.2026"},
    {"PRERECORDED_RORADOZURO", "PRERECORD_ID",
     "INSERT INTO PRERECORDED_RORADOZURO (REGISTER_DATE, REGISTER_NUMBER, DECLARANT_NAME) "
     "VALUES ('2026-03-05 10:00', 3, 'Петренко Іван')",
     "UPDATE PRERECORDED_RORADOZURO SET TELEPHONE = '123-45-67', ADMIN_UNIT_ID = %4",
     "UPDATE PRERECORDED_RORADOZURO SET QUESTIONS_COUNT = QUESTIONS_COUNT + 1",
     "№ 3 від 05.03.2026, Петренко Іван\nЗмінено: Телефон: — → 123-45-67; Адміністративна одиниця",
     "№ 3 від 05.03.2026, Петренко Іван"},
    {"TASKS", "TASK_ID",
     "INSERT INTO TASKS (REG_JOURNAL_ID, TASK_DATE, TASK_OFFICIAL_ID, TASK_CONTENT) "
     "VALUES (%1, '2026-03-05 00:00', %2, 'Розглянути')",
     "UPDATE TASKS SET TASK_CONTENT = 'Розглянути терміново', TASK_EXECUTE_DATE = '2026-03-20 14:30'",
     "UPDATE TASKS SET IS_LOCKED_BY_CHILD = IS_LOCKED_BY_CHILD",
     "Доручення від 05.03.2026\nЗмінено: Зміст доручення; Термін виконання: — → 20.03.2026 14:30",
     "Доручення від 05.03.2026"},
    {"TASK_PARTS", "TASK_PART_ID",
     "INSERT INTO TASK_PARTS (TASK_ID, EXECUTIVE_ID) VALUES (%5, %3)",
     "UPDATE TASK_PARTS SET TASK_PART_INFO = 'Підготувати відповідь'", "UPDATE TASK_PARTS SET EXECUTED = EXECUTED",
     "Змінено: Зміст доручення виконавцю", ""},
    {"POSTS", "POST_ID", "INSERT INTO POSTS (POST_CODE, POST_NAME) VALUES ('77', 'Радник')",
     "UPDATE POSTS SET POST_NAME = 'Старший радник'", "UPDATE POSTS SET POST_CODE = POST_CODE",
     "Старший радник\nЗмінено: Назва: Радник → Старший радник", "Старший радник"},
    {"EXECUTIVES", "EXECUTIVE_ID", "INSERT INTO EXECUTIVES (EXECUTIVE_NAME) VALUES ('Відділ освіти')",
     "UPDATE EXECUTIVES SET TELEPHONE = '22-33-44', CONTENT_DESCRIPTION = 'Школи'",
     "UPDATE EXECUTIVES SET EXECUTIVE_NAME = EXECUTIVE_NAME",
     "Відділ освіти\nЗмінено: Телефон: — → 22-33-44; Опис", "Відділ освіти"},
    {"CITIZEN_PICKUPS", "CITIZEN_PICKUP_ID", "INSERT INTO CITIZEN_PICKUPS (LASTNAME, FIRSTNAME) VALUES ('Коваль', 'Олена')",
     "UPDATE CITIZEN_PICKUPS SET MIDDLENAME = 'Петрівна'", "UPDATE CITIZEN_PICKUPS SET LASTNAME = LASTNAME",
     "Коваль Олена Петрівна\nЗмінено: По батькові: — → Петрівна", "Коваль Олена Петрівна"},
    {"POPULATION", "POPULATION_ID",
     "INSERT INTO POPULATION (ADMIN_UNIT_ID, INFO_DATE, POPULATION_COUNT) VALUES (%4, '2026-01-01', 1500)",
     "UPDATE POPULATION SET POPULATION_COUNT = 1600", "UPDATE POPULATION SET INFO_DATE = INFO_DATE",
     "01.01.2026: 1600\nЗмінено: Кількість населення: 1500 → 1600", "01.01.2026: 1600"},
    {"PERSONAL_RECEPTION_SCHEDULES", "RECEPTION_SCHEDULE_ID",
     "INSERT INTO PERSONAL_RECEPTION_SCHEDULES (CITIZEN_PICKUP_ID, RECEPTION_DATE, RECEPTION_TIME_FROM) "
     "VALUES (%2, '2026-03-12', '09:00')",
     "UPDATE PERSONAL_RECEPTION_SCHEDULES SET RECEPTION_TIME_TO = '12:00', RECEPTION_PLACE = 'к. 5'",
     "UPDATE PERSONAL_RECEPTION_SCHEDULES SET RECEPTION_DATE = RECEPTION_DATE",
     "12.03.2026 09:00\nЗмінено: Час по: — → 12:00; Місце прийому: — → к. 5", "12.03.2026 09:00"},
    {"DOC_ORIGINAL_FORMATS", "DOC_ORIGINAL_FORMAT_ID",
     "INSERT INTO DOC_ORIGINAL_FORMATS (DOC_ORIGINAL_FORMAT_NAME, DOC_ORIGINAL_FORMAT_EXTENSION) VALUES ('Скан', 'tif')",
     "UPDATE DOC_ORIGINAL_FORMATS SET STORE_JPEG_QUALITY = 90, WORK_DIRECTORY = 'скани'",
     "UPDATE DOC_ORIGINAL_FORMATS SET DOC_ORIGINAL_FORMAT_NAME = DOC_ORIGINAL_FORMAT_NAME",
     "Скан\nЗмінено: Якість JPEG при збереженні: 80 → 90; Робоча тека", "Скан"},
    {"REGISTRATION_JOURNALS", "REG_JOURNAL_ID",
     "INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, REG_JOURNAL_NAME) VALUES ('ЛС', 'Журнал листів')",
     "UPDATE REGISTRATION_JOURNALS SET REG_JOURNAL_NAME = 'Журнал скарг', USED_STOP_DATE = '2026-12-31'",
     "UPDATE REGISTRATION_JOURNALS SET REG_JOURNAL_CODE = REG_JOURNAL_CODE",
     "Журнал скарг\nЗмінено: Назва: Журнал листів → Журнал скарг; Кінець використання: — → 31.12.2026", "Журнал скарг"},
    {"OBTAINING_TYPES", "OBTAIN_TYPE_ID",
     "INSERT INTO OBTAINING_TYPES (OBTAIN_TYPE_CODE, OBTAIN_TYPE_NAME) VALUES ('Т9', 'Електронна пошта')",
     "UPDATE OBTAINING_TYPES SET OBTAIN_TYPE_RCC_NAME = 'Ел. пошта', COMPLAINT_KINDS = 3",
     "UPDATE OBTAINING_TYPES SET OBTAIN_TYPE_CODE = OBTAIN_TYPE_CODE",
     "Електронна пошта\nЗмінено: Назва в картці: — → Ел. пошта; Види звернень", "Електронна пошта"},
    {"DEPARTMENT_CATEGORIES", "DEP_CATEGORY_ID",
     "INSERT INTO DEPARTMENT_CATEGORIES (DEP_CATEGORY_NAME) VALUES ('Органи влади')",
     "UPDATE DEPARTMENT_CATEGORIES SET SORT_ORDER = 5", "UPDATE DEPARTMENT_CATEGORIES SET IS_SELF = IS_SELF",
     "Органи влади\nЗмінено: Порядок сортування: 0 → 5", "Органи влади"},
    {"ANALYSIS_GROUP_PACKS", "GROUP_PACK_ID", "INSERT INTO ANALYSIS_GROUP_PACKS (GROUP_PACK_NAME) VALUES ('Пакет 9')",
     "UPDATE ANALYSIS_GROUP_PACKS SET GROUP_PACK_NAME = 'Пакет 10', BY_MAIN_CLASSIFIER = 1",
     "UPDATE ANALYSIS_GROUP_PACKS SET REPORT_ID = REPORT_ID",
     "Пакет 10\nЗмінено: Назва: Пакет 9 → Пакет 10; За основним класифікатором", "Пакет 10"},
    // The kind of data of a group follows its pack's.
    {"ANALYSIS_DATA_GROUPS", "DATA_GROUP_ID",
     "INSERT INTO ANALYSIS_DATA_GROUPS (GROUP_TYPE, DATA_GROUP_NAME) VALUES (0, 'Група А')",
     "UPDATE ANALYSIS_DATA_GROUPS SET SORT_ORDER = 2, DATA_GROUP_COMMENT = 'Для звіту'",
     "UPDATE ANALYSIS_DATA_GROUPS SET GROUPING_SESSION = 7",
     "Група А\nЗмінено: Порядок сортування: 0 → 2; Коментар", "Група А"},
    {"STAT_REPORTS_INFO", "STAT_REPORT_ID",
     "INSERT INTO STAT_REPORTS_INFO (STAT_REPORT_NUM, STAT_REPORT_COMMENT) VALUES ('Т-9', 'Звіт про звернення')",
     "UPDATE STAT_REPORTS_INFO SET START_DATE = '2026-01-01', MAIN_PRINT_FUNCTION = 'STAT$T9'",
     "UPDATE STAT_REPORTS_INFO SET STAT_REPORT_NUM = STAT_REPORT_NUM",
     "Т-9 Звіт про звернення\nЗмінено: Початок використання: — → 01.01.2026; Функція побудови: — → STAT$T9",
     "Т-9 Звіт про звернення"},
    {"ADD_PROPERTIES_INFO", "ADD_PROPERTY_INFO_ID",
     "INSERT INTO ADD_PROPERTIES_INFO (ADD_PROPERTY_NAME, ADD_PROPERTY_CODE) VALUES ('Вага', 'ВАГ')",
     "UPDATE ADD_PROPERTIES_INFO SET ADD_PROPERTY_SHORT_NAME = 'В', ADD_PROPERTY_COMMENT = 'У кілограмах'",
     "UPDATE ADD_PROPERTIES_INFO SET ADD_PROPERTY_CODE = ADD_PROPERTY_CODE",
     "Вага\nЗмінено: Скорочена назва: — → В; Примітка", "Вага"},
    // A binding without a name of its own is named by its property.
    {"ADD_PROPERTIES_LINKS", "ADD_PROPERTY_LINK_ID",
     "INSERT INTO ADD_PROPERTIES_LINKS (REG_JOURNAL_ID, ADD_PROPERTY_OBJECT_TYPE, ADD_PROPERTY_INFO_ID) VALUES (%1, 1, "
     "(SELECT ADD_PROPERTY_INFO_ID FROM ADD_PROPERTIES_INFO WHERE ADD_PROPERTY_CODE = 'ЗРС'))",
     "UPDATE ADD_PROPERTIES_LINKS SET SORT_ORDER = 3, ADD_PROPERTY_WIDTH = 200",
     "UPDATE ADD_PROPERTIES_LINKS SET ADD_PROPERTY_STATES = ADD_PROPERTY_STATES",
     "Зріст\nЗмінено: Порядок сортування: — → 3; Ширина: — → 200", "Зріст"},
    {"DISPOSITIVE_MAILING_LIST", "DISPOSITIVE_MAILING_LIST_ID",
     "INSERT INTO DISPOSITIVE_MAILING_LIST (MAILING_LIST_TEMPLATE_ID, EXECUTIVE_ID) VALUES ((SELECT "
     "MAILING_LIST_TEMPLATE_ID FROM MAILING_LISTS_TEMPLATES WHERE MAILING_LIST_TEMPLATE_NAME = 'Розсилка'), %3)",
     "UPDATE DISPOSITIVE_MAILING_LIST SET DISPOSITIVE_DOC_COPIES = 2, ADD_SEND_INFO = 'Терміново'",
     "UPDATE DISPOSITIVE_MAILING_LIST SET EXECUTIVE_ID = EXECUTIVE_ID",
     "Відділ звернень\nЗмінено: Кількість примірників: 1 → 2; Додаткові відомості: — → Терміново", "Відділ звернень"},
    {"OUTGOING_MAILING_LIST", "MAILING_LIST_ID",
     "INSERT INTO OUTGOING_MAILING_LIST (OUTGOING_DOC_ID, CORRESPONDENT_NAME) VALUES (%7, 'ТОВ Лан')",
     "UPDATE OUTGOING_MAILING_LIST SET MAIL_ADDRESS = 'вул. Лісова, 1', MAIL_DATE = '2026-04-02'",
     "UPDATE OUTGOING_MAILING_LIST SET SENDING_TYPES = SENDING_TYPES",
     "ТОВ Лан\nЗмінено: Поштова адреса: — → вул. Лісова, 1; Дата надсилання поштою: — → 02.04.2026", "ТОВ Лан"},
    {"DOCUMENT_SIGNATURES_LIST", "SIGNATURE_ID",
     "INSERT INTO DOCUMENT_SIGNATURES_LIST (OUTGOING_DOC_ID, OFFICIAL_ID) VALUES (%7, %2)",
     "UPDATE DOCUMENT_SIGNATURES_LIST SET TELEPHONE = '12-34', SIGNATURE_TYPE = 1",
     "UPDATE DOCUMENT_SIGNATURES_LIST SET OFFICIAL_NAME = OFFICIAL_NAME",
     "Голова\nЗмінено: Вид підпису; Телефон: — → 12-34", "Голова"},
    // The printing mark is the printout's, not an edit.
    {"OBTAINING_WAYS", "OBTAIN_WAY_ID",
     "INSERT INTO OBTAINING_WAYS (COMPLAINT_ID, CORRESPONDENT_NAME, DOC_NUM, DOC_DATE) "
     "VALUES (%8, 'Міська рада', '15', '2026-03-01')",
     "UPDATE OBTAINING_WAYS SET HIGHER_ORG_OFFICIAL = 'Петренко', MAX_EXECUTE_TERM = 10",
     "UPDATE OBTAINING_WAYS SET IS_PRINTED = 1",
     "Міська рада № 15 від 01.03.2026\nЗмінено: Посадова особа кореспондента: — → Петренко; Граничний термін "
     "виконання: — → 10",
     "Міська рада № 15 від 01.03.2026"},
    // The export's marks are not the user's.
    {"TASK_STAGES", "TASK_STAGE_ID",
     "INSERT INTO TASK_STAGES (TASK_ID, TASK_PART_ID, TASK_STAGE_TYPE, TASK_STAGE_DATE, AS_EXECUTIVE) "
     "VALUES (%5, %6, 3, '2026-03-06 10:00', 1)",
     "UPDATE TASK_STAGES SET TASK_STAGE_CONTENT = 'Прийнято', TASK_STAGE_DATE = '2026-03-06 11:30'",
     "UPDATE TASK_STAGES SET EXPORT_DATE = CURRENT_TIMESTAMP, EXPORT_CONTENT = 'Вивантажено'",
     "Етап від 06.03.2026 11:30\nЗмінено: Дата етапу: 06.03.2026 10:00 → 06.03.2026 11:30; Зміст етапу",
     "Етап від 06.03.2026 11:30"},
    {"TASK_DOCUMENTS", "TASK_DOCUMENT_ID",
     "INSERT INTO TASK_DOCUMENTS (TASK_DOCUMENT_NUMBER, TASK_DOCUMENT_DATE, EXECUTIVE_ID) VALUES ('15', '2026-03-07', %3)",
     "UPDATE TASK_DOCUMENTS SET TASK_DOCUMENT_CONTENT = 'Відповідь', SIGN_OFFICIAL = 'Голова'",
     "UPDATE TASK_DOCUMENTS SET TASK_DOCUMENT_OWNER = TASK_DOCUMENT_OWNER",
     "№ 15 від 07.03.2026\nЗмінено: Зміст документа; Підписав: — → Голова", "№ 15 від 07.03.2026"},
    // The count of an original's changes is kept by the database.
    {"DOCUMENT_ORIGINALS", "DOC_ORIGINAL_ID",
     "INSERT INTO DOCUMENT_ORIGINALS (DOC_KIND, DATA_ID, DOC_ORIGINAL_NAME, DOC_ORIGINAL_FORMAT_ID) "
     "VALUES (0, %8, 'Скан заяви', (SELECT MIN(DOC_ORIGINAL_FORMAT_ID) FROM DOC_ORIGINAL_FORMATS))",
     "UPDATE DOCUMENT_ORIGINALS SET DOC_ORIGINAL_NAME = 'Заява', DOC_ORIGINAL_DEF_RIGHTS = 3",
     "UPDATE DOCUMENT_ORIGINALS SET DOC_ORIGINAL_CHANGES = DOC_ORIGINAL_CHANGES + 1",
     "Заява\nЗмінено: Назва: Скан заяви → Заява; Типові права", "Заява"},
    // A template written again unchanged has had the window's state saved anew under it.
    {"SYS_FORM_TEMPLATES", "FORM_TEMPLATE_ID",
     "INSERT INTO SYS_FORM_TEMPLATES (FORM_CODE, FORM_TEMPLATE_NAME, SCREEN_WIDTH) VALUES ('TTestForm', 'Мій', 1024)",
     "UPDATE SYS_FORM_TEMPLATES SET FORM_TEMPLATE_NAME = 'Робочий', SCREEN_WIDTH = 1280", nullptr,
     "Робочий\nЗмінено: Назва: Мій → Робочий; Ширина екрана: 1024 → 1280", "Робочий"},
};

// Every logged kind: an edit says what changed, a write that changes nothing the user writes is
// no edit, and a deletion names what was removed.
TEST_F(ActionsLogSchema, EachKindOfRecordLogsWhatAnEditChanged)
{
    dbtest::SignInAs(*tr_, {}, true);
    const int journal = tasktest::AddJournal(*tr_);
    // These names are also expected results: "Голова" names the signature's entries and "Відділ
    // звернень" those of the mailing list, so renaming either means changing the table too.
    const int official = tasktest::AddOfficial(*tr_, QStringLiteral("Голова"));
    const int executive = tasktest::AddExecutive(*tr_, QStringLiteral("Відділ звернень"));
    const int unit = Scalar(*tr_, QStringLiteral("INSERT INTO ADMINISTRATIVE_UNITS (ADMIN_UNIT_CODE, ADMIN_UNIT_NAME) "
                                                 "VALUES ('Р9', 'Район') RETURNING ADMIN_UNIT_ID")).toInt();
    const int task = tasktest::AddTask(*tr_, journal, official);
    const int part = tasktest::AddPart(*tr_, task, executive);
    // The stage of the table follows the part's acceptance: only a stage after the first is removed.
    Scalar(*tr_, QStringLiteral("INSERT INTO TASK_STAGES (TASK_ID, TASK_PART_ID, TASK_STAGE_TYPE, TASK_STAGE_DATE, "
                                "AS_EXECUTIVE) VALUES (:T, :P, 1, '2026-03-06 09:00', 1)"),
           {task, part});
    // Supplies %7 for the mailing list and the signatures. Its number 6 differs from the 5 that
    // the OUTGOING_DOCUMENTS row of the table registers in the same journal.
    const int outgoing = Scalar(*tr_, QStringLiteral("INSERT INTO OUTGOING_DOCUMENTS (REG_JOURNAL_ID, OUTGOING_DOC_DATE, "
                                                     "OUTGOING_DOC_NUM, DOC_CONTENT, IS_COMPLITE_RECORD) VALUES (:J, "
                                                     "'2026-04-01 09:30', 6, 'Лист', 1) RETURNING OUTGOING_DOC_ID"),
                                {journal})
                             .toInt();
    const int appeal = Scalar(*tr_, QStringLiteral("INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, "
                                                   "DECLARANT_NAME) VALUES (:J, '2026-03-05 10:00', 13, 'Петренко Іван') "
                                                   "RETURNING COMPLAINT_ID"),
                              {journal})
                           .toInt();
    // The row for ADD_PROPERTIES_LINKS finds this property by its code and expects its name,
    // "Зріст", in the details, as the binding has no name of its own.
    Scalar(*tr_, QStringLiteral("INSERT INTO ADD_PROPERTIES_INFO (ADD_PROPERTY_NAME, ADD_PROPERTY_CODE) VALUES ('Зріст', 'ЗРС')"));
    Scalar(*tr_, QStringLiteral("INSERT INTO MAILING_LISTS_TEMPLATES (MAILING_LIST_TEMPLATE_NAME) VALUES ('Розсилка')"));
    // Puts the ids of the prepared records in place of the marks, in statements and expected texts
    // alike. With journal 42, "%1-7 від 10.03.2026" becomes "42-7 від 10.03.2026". The replacement
    // is plain text, so a mark "%10" would be taken for "%1" followed by a zero.
    const auto fill = [&](const char* sql) {
        QString text = QString::fromUtf8(sql);
        // The first pair names its type so that the compiler can deduce the list's element type;
        // the bare braces after it could not give it by themselves.
        for (const auto& [mark, key] : {std::pair{"%1", journal}, {"%2", official}, {"%3", executive}, {"%4", unit},
                                        {"%5", task}, {"%6", part}, {"%7", outgoing}, {"%8", appeal}})
            text.replace(QLatin1String(mark), QString::number(key));
        return text;
    };
    for (const TLoggedKind& kind : LoggedKinds) {
        SCOPED_TRACE(kind.Table);
        // The new id drives all the later steps of the row: the WHERE, and the search for the
        // record's entries in the log.
        const int record =
            Scalar(*tr_, fill(kind.Insert) + QStringLiteral(" RETURNING ") + QLatin1String(kind.Key)).toInt();
        // The %1 and %2 here belong to arg() and not to fill: for a post with id 5 the text is "
        // WHERE POST_ID = 5". It is joined to statements that have already been filled.
        const QString where = QStringLiteral(" WHERE %1 = %2").arg(QLatin1String(kind.Key)).arg(record);
        Scalar(*tr_, fill(kind.Update) + where);
        if (kind.Unchanged)
            Scalar(*tr_, QString::fromUtf8(kind.Unchanged) + where);
        // Checked after the unchanged write, so "1,2" says two things at once: the edit was logged
        // once, and the write that followed left no entry.
        EXPECT_EQ(loggedActions(*tr_, kind.Table, record), QStringLiteral("1,2"));
        EXPECT_EQ(loggedDetails(*tr_, kind.Table, record, 2), fill(kind.Edit).toStdString());
        // The deletion comes after the checks of the edit and completes the record's life. It also
        // takes the row's record away before the next kind is tried.
        Scalar(*tr_, QStringLiteral("DELETE FROM %1").arg(QLatin1String(kind.Table)) + where);
        EXPECT_EQ(loggedActions(*tr_, kind.Table, record), QStringLiteral("1,2,4"));
        EXPECT_EQ(loggedDetails(*tr_, kind.Table, record, 4), fill(kind.Removed).toStdString());
    }
}

// A template written again with the same fields has had the window's state saved anew under it:
// that is its edit.
TEST_F(ActionsLogSchema, ATemplateSavedAgainIsAnEdit)
{
    // SCREEN_WIDTH is left out, as this test needs nothing but a name to write again. It runs
    // under the fixture's sign-in as user 201.
    const int id = Scalar(*tr_, QStringLiteral("INSERT INTO SYS_FORM_TEMPLATES (FORM_CODE, FORM_TEMPLATE_NAME) "
                                               "VALUES ('TTestForm', 'Мій') RETURNING FORM_TEMPLATE_ID")).toInt();
    // Sets the name it already has. For the other kinds such a write leaves no trace, which is why
    // the template's row in the table has no Unchanged statement.
    Scalar(*tr_, QStringLiteral("UPDATE SYS_FORM_TEMPLATES SET FORM_TEMPLATE_NAME = 'Мій' WHERE FORM_TEMPLATE_ID = :I"), {id});
    EXPECT_EQ(loggedActions(*tr_, "SYS_FORM_TEMPLATES", id), QStringLiteral("1,2"));
    // No field differs, so the list of changes consists of "Стан вікна", the window's state,
    // without values.
    EXPECT_EQ(loggedDetails(*tr_, "SYS_FORM_TEMPLATES", id, 2), "Мій\nЗмінено: Стан вікна");
}

}
