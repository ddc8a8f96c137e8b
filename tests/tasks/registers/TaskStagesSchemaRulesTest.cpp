// What the server decides about the stages of a task whoever asks: which stage row a plain
// DELETE may remove, where the part's current stage, date and term go afterwards, and the
// export mark that only the last stage loses. The list's view and its chain columns with them.
#include "platform/IBError.h"
#include "support/TaskTestData.h"
#include "SystemStageWrites.h"

#include <gtest/gtest.h>

using namespace dbtest;
using namespace tasktest;

namespace {

// A row as texts, "-" for NULL, so that the column types do not matter.
QStringList texts(const QVariantList& row)
{
    // A NULL and an empty string stay apart here: NULL becomes "-", an empty text stays "". The
    // list keeps the column order, so an expected list must follow the SELECT.
    QStringList t;
    for (const QVariant& v : row)
        t << (v.isNull() ? QStringLiteral("-") : v.toString());
    return t;
}

// Gives each test a fresh task with one part and no stages added yet. Tests add the stages
// themselves and work in the transaction behind tr_.
class TaskStagesRules : public TaskSchemaTest {
protected:
    void SetUp() override
    {
        // The base goes first: the next lines dereference tr_ and use journal_ and official_,
        // which this class does not set. The part needs the key of the task, hence the order.
        TaskSchemaTest::SetUp();
        task_ = AddTask(*tr_, journal_, official_);
        part_ = AddPart(*tr_, task_, executive_);
    }
    // The statement refused with the named exception.
    bool refused(const QString& sql, const QVariantList& values, const char* exception)
    {
        // Runs the statement behind a savepoint, so a refusal undoes just that statement and the
        // test goes on in the same transaction. Setting RULES again on a later call replaces the
        // earlier savepoint.
        try {
            Scalar(*tr_, QStringLiteral("SAVEPOINT RULES"));
            Scalar(*tr_, sql, values);
        } catch (const EIBError& e) {
            Scalar(*tr_, QStringLiteral("ROLLBACK TO SAVEPOINT RULES"));
            // A refusal with another exception fails the test here, yet the function still returns
            // true, since the statement was refused.
            EXPECT_TRUE(e.Message().contains(QLatin1String(exception))) << e.Message().toStdString();
            // An empty name means that no refusal is expected. Every message contains the empty
            // text, so the check above passes, and this branch reports what the server said.
            if (!*exception)
                ADD_FAILURE() << e.Message().toStdString();
            return true;
        }
        // Nothing is rolled back on success: an accepted DELETE or procedure call stays in effect
        // for the rest of the test.
        return false;
    }
    bool deleteRefused(int stage, const char* exception = "E_TASK_STAGE_REMOVAL")
    {
        return refused(QStringLiteral("DELETE FROM TASK_STAGES WHERE TASK_STAGE_ID = :P"), {stage}, exception);
    }
    int task_ = 0;
    int part_ = 0;
};

TEST_F(TaskStagesRules, ViewChainsTheRowsOfEachPart)
{
    const int first = AddStage(*tr_, task_, part_, 1, true);
    const int second = AddStage(*tr_, task_, part_, 3, true);
    // A second part of the same task, with its own stage added last. A chain built per task
    // instead of per part would show that stage as the one after second.
    const int other = AddPart(*tr_, task_, executive_);
    AddStage(*tr_, task_, other, 1, true);
    const QVariantList a = FirstRow(*tr_, QStringLiteral("SELECT TASK_STAGE_NUMBER, PREVIOUS_TASK_STAGE_ID, NEXT_TASK_STAGE_ID, "
                                                         "TASK_STAGE_AS_EXECUTIVE, OWNER_SHORT_NAME, TASK_CONTENT, LINK_ID, IS_LINKED "
                                                         "FROM TASK_STAGES_VIEW WHERE TASK_STAGE_ID = :P"),
                                    {first});
    // First in its part: number 1, no previous row, and second as the next.
    EXPECT_EQ(texts(a), (QStringList{"1", "-", QString::number(second), "1", "Відділ звернень", "Розглянути", "-", "0"}));
    const QVariantList b = FirstRow(*tr_, QStringLiteral("SELECT TASK_STAGE_NUMBER, PREVIOUS_TASK_STAGE_ID, PREVIOUS_TASK_STAGE_TYPE, "
                                                         "NEXT_TASK_STAGE_ID FROM TASK_STAGES_VIEW WHERE TASK_STAGE_ID = :P"),
                                    {second});
    // Number 2, preceded by first, whose type is 1, and nothing after it.
    EXPECT_EQ(texts(b), (QStringList{"2", QString::number(first), "1", "-"})) << "the other part's row does not join the chain";
}

// Plain SQL cannot remove what the list does not offer.
TEST_F(TaskStagesRules, DeleteOnlyTheLastUnlinkedStageOfItsOwn)
{
    // Types 1, 3 and 4 in a row. Each obstacle below is set up alone and taken away again, so that
    // a refusal has one cause.
    const int first = AddStage(*tr_, task_, part_, 1, true);
    const int middle = AddStage(*tr_, task_, part_, 3, true);
    const int last = AddStage(*tr_, task_, part_, 4, false);
    // This refusal carries a different exception from the default one that the later cases expect.
    EXPECT_TRUE(deleteRefused(middle, "E_TASK_NO_PRIVILEGE")) << "a stage followed by another";

    // Linked from another record (not an answer document's link).
    Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, CHILD_TASK_ID, CHILD_TASK_STAGE_ID) VALUES (203, :P1, :P2)"),
           {task_, last});
    EXPECT_TRUE(deleteRefused(last)) << "a linked stage";
    Scalar(*tr_, QStringLiteral("DELETE FROM LINKS WHERE CHILD_TASK_STAGE_ID = :P AND LINK_TYPE = 203"), {last});

    // The flag alone is enough for a refusal; the link row of the previous case is already gone.
    Scalar(*tr_, QStringLiteral("UPDATE TASK_STAGES SET IS_LINKED = 1 WHERE TASK_STAGE_ID = :P"), {last});
    EXPECT_TRUE(deleteRefused(last)) << "an imported stage";
    Scalar(*tr_, QStringLiteral("UPDATE TASK_STAGES SET IS_LINKED = 0 WHERE TASK_STAGE_ID = :P"), {last});

    // The manager's map without the return to "Виконане" (bit 7 of row 3).
    SetGlobalMap(*tr_, QStringLiteral("DEFMANAGERTASKSTAGESMAP"), 0x000000E070C1E0E0ull);
    // The two map values differ in one byte, 0x70 against 0xF0, which is bit 7 of byte 3 counted
    // from the lowest as 0. Row 3 matches the type of middle, the stage the part would return to.
    EXPECT_TRUE(deleteRefused(last)) << "the map does not allow the return";
    SetGlobalMap(*tr_, QStringLiteral("DEFMANAGERTASKSTAGESMAP"), 0x000000E0F0C1E0E0ull);

    // With the obstacles gone the same DELETE passes and really removes the row. That makes middle
    // the last stage, so the next line can remove what was refused at the start.
    EXPECT_FALSE(deleteRefused(last));
    EXPECT_FALSE(deleteRefused(middle));
    EXPECT_TRUE(deleteRefused(first)) << "the first stage stays";
    EXPECT_EQ(StageRows(*tr_, task_), 1);
    EXPECT_EQ(PartStage(*tr_, part_), 1);

    // With its task every row goes.
    Scalar(*tr_, QStringLiteral("DELETE FROM TASKS WHERE TASK_ID = :P"), {task_});
    // Removing the task also takes the first stage, which a DELETE of its own could not remove.
    EXPECT_EQ(StageRows(*tr_, task_), 0);
}

// The part follows the latest remaining row by date, then key, with the term that row set.
TEST_F(TaskStagesRules, PartFollowsTheLatestRemainingStage)
{
    const int start = AddStage(*tr_, task_, part_, 1, true);
    const int done = AddStage(*tr_, task_, part_, 3, true);
    const int rework = AddStage(*tr_, task_, part_, 4, false, QStringLiteral("2027-02-01 00:00:00"));
    const int again = AddStage(*tr_, task_, part_, 3, true);
    const int last = AddStage(*tr_, task_, part_, 4, false, QStringLiteral("2027-03-01 00:00:00"));
    // Rework and the second "Виконане" on one date: the higher key wins.
    const auto dated = [this](int stage, const char* date) {
        // The dates are set explicitly, since the test needs an exact tie between two rows.
        SystemWrite(*tr_, QStringLiteral("UPDATE TASK_STAGES SET TASK_STAGE_DATE = CAST(:P1 AS TIMESTAMP) WHERE TASK_STAGE_ID = :P2"),
                    {QString::fromLatin1(date), stage});
    };
    dated(start, "2026-01-01 10:00:00");
    dated(done, "2026-01-02 10:00:00");
    dated(rework, "2026-01-03 10:00:00");
    dated(again, "2026-01-03 10:00:00");
    dated(last, "2026-01-04 10:00:00");
    // Of the remaining rows, rework and again share the latest date, and again was added later.
    // The term of the deleted row, 2027-03-01, must go with it.
    Scalar(*tr_, QStringLiteral("DELETE FROM TASK_STAGES WHERE TASK_STAGE_ID = :P"), {last});
    const QVariantList row = FirstRow(*tr_, QStringLiteral("SELECT TASK_STAGE_TYPE, CURRENT_TASK_STAGE_ID, "
                                                           "IIF(EXECUTE_DATE = TIMESTAMP '2027-02-01 00:00', 1, 0) "
                                                           "FROM TASK_PARTS WHERE TASK_PART_ID = :P"),
                                      {part_});
    // The values come from two rows: type 3 and the key from again, which set no term, and
    // 2027-02-01 from rework, the latest row that did. The "1" is the IIF result for a matching
    // term.
    EXPECT_EQ(texts(row), (QStringList{"3", QString::number(again), "1"}))
        << "stage and key of the latest row, the term of row " << rework;
}

// With no remaining row that set a term, the part gets back the term it was given, the last one
// the card wrote, and the task's term follows its parts.
TEST_F(TaskStagesRules, RemovingTheStageThatSetTheTermGivesTheTermBack)
{
    // Reads a date as server text, to be compared with the expected strings down to the fraction.
    // Table and column names cannot be bound as parameters, so they are put into the text; the key
    // is bound.
    const auto term = [this](const char* column, const char* table, const char* key, int id) {
        return Scalar(*tr_, QStringLiteral("SELECT CAST(%1 AS VARCHAR(24)) FROM %2 WHERE %3 = :P1")
                                .arg(QLatin1String(column), QLatin1String(table), QLatin1String(key)),
                      {id})
            .toString()
            .toStdString();
    };
    const auto ofPart = [&](int part) { return term("EXECUTE_DATE", "TASK_PARTS", "TASK_PART_ID", part); };
    const auto ofTask = [&](int task) { return term("TASK_EXECUTE_DATE", "TASKS", "TASK_ID", task); };
    struct Case {
        const char* what;
        const char* givenAfterStage; // a term the card gives while the stage's term stands, or none
        const char* expected;
    };
    // First case: 2026-05-01 is given, the stage sets 2027-02-01, and its removal brings
    // 2026-05-01 back. Second case: 2026-06-01 is given over the stage's term, and the removal
    // must keep it instead of going back to 2026-05-01.
    const Case cases[] = {
        {"the term given first", nullptr, "2026-05-01 00:00:00.0000"},
        {"the term given last", "2026-06-01 00:00:00", "2026-06-01 00:00:00.0000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs its own task and part, because the terms written in one case would carry
        // over into the next.
        const int task = AddTask(*tr_, journal_, official_);
        const int part = AddPart(*tr_, task, executive_);
        Scalar(*tr_, QStringLiteral("UPDATE TASKS SET TASK_EXECUTE_DATE = TIMESTAMP '2026-05-01 00:00' WHERE TASK_ID = :P1"), {task});
        Scalar(*tr_, QStringLiteral("UPDATE TASK_PARTS SET EXECUTE_DATE = TIMESTAMP '2026-05-01 00:00' WHERE TASK_PART_ID = :P1"),
               {part});
        AddStage(*tr_, task, part, 1, true);
        AddStage(*tr_, task, part, 3, true);
        // The one stage here with a term; the two before it have none, so after its removal no
        // remaining row can supply one.
        const int rework = AddStage(*tr_, task, part, 4, false, QStringLiteral("2027-02-01 00:00:00"));
        EXPECT_EQ(ofPart(part), "2027-02-01 00:00:00.0000") << "the stage's term";
        EXPECT_EQ(ofTask(task), "2027-02-01 00:00:00.0000");
        if (c.givenAfterStage)
            Scalar(*tr_, QStringLiteral("UPDATE TASK_PARTS SET EXECUTE_DATE = CAST(:P1 AS TIMESTAMP) WHERE TASK_PART_ID = :P2"),
                   {QString::fromLatin1(c.givenAfterStage), part});
        Scalar(*tr_, QStringLiteral("DELETE FROM TASK_STAGES WHERE TASK_STAGE_ID = :P"), {rework});
        EXPECT_EQ(ofPart(part), c.expected);
        EXPECT_EQ(ofTask(task), c.expected) << "the task follows its part";
    }
}

TEST_F(TaskStagesRules, ExportMarkComesOffTheLastStageOnly)
{
    const int first = AddStage(*tr_, task_, part_, 1, true);
    const int last = AddStage(*tr_, task_, part_, 3, true);
    // Both rows get the mark, so the refusal for first comes from its place in the chain and not
    // from a missing mark.
    SystemWrite(*tr_, QStringLiteral("UPDATE TASK_STAGES SET EXPORT_DATE = CURRENT_TIMESTAMP, EXPORT_CONTENT = 'Експорт' "
                                     "WHERE TASK_ID = :P"),
                {task_});
    EXPECT_TRUE(refused(QStringLiteral("EXECUTE PROCEDURE COMPL$CLEARTASKSTAGEEXPORTSTATE(:P)"), {first},
                        "E_TASK_STAGE_EXPORT"));
    // Another user's stage, for a user without full rights.
    SystemWrite(*tr_, QStringLiteral("UPDATE TASK_STAGES SET TASK_STAGE_OWNER = -5 WHERE TASK_STAGE_ID = :P"), {last});
    // Switches the rights flag of the signed-in user within the same transaction, so one stage can
    // be tried with and without full rights.
    const auto fullRights = [this](const char* flag) {
        dbtest::SignInAs(*tr_, {}, QString::fromLatin1(flag));
    };
    fullRights("1");
    EXPECT_FALSE(refused(QStringLiteral("EXECUTE PROCEDURE COMPL$CLEARTASKSTAGEEXPORTSTATE(:P)"), {last}, ""))
        << "a user with full rights clears anyone's stage";
    // The accepted call above has cleared the mark, so it is set again before the next attempts.
    SystemWrite(*tr_, QStringLiteral("UPDATE TASK_STAGES SET EXPORT_DATE = CURRENT_TIMESTAMP WHERE TASK_STAGE_ID = :P"), {last});
    // The stage still belongs to user -5; just the flag changes, and the same call is now refused.
    fullRights("0");
    EXPECT_TRUE(refused(QStringLiteral("EXECUTE PROCEDURE COMPL$CLEARTASKSTAGEEXPORTSTATE(:P)"), {last},
                        "E_TASK_NO_PRIVILEGE"));
    // Now the owner changes and the flag stays "0", so the acceptance below rests on ownership.
    // The server supplies the user's key itself.
    SystemWrite(*tr_, QStringLiteral("UPDATE TASK_STAGES SET TASK_STAGE_OWNER = SYS$GETCURRENTUSERID() WHERE TASK_STAGE_ID = :P"),
                {last});
    EXPECT_FALSE(refused(QStringLiteral("EXECUTE PROCEDURE COMPL$CLEARTASKSTAGEEXPORTSTATE(:P)"), {last}, ""));
    EXPECT_EQ(texts(FirstRow(*tr_, QStringLiteral("SELECT EXPORT_DATE, EXPORT_CONTENT FROM TASK_STAGES WHERE TASK_STAGE_ID = :P"),
                             {last})),
              (QStringList{"-", "-"}));
    EXPECT_EQ(PartStage(*tr_, part_), 3) << "the stage itself is untouched";
}

}
