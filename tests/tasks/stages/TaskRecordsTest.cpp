// The task records: the packed TASK_PARAMS word through its accessors, what the records
// compare (only what the user edits), how a task document binds its author and signer, and
// the additional-property column record.
#include "platform/IBQuery.h"
#include "tasks/stages/Addpropertycolumndata.h"
#include "tasks/stages/Taskdata.h"
#include "tasks/stages/Taskdocumentdata.h"
#include "tasks/stages/Taskstagedata.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Sets fields on records held in memory and checks what Clear, Assign, IsEqual and IsModified make
// of them; no case here opens a database. Clear is tried on fields filled with values other than
// the defaults, so a default found afterwards comes from Clear. The comparison tables start from a
// known record, take a copy with SaveOriginal, apply one change and ask IsModified whether it
// counts. IsEqual passes over several fields, so the copy test also reads fields one by one. The
// binding test gives SQL text to a query and reads the parameters back without executing it.
TEST(TaskData, ClearedRecord)
{
    TTaskData task;
    // All 32 bits are set first, so a getter that returns 0 after Clear proves that its bits were
    // reset.
    task.FTaskParams = 0xFFFFFFFFu;
    task.FStoreOnAccept = false;
    task.FContent = QStringLiteral("Розглянути");
    task.Clear();
    // The cleared word is 1 and not 0, because the type sits in the lowest three bits and the
    // default type is 1. Bit 3 is clear, which GetControlKind reports as kind 1.
    EXPECT_EQ(task.FTaskParams, 1u);
    EXPECT_EQ(task.GetTaskType(), 1u);
    EXPECT_EQ(task.GetControlKind(), 1);
    EXPECT_EQ(task.GetNextTaskTerm(), 0u);
    // The OR of the four fields is 0 only when each of them is 0, so one check covers them all.
    EXPECT_EQ(task.GetPreviousTasksStageChange() | task.GetNextTaskTermUnits() | task.GetNextTaskTermDirection() |
                  task.GetNextTasksStageChange(),
              0u);
    EXPECT_FALSE(task.GetScheduleUsed());
    EXPECT_FALSE(task.GetAutoGenerateNextTasks());
    EXPECT_TRUE(task.FStoreOnAccept);
    EXPECT_TRUE(task.FContent.isEmpty());
    EXPECT_TRUE(task.FDocumentId.IsEmpty());
}

// Each setter writes its own bits, keeps every other bit and keeps only as many bits of its
// argument as it owns.
TEST(TaskData, SettersKeepTheOtherBits)
{
    // ownBits is the mask of the bits a setter may touch. expectedOwn is the value expected under
    // that mask, already shifted to its place in the word.
    struct Case {
        const char* name;
        std::function<void(TTaskData&)> set;
        std::uint32_t ownBits;
        std::uint32_t expectedOwn;
    };
    // An argument too wide for its field loses its high bits and does not spill into the
    // neighbours. Type 9 is binary 1001 and keeps 001, which is 1; stage change 6 is 110 and keeps
    // 10, which is 0x20 at bit 4; term 1024 needs an eleventh bit, so its ten-bit field becomes 0.
    // The control kind is stored less one: kind 2 sets bit 3 and kind 1 clears it.
    const Case cases[] = {
        {"type 3", [](TTaskData& t) { t.SetTaskType(3); }, 0x7u, 0x3u},
        {"type 9 keeps 3 bits", [](TTaskData& t) { t.SetTaskType(9); }, 0x7u, 0x1u},
        {"control kind 2", [](TTaskData& t) { t.SetControlKind(2); }, 0x8u, 0x8u},
        {"control kind 1", [](TTaskData& t) { t.SetControlKind(1); }, 0x8u, 0x0u},
        {"previous tasks 3", [](TTaskData& t) { t.SetPreviousTasksStageChange(3); }, 0x30u, 0x30u},
        {"previous tasks 6 keeps 2 bits", [](TTaskData& t) { t.SetPreviousTasksStageChange(6); }, 0x30u, 0x20u},
        {"hours", [](TTaskData& t) { t.SetNextTaskTermUnits(1); }, 0x40u, 0x40u},
        {"term 1000", [](TTaskData& t) { t.SetNextTaskTerm(999); }, 0x3FFu << 7, 999u << 7},
        {"term 1024 wraps to 0", [](TTaskData& t) { t.SetNextTaskTerm(1024); }, 0x3FFu << 7, 0u},
        {"from the execute date", [](TTaskData& t) { t.SetNextTaskTermDirection(1); }, 1u << 17, 1u << 17},
        {"next tasks 2", [](TTaskData& t) { t.SetNextTasksStageChange(2); }, 3u << 20, 2u << 20},
        {"schedule used", [](TTaskData& t) { t.SetScheduleUsed(true); }, 1u << 30, 1u << 30},
        {"generation on", [](TTaskData& t) { t.SetAutoGenerateNextTasks(true); }, 1u << 31, 1u << 31},
    };
    // Starting from 0 shows bits set by mistake, starting from all ones shows bits cleared by
    // mistake or old bits left under the new value, and the mixed word tries both at once.
    for (const std::uint32_t before : {0u, 0xFFFFFFFFu, 0xA5A5A5A5u}) {
        for (const Case& c : cases) {
            TTaskData task;
            task.FTaskParams = before;
            c.set(task);
            // The two masks split the word: outside ownBits the starting value must survive,
            // inside it the new value must stand whatever was there before.
            EXPECT_EQ(task.FTaskParams & ~c.ownBits, before & ~c.ownBits) << c.name;
            EXPECT_EQ(task.FTaskParams & c.ownBits, c.expectedOwn) << c.name;
        }
    }
    // A record that nobody cleared by hand already has type 1. Writing the term at bits 7 to 16
    // and the control kind at bit 3 leaves that type in place, and both values read back as they
    // were given.
    TTaskData task;
    task.SetNextTaskTerm(999);
    task.SetControlKind(2);
    EXPECT_EQ(task.GetNextTaskTerm(), 999u);
    EXPECT_EQ(task.GetControlKind(), 2);
    EXPECT_EQ(task.GetTaskType(), 1u);
}

TEST(TaskData, ComparesOnlyWhatTheUserEdits)
{
    // equal is true when the change must not count as an edit, so IsModified is expected to return
    // its opposite.
    struct Case {
        const char* name;
        std::function<void(TTaskData&)> change;
        bool equal;
    };
    // The manager counts as changed when both key and name differ; another key under the same
    // name, or another name under the same key, does not count. The obtaining way goes by its key,
    // so a new name alone is ignored. Content is compared exactly, and even one added space is a
    // change.
    const Case cases[] = {
        {"manager's other key, same name",
         [](TTaskData& t) {
             t.FManager.Key = 8;
             t.FManager.SetValue(0, QStringLiteral("Голова"));
         },
         true},
        {"manager's other key and name",
         [](TTaskData& t) {
             t.FManager.Key = 8;
             t.FManager.SetValue(0, QStringLiteral("Заступник"));
         },
         false},
        {"manager's name only", [](TTaskData& t) { t.FManager.SetValue(0, QStringLiteral("Інше")); }, true},
        {"context document", [](TTaskData& t) { t.FDocumentId = 77; }, true},
        {"document part and dates",
         [](TTaskData& t) {
             t.FDocPartId = 5;
             t.FDocDate = 46000;
             t.FDocDesiredExecuteDate = 46001;
         },
         true},
        {"journal", [](TTaskData& t) { t.FJournal.FName = QStringLiteral("Інший"); }, true},
        {"flags", [](TTaskData& t) { t.FLocked = t.FIsLinked = t.FIsMigrated = true; }, true},
        {"obtaining way's name", [](TTaskData& t) { t.FObtainWay.SetValue(0, QStringLiteral("Х")); }, true},
        {"obtaining way", [](TTaskData& t) { t.FObtainWay.Key = 3; }, false},
        {"content", [](TTaskData& t) { t.FContent += QLatin1Char(' '); }, false},
        {"task params", [](TTaskData& t) { t.SetTaskType(2); }, false},
        {"schedule", [](TTaskData& t) { t.FScheduleParams = 1; }, false},
        {"execute date", [](TTaskData& t) { t.FExecuteDate = 46010; }, false},
        {"task date", [](TTaskData& t) { t.FTaskDate = 46010; }, false},
    };
    for (const Case& c : cases) {
        TTaskData a;
        a.FManager.Key = 7;
        a.FManager.SetValue(0, QStringLiteral("Голова"));
        a.FContent = QStringLiteral("Розглянути");
        // The copy must be taken after the baseline is filled and before the change, since
        // IsModified compares the record with this copy.
        a.SaveOriginal();
        c.change(a);
        EXPECT_EQ(!a.IsModified(), c.equal) << c.name;
    }
}

TEST(TaskData, AssignCopiesEverything)
{
    TTaskData a;
    a.Id = 15;
    a.FManager.Key = 7;
    a.FManager.SetValue(0, QStringLiteral("Голова"));
    a.FObtainWay.SetValue(2, 44);
    a.FJournal.Id = 3;
    // 0x40 is the bit that UseOnLineAccounting reads; the check on b further down shows that the
    // journal's parameters were copied too.
    a.FJournal.FMainBitParams = 0x40;
    a.FDocumentId = 9;
    a.FStoreOnAccept = false;
    TTaskData b;
    b.Assign(a);
    // Equality alone proves little here, because it ignores the journal, the context document and
    // the obtaining way's name. The checks that follow read such fields directly.
    EXPECT_TRUE(b.IsEqual(a));
    EXPECT_EQ(b.FManager.GetText(0), QStringLiteral("Голова"));
    EXPECT_EQ(b.FObtainWay.GetValue(2).ToString(), QStringLiteral("44"));
    EXPECT_TRUE(b.FJournal.UseOnLineAccounting());
    EXPECT_EQ(b.FDocumentId.ToString(), QStringLiteral("9"));
    EXPECT_FALSE(b.FStoreOnAccept);
}

TEST(TaskStageData, ClearedRecordAndComparison)
{
    TTaskStageData stage;
    stage.FTaskIds = QStringLiteral("1,2");
    stage.FStagesMap = 0x7F;
    // The cleared class is 1, so the field starts at 0 to make the reset visible.
    stage.FExecutiveClass = 0;
    stage.FDateRestriction = TDateRestriction(0x4001);
    stage.Clear();
    EXPECT_TRUE(stage.FTaskIds.isEmpty() && stage.FTaskPartIds.isEmpty() && stage.FRegJournalIds.isEmpty() &&
                stage.FNextStageTypes.isEmpty() && stage.FNewStageIds.isEmpty());
    EXPECT_EQ(stage.FStagesMap, 0u);
    EXPECT_EQ(stage.FTermChangesMap, 0u);
    EXPECT_EQ(stage.FExecutiveClass, 1);
    EXPECT_EQ(stage.FDateRestriction.Word, 0u);

    struct Case {
        const char* name;
        std::function<void(TTaskStageData&)> change;
        bool equal;
    };
    // The id lists, the maps and the actor do not count as edits. Content, stage, dates, server
    // time and the Changed mark do, so setting Changed alone makes the record modified.
    const Case cases[] = {
        {"lists", [](TTaskStageData& s) { s.FTaskIds = QStringLiteral("3"); s.FNewStageIds = QStringLiteral("9"); }, true},
        {"maps", [](TTaskStageData& s) { s.FStagesMap = 2; s.FTermChangesMap = 4; }, true},
        {"actor", [](TTaskStageData& s) { s.FActor.Key = 5; }, true},
        {"content", [](TTaskStageData& s) { s.FContent = QStringLiteral("Виконано"); }, false},
        {"stage", [](TTaskStageData& s) { s.FStageType = 3; }, false},
        {"stage date", [](TTaskStageData& s) { s.FStageDate = 46000.5; }, false},
        {"new term", [](TTaskStageData& s) { s.FNewExecuteDate = 46010; }, false},
        {"server time", [](TTaskStageData& s) { s.FServerTime = 46000; }, false},
        {"changed mark", [](TTaskStageData& s) { s.Changed = true; }, false},
    };
    for (const Case& c : cases) {
        TTaskStageData a;
        // The snapshot is of an untouched record, so each case differs from it by its own change
        // and nothing else.
        a.SaveOriginal();
        c.change(a);
        EXPECT_EQ(!a.IsModified(), c.equal) << c.name;
    }
}

TEST(TaskDocumentData, ClearedRecordAndSigner)
{
    TTaskDocumentData document;
    // The time is taken before Clear, which stamps the creation date with the current moment; the
    // stamp can therefore be equal or later, but not earlier.
    const TDateTime before = Now();
    document.FVersion = 4;
    document.FDocType = tdtDraftAnswer;
    document.Clear();
    EXPECT_EQ(document.FVersion, 1);
    EXPECT_EQ(document.FDocType, tdtAnswer);
    EXPECT_EQ(document.FExecutiveClass, tecExecutive);
    EXPECT_GE(document.FCreationDate, before);

    TTaskDocumentData a;
    a.FSignOfficial.Key = 1;
    a.FSignOfficial.SetValue(0, QStringLiteral("Петренко П.П."));
    TTaskDocumentData b;
    b.Assign(a);
    // Only the key differs at this point, and the records still compare equal. Once the name
    // differs as well, they do not.
    b.FSignOfficial.Key = 2;
    EXPECT_TRUE(a.IsEqual(b)) << "other signer key, same name";
    b.FSignOfficial.SetValue(0, QStringLiteral("Іваненко І.І."));
    EXPECT_FALSE(a.IsEqual(b));
    // Assigning again brings back the signer's key and name, so the two flags are the sole
    // difference left.
    b.Assign(a);
    b.FExecutiveEditable = b.FExecutiveClassEditable = true;
    EXPECT_TRUE(a.IsEqual(b)) << "the editable flags are not compared";
    // Unlike the signer, the executive is told apart by its key alone: no name is set on either
    // side, yet the records differ.
    b.FExecutive.Key = 3;
    EXPECT_FALSE(a.IsEqual(b));
}

// The person goes to the parameter of its class; the typed signer's name only without a key.
TEST(TaskDocumentData, BindsAuthorAndSigner)
{
    struct Case {
        std::int32_t executiveClass;
        Variant signerKey;
        const char* filled;    // the author parameter that gets the key
        bool nameSent;
    };
    // The first and third rows have an empty signer key, so the typed name is sent. The second has
    // key 12, so the id is sent and the name stays NULL.
    const Case cases[] = {
        {tecExecutive, Variant(), "EXECUTIVEID", true},
        {tecCurator, Variant(12), "CURATORID", false},
        {tecCorrespondent, Variant(), "CORRESPONDENTID", true},
    };
    for (const Case& c : cases) {
        TIBQuery query;
        // The text names all three author parameters, because the test must see that the two not
        // chosen stay NULL as well as that the chosen one is filled.
        query.SetSQLText(QStringLiteral("SELECT * FROM COMPL$INSTASKDOCUMENT(:TASKDOCUMENTID,:PARENTDOCUMENTID,"
                                        ":TASKDOCUMENTTYPE,:TASKDOCUMENTDATE,:TASKDOCUMENTNUMBER,:TASKDOCUMENTCONTENT,"
                                        ":CURATORID,:EXECUTIVEID,:CORRESPONDENTID,:SIGNOFFICIALID,:SIGNOFFICIAL,"
                                        ":TASKDOCUMENTCOMMENT,:CREATIONDATE)"));
        TTaskDocumentData document;
        // The same key 40 is used for each class, so the class alone decides which parameter
        // receives it.
        document.FExecutive.Key = 40;
        document.FExecutiveClass = c.executiveClass;
        document.FSignOfficial.Key = c.signerKey;
        document.FSignOfficial.SetValue(0, QStringLiteral("Петренко П.П."));
        document.FContent = QStringLiteral("Відповідь заявнику");
        document.SetStatementParams(query);
        for (const char* author : {"EXECUTIVEID", "CURATORID", "CORRESPONDENTID"}) {
            TParam& p = query.ParamByName(QLatin1String(author));
            // Wrapping both sides in QLatin1String compares the characters; comparing the bare
            // pointers would compare addresses.
            if (QLatin1String(author) == QLatin1String(c.filled))
                EXPECT_EQ(p.IntegerValue(), 40) << author;
            else
                EXPECT_TRUE(p.IsNull()) << author;
        }
        // Together with the next check this shows that exactly one of the two signer parameters is
        // filled: the name without a key, the id with one.
        EXPECT_EQ(query.ParamByName(QStringLiteral("SIGNOFFICIAL")).IsNull(), !c.nameSent);
        EXPECT_EQ(query.ParamByName(QStringLiteral("SIGNOFFICIALID")).IsNull(), c.signerKey.IsEmpty());
        EXPECT_TRUE(query.ParamByName(QStringLiteral("TASKDOCUMENTNUMBER")).IsNull()) << "empty text as NULL";
        EXPECT_TRUE(query.ParamByName(QStringLiteral("TASKDOCUMENTDATE")).IsNull()) << "date 0 as NULL";
        EXPECT_EQ(query.ParamByName(QStringLiteral("TASKDOCUMENTCONTENT")).AsString(),
                  QStringLiteral("Відповідь заявнику"));
    }
}

TEST(AddPropertyColumnData, ClearedRecordAndComparison)
{
    TAddPropertyColumnData column;
    column.FObjectTypeMask = 4;
    column.FJournalTypeMask = 2;
    column.Clear();
    // A cleared mask is -1, which has every bit set, and not 0.
    EXPECT_EQ(column.FObjectTypeMask, -1);
    EXPECT_EQ(column.FJournalTypeMask, -1);
    // After Clear the property still has its six value slots, so values can be set by index
    // without further preparation.
    EXPECT_EQ(column.FProperty.GetCount(), 6);

    TAddPropertyColumnData a;
    a.FProperty.SetValue(TAddPropertyColumnData::CodeValue, QStringLiteral("P1"));
    a.FProperty.SetValue(TAddPropertyColumnData::NameValue, QStringLiteral("Площа"));
    TAddPropertyColumnData b;
    b.Assign(a);
    // The code identifies the property: a new name under code P1 leaves the records equal, while
    // P2 makes them differ.
    b.FProperty.SetValue(TAddPropertyColumnData::NameValue, QStringLiteral("Інша назва"));
    EXPECT_TRUE(a.IsEqual(b)) << "same code, other name";
    b.FProperty.SetValue(TAddPropertyColumnData::CodeValue, QStringLiteral("P2"));
    EXPECT_FALSE(a.IsEqual(b));
    // This restores code P1 in b, so the inequality that follows can come from FUseSubstitution
    // alone.
    b.Assign(a);
    b.FUseSubstitution = true;
    EXPECT_FALSE(a.IsEqual(b));
}

}
