// The record data classes of the cards: their defaults (those of the editor settings too), what
// Assign copies from the same and from another class, what IsEqual compares, and the rules of
// their setters.
#include "shell/Appealrecords.h"
#include "shell/ApplicationSettings.h"
#include "shell/Categoryrecords.h"
#include "shell/Documentrecords.h"
#include "shell/Handbookrecords.h"
#include "shell/Receptionrecords.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// A member's value as text, for comparing two records member by member.
QString describe(const QString& v) { return v; }
// Hex keeps every byte visible, so arrays that differ only in unprintable bytes still give
// different texts.
QString describe(const QByteArray& v) { return QString::fromLatin1(v.toHex()); }
// Seventeen significant digits are enough to tell any two doubles apart, so a tiny change in a
// date or a term is not rounded away. Integers are converted to double on the way.
template <class T> requires std::is_arithmetic_v<T> QString describe(T v) { return QString::number(v, 'g', 17); }
// Both ends go into the text, so a change to either of them shows.
QString describe(const TTerm& v) { return describe(v.StartTerm) + u'-' + describe(v.StopTerm); }
// The type number comes first, so values of different types stay apart even when VarToStr gives
// the same text for them.
QString describe(const Variant& v) { return QString::number(int(v.VarType())) + u':' + VarToStr(v); }
// Only the key is read: a lookup whose text or other columns differ looks unchanged here.
QString describe(const TLookUpEditData& v) { return describe(v.Key); }
// Gives the address, not the object behind it, so a copied pointer must point to the very same
// object.
template <class T> QString describe(T* v) { return QString::number(reinterpret_cast<quintptr>(v)); }

// One member: how to change it, how to read it, and whether IsEqual looks at it.
template <class T> struct MemberCase {
    // The member as spelled in the macro; checkMembers puts it into the trace, so a failure names
    // its case.
    const char* name;
    // Writes the member directly, past any setter, so the rules of the setters play no part in
    // these checks.
    std::function<void(T&)> change;
    std::function<QString(const T&)> read;
    // What IsEqual is expected to do with the member: true means that a difference in it alone
    // makes two records unequal.
    bool compared;
    bool defaultIsFixed = true; // false: the default is the clock's, not one value
};

// The member may be a path, such as START_STOP_DATE.StopTerm. The lambdas capture nothing, so the
// value must be a constant or name something with static storage, and it must differ from the
// member's default. It is evaluated each time change runs.
#define VALUE(member, value, isCompared) \
    {#member, [](auto& d) { d.member = value; }, [](const auto& d) { return describe(d.member); }, isCompared}
// The same case with defaultIsFixed off: two records built at different moments may hold different
// defaults, so the value after Clear is not compared.
#define CLOCK(member, value, isCompared)                                                                       \
    {#member, [](auto& d) { d.member = value; }, [](const auto& d) { return describe(d.member); }, isCompared, \
     false}
// Sets only the key of the lookup. The check needs a default key other than 77.
#define LOOKUP(member, isCompared) \
    {#member, [](auto& d) { d.member.Key = Variant(77); }, [](const auto& d) { return describe(d.member); }, isCompared}

// Changing one member alone makes two records differ exactly when it is compared; Assign copies
// it whether compared or not; Clear gives it back its default.
template <class T> void checkMembers(const std::vector<MemberCase<T>>& cases)
{
    // Each case builds its own records, so a change made for one member never reaches the next
    // case.
    for (const MemberCase<T>& c : cases) {
        // Adds the member's name to each failure message raised within this pass of the loop.
        SCOPED_TRACE(c.name);
        // The changed record starts as a copy of the fresh one: members that default to the
        // clock would otherwise differ whenever it ticks between the two constructions.
        T fresh, changed;
        changed.Assign(fresh);
        c.change(changed);
        // Guards the case itself: if the new value equalled the default, an uncompared member
        // would pass without testing anything. ASSERT leaves checkMembers at once, so the later
        // cases of the same call are not run, while the calling test goes on.
        ASSERT_NE(c.read(fresh), c.read(changed)) << "the case changes nothing";
        // Asked in both directions, since a rule applied on one side only would make the answer
        // depend on which record is asked.
        EXPECT_EQ(fresh.IsEqual(changed), !c.compared);
        EXPECT_EQ(changed.IsEqual(fresh), !c.compared);
        T copy;
        copy.Assign(changed);
        // Reads the member itself, because IsEqual says nothing about a member it does not
        // compare.
        EXPECT_EQ(c.read(copy), c.read(changed));
        // Also covers the members the case left alone: a compared one that Assign failed to carry
        // over could show here.
        EXPECT_TRUE(copy.IsEqual(changed));
        changed.Clear();
        // A clock default may have moved on since fresh was built, so only fixed defaults are
        // checked after Clear.
        if (c.defaultIsFixed)
            EXPECT_EQ(c.read(changed), c.read(fresh));
    }
}

// Settings the records read, put back after each test.
class Records : public ::testing::Test {
protected:
    // The settings are one shared object, so a changed default would otherwise reach the records
    // of the next test. TearDown also runs when an assertion has ended the test early.
    void TearDown() override { GetApplicationSettings().EditorsSettings.SetDefaults(); }
    // Returns a reference to the shared settings: what a test writes through it is what records
    // built afterwards read.
    TEditorsSettings& editors() { return GetApplicationSettings().EditorsSettings; }
};

} // namespace

// Both classes have CATEGORY_ID and AccessWord2, so the test shows that Assign does not match
// members by name across classes.
TEST_F(Records, AssignFromAnotherClassCopiesOnlyTheKeyAndTheFlags)
{
    // The shared members get different values on the two sides, 5 against 3 and 9 against 1, so a
    // wrongly copied one would be noticed.
    TCorrespondentData correspondent;
    correspondent.NAME = QStringLiteral("Кореспондент");
    correspondent.CATEGORY_ID.Key = Variant(5);
    correspondent.AccessWord2 = 9;
    TOfficialData source;
    source.Id = Variant(12);
    source.Changed = true;
    source.ReadOnly = true;
    source.CATEGORY_ID.Key = Variant(3);
    source.AccessWord2 = 1;
    correspondent.Assign(source);
    // The key and the two flags are the whole of what crosses from one class to another here.
    EXPECT_EQ(correspondent.Id, Variant(12));
    EXPECT_TRUE(correspondent.Changed);
    EXPECT_TRUE(correspondent.ReadOnly);
    // Neither the members nor the common parts of the other class are taken.
    EXPECT_EQ(correspondent.NAME, QStringLiteral("Кореспондент"));
    EXPECT_EQ(correspondent.CATEGORY_ID.Key, Variant(5));
    EXPECT_EQ(correspondent.AccessWord2, 9);
    // After Assign both records have the key 12, yet they are unequal whichever is asked: a
    // matching key does not outweigh the different class.
    EXPECT_FALSE(correspondent.IsEqual(source));
    EXPECT_FALSE(source.IsEqual(correspondent));
}

// Follows one record through its saved copy: none at first, then equal to it, then modified once a
// compared member changes.
TEST_F(Records, TheOriginalIsTheSavedCopyOfTheSameClass)
{
    TQuestionData question;
    // A new record has no saved copy until SaveOriginal is called.
    EXPECT_EQ(question.GetOriginal(), nullptr);
    question.Id = Variant(4);
    question.NAME = QStringLiteral("Питання");
    question.SaveOriginal();
    // ASSERT rather than EXPECT, because the next line reads through the pointer.
    ASSERT_NE(question.GetOriginal(), nullptr);
    EXPECT_EQ(question.GetOriginal()->NAME, QStringLiteral("Питання"));
    // The key 4 was set before SaveOriginal, so the saved copy has it too.
    EXPECT_TRUE(question.HasOriginalId());
    EXPECT_FALSE(question.IsModified());
    // The by-law term is read with the question, not edited on its card: it alone is no change.
    question.MAX_Q_EXEC_TERM = 15;
    EXPECT_FALSE(question.IsModified());
    // CODE does count as an edit, so from here the record differs from its saved copy.
    question.CODE = QStringLiteral("01");
    EXPECT_TRUE(question.IsModified());
    // CreateInstance returns the base type, so the cast below checks that the object really is a
    // question.
    std::unique_ptr<TBaseIdData> made = question.CreateInstance();
    EXPECT_NE(dynamic_cast<TQuestionData*>(made.get()), nullptr);
    // The new instance has the default 30, not the 15 set on question: CreateInstance makes a
    // fresh record, not a copy.
    EXPECT_EQ(static_cast<TQuestionData*>(made.get())->MAX_Q_EXEC_TERM, 30);
}

TEST_F(Records, CategoryHandbookRecords)
{
    // Date() has no time of day, so the start terms can be compared with it exactly.
    const TDateTime today = Date();
    TOfficialData official;
    EXPECT_EQ(official.WHAT_CONSIDER, 3);
    EXPECT_EQ(official.PRERECORD, 0);
    EXPECT_EQ(official.START_STOP_DATE.StartTerm, today);
    // A zero stop term is the default, while the start term is today's date.
    EXPECT_EQ(official.START_STOP_DATE.StopTerm, 0);
    EXPECT_EQ(official.AccessWord4, -1);
    EXPECT_EQ(official.CATEGORY_ID.GetCount(), 1);
    EXPECT_EQ(TDeclarantCategoryData().USED_START_STOP_DATE.StartTerm, today);
    EXPECT_EQ(TQuestionData().MAX_EXECUTE_TERM, 30);

    // AccessWord4 is changed to 0 because its default is -1. StopTerm has the fixed default 0, so
    // VALUE serves for it, whereas StartTerm takes its default from the clock. The reception time
    // 0.375 is a fraction of a day: 0.375 * 24 = 9, nine in the morning.
    checkMembers<TOfficialData>({
        VALUE(AccessWord1, 5, true), VALUE(AccessWord4, 0, true), VALUE(AccessWord5, 2, true),
        LOOKUP(CATEGORY_ID, true), VALUE(START_STOP_DATE.StopTerm, 45000.0, true),
        VALUE(BatchEdit, 1, false), VALUE(SelectedIds, QStringLiteral("1,2"), false),
        VALUE(OFFICIAL_COMPETENCE, QStringLiteral("x"), true), VALUE(DEPUTY_GROUP_ID, Variant(3), true),
        LOOKUP(DEPUTY_OFFICIAL_ID, true), LOOKUP(POST_ID, true), VALUE(RECEPTION_TIME_FROM_TO.StartTerm, 0.375, true),
        VALUE(PRERECORD, 1, true), VALUE(WHAT_CONSIDER, 1, true),
    });
    // MAX_Q_EXEC_TERM is copied and cleared like the rest but not compared, which is why changing
    // it alone left IsModified false in the test of the saved copy.
    checkMembers<TQuestionData>({
        VALUE(NAME, QStringLiteral("Зміст"), true), VALUE(MAX_EXECUTE_TERM, 10, true),
        VALUE(EXECUTE_TERM_UNITS, 1, true), VALUE(MAX_Q_EXEC_TERM, 15, false),
    });
    checkMembers<TCorrespondentData>({
        VALUE(NAME, QStringLiteral("n"), true), VALUE(IDENT_CODE, QStringLiteral("1"), true),
        VALUE(MAX_EXECUTE_TERM, 3, true), VALUE(EXECUTE_TERM_UNITS, 1, true),
    });
    checkMembers<TExecutiveData>({VALUE(QUESTIONS_GROUP_ID, 2, true), VALUE(QREFCOUNT, 4, true)});
    checkMembers<TAccountableOrgData>({VALUE(DONT_USE, 1, true), LOOKUP(DEP_CATEGORY_ID, true)});
    checkMembers<TAdministrativeUnitData>({VALUE(CODE, QStringLiteral("01"), true)});
    checkMembers<TDocTypeData>({VALUE(SHORT_NAME, QStringLiteral("s"), true)});
    checkMembers<TNomAffairData>({VALUE(STORAGE_TERM, 5, true)});
    checkMembers<TCategoryData>({
        VALUE(NAME, QStringLiteral("n"), true), VALUE(STATE, 1, true), LOOKUP(PARENT, true),
        VALUE(SORT_ORDER, 2, true), VALUE(SUMMARY_CATEGORY_NAME, QStringLiteral("s"), true),
    });
    // RecordKind is carried by Assign but is no difference between two records.
    checkMembers<TDeclarantCategoryData>({
        VALUE(RecordKind, 1, false), LOOKUP(SOCIAL_STATUS_ID, true), VALUE(FULLNAME, QStringLiteral("f"), true),
    });
}

TEST_F(Records, AppealRecordsTakeTheirDefaultsFromTheEditorSettings)
{
    // Records read these settings when they are constructed, so each default must be set before
    // the record that is to show it.
    TComplaintEditorDefaults& defaults = editors().ComplaintEditor;
    defaults.DefComplaintKind = 2;
    defaults.DefComplaintMode = 3;
    defaults.DefStorageTerm = 9;
    // The declarant count follows the appeal type: type 0 starts with one declarant, type 1 with
    // two.
    for (const auto& [type, count] : {std::pair{0, 1}, std::pair{1, 2}}) {
        defaults.DefComplaintType = type;
        // Built inside the loop, after the setting is changed, so each pass sees its own type.
        TComplaintData complaint;
        EXPECT_EQ(complaint.COMPLAINT_TYPE, type);
        EXPECT_EQ(complaint.DECLARANT_COUNT, count);
    }
    TComplaintData complaint;
    EXPECT_EQ(complaint.COMPLAINT_KIND, 2);
    EXPECT_EQ(complaint.COMPLAINT_MODE, 3);
    EXPECT_EQ(complaint.COMPL_STORAGE_TERM, 9);
    EXPECT_EQ(complaint.DECLARANT_SEX, 2);
    EXPECT_EQ(complaint.QUESTIONS_BY_CARD, 3);
    EXPECT_EQ(complaint.ACCESS_RIGHTS, 0u);

    // The registration date from the fixed setting, the time of day from the clock.
    const TDateTime fixed = EncodeDate(2020, 3, 4) + EncodeTime(9, 30, 0, 0);
    // The date and the time have separate switches. With 1 the part comes from DefRegDateTime and
    // with 0 from the clock, so this record should hold 4 March 2020 with the present time, not
    // 9:30.
    defaults.DefRegDate = 1;
    defaults.DefRegTime = 0;
    defaults.DefRegDateTime = fixed;
    // The clock is read on both sides of the construction, so the record's time must lie between
    // the two readings.
    const TDateTime before = Time();
    TComplaintData dated;
    const TDateTime after = Time();
    EXPECT_EQ(Trunc(dated.COMPLAINT_DATE), Trunc(fixed));
    // The date part takes up digits of the double, so its fraction is slightly coarser than
    // Time(). The margin of 1e-9 of a day, under a tenth of a millisecond, absorbs that.
    EXPECT_GE(Frac(dated.COMPLAINT_DATE) + 1e-9, before);
    EXPECT_LE(Frac(dated.COMPLAINT_DATE) - 1e-9, after);

    // One setting feeds both validity fields of a question and the one of the batch close record.
    editors().ComplQuestionsEditor.DefValidity = 0;
    TComplQuestionData question;
    EXPECT_EQ(question.MAIN_VALIDITY, 0);
    EXPECT_EQ(question.AC_VALIDITY, 0);
    EXPECT_EQ(question.SELF_CONTROL, 1);
    EXPECT_EQ(TBatchQuestionCloseData().VALIDITY, 0);
    TBatchQuestionToExecuteData batch;
    EXPECT_EQ(batch.MaxExecuteTerm, 30.0);
    // Compared exactly, so both fields must hold the same moment, not two values that are merely
    // close.
    EXPECT_EQ(batch.FIRST_OFFICIAL_DATE, batch.FIRST_OFFICIAL_CREATION_DATE);
    EXPECT_GT(batch.FIRST_OFFICIAL_DATE, 0);
    // A new obtaining way already has a value in column 5 of its correspondent lookup, before any
    // key is chosen.
    EXPECT_EQ(TObtainingWayData().CORR_ID.GetValue(5), Variant(1));
    // The default here is -1, whereas an appeal starts with ACCESS_RIGHTS 0.
    EXPECT_EQ(TSimpleDocEditData().ACCESS_RIGHTS, -1);
}

TEST_F(Records, AppealRecordsCompareWhatTheUserEdits)
{
    // The uncompared members are still carried by Assign. COMPLAINT_DATE is a CLOCK case because
    // its default may take the date or the time from the clock.
    checkMembers<TComplaintData>({
        VALUE(DECLARANT_NAME, QStringLiteral("Петренко"), true), LOOKUP(ADDRESS_ID, true),
        CLOCK(COMPLAINT_DATE, 45000.5, true), VALUE(AuxValue, 4, true), VALUE(HIGH_CONTROL, 1, true),
        VALUE(CORR_MAX_EXECUTE_TERM, 2.5, false), VALUE(CORR_DOC_NAME, QStringLiteral("d"), false),
        VALUE(IS_COMPLITE_RECORD, 1, false), VALUE(RegJournalParams.FName, QStringLiteral("j"), false),
        CLOCK(CREATION_DATE, 1.0, false), VALUE(FirstQuestionId, 8, false),
        VALUE(HasProcessedQuestions, 1, false), VALUE(ACCESS_RIGHTS, 7u, false),
    });
    // Static, because the lambdas made by VALUE capture nothing and so cannot name an ordinary
    // local variable.
    static TComplaintData owner;
    // The pointer is written directly, not through SetComplaint, so the appeal does not adjust the
    // question's flags. Changing AC_VALIDITY to 0 works only while its default is something else:
    // the test before sets DefValidity to 0, and TearDown has to undo that.
    checkMembers<TComplQuestionData>({
        VALUE(Complaint, &owner, false), LOOKUP(QUESTION_ID, true), VALUE(REPEATEDLY, 1, true),
        VALUE(AC_VALIDITY, 0, true),
    });
    // HIGH_CONTROL and COMPLAINT_DATE are compared on an appeal but not here. COMPLAINT_DATE also
    // has a fixed default in this record, so VALUE is enough.
    checkMembers<TBatchQuestionToExecuteData>({
        VALUE(DESIRED_CONSIDERATION_DATE, 3.0, true), LOOKUP(FIRST_OFFICIAL_ID, true),
        CLOCK(FIRST_OFFICIAL_DATE, 3.0, true), CLOCK(FIRST_OFFICIAL_CREATION_DATE, 3.0, true),
        VALUE(CORR_FIRST_REG_DATE, 3.0, false), VALUE(HIGH_CONTROL, 1, false), VALUE(MaxExecuteTerm, 5.0, false),
        VALUE(COMPLAINT_DATE, 3.0, false),
    });
    checkMembers<TBatchQuestionCloseData>({VALUE(Complaint, &owner, false), VALUE(CLOSE_DATE, 2.0, true)});
    // The ids of the appeal and of the incoming document are left out of the comparison: the same
    // way of obtaining is equal whichever of them it belongs to.
    checkMembers<TObtainingWayData>({
        VALUE(COMPLAINT_ID, 3, false), VALUE(INCOMING_DOC_ID, 3, false), LOOKUP(CORR_ID, true),
        VALUE(CORR_DOC_NUM, QStringLiteral("12"), true),
    });
    // ACCESS_RIGHTS is compared in this record, unlike on an appeal or a document.
    checkMembers<TSimpleDocEditData>({
        VALUE(ACCESS_RIGHTS, 3, true), VALUE(RefreshMode, 1, true), LOOKUP(RegJournal, true),
        LOOKUP(QuestionId, true),
    });
    TSimpleDocEditData request, other;
    // Action is checked by hand, apart from the member cases. The type int serves only as one that
    // differs from the default.
    other.Action = TDBActionClass(typeid(int));
    EXPECT_FALSE(request.IsEqual(other));
}

TEST_F(Records, HigherControlNeedsHigherOrganisations)
{
    TComplaintData complaint;
    // Refused without an error: with no higher organisations the flag simply stays 0.
    complaint.SetHighControl(1);
    EXPECT_EQ(complaint.HIGH_CONTROL, 0);
    // The count has to be set first; the same call that was ignored above now takes effect.
    complaint.SetHigherOrgCount(2);
    complaint.SetHighControl(1);
    EXPECT_EQ(complaint.HIGH_CONTROL, 1);
    complaint.CORR_DOC_NAME = QStringLiteral("Лист");
    // Dropping the count to 0 takes back what depended on it: the control flag falls from 1 to 0
    // and the document name is emptied.
    complaint.SetHigherOrgCount(0);
    EXPECT_EQ(complaint.HIGH_CONTROL, 0);
    EXPECT_TRUE(complaint.CORR_DOC_NAME.isEmpty());
}

TEST_F(Records, AQuestionFollowsItsAppeal)
{
    // The count comes before the flag, since SetHighControl would otherwise leave it at 0 and the
    // appeal would not be a controlled one.
    TComplaintData controlled;
    controlled.SetHigherOrgCount(1);
    controlled.SetHighControl(1);
    TComplQuestionData question;
    question.SetSelfControl(0);
    EXPECT_EQ(question.SELF_CONTROL, 0);   // no appeal: the flag as given
    // Attaching the appeal changes the question at once: SELF_CONTROL goes from 0 to 1 because the
    // appeal is under high control.
    question.SetComplaint(&controlled);
    EXPECT_EQ(question.SELF_CONTROL, 1);
    // While the controlled appeal is attached, clearing the flag has no effect.
    question.SetSelfControl(0);
    EXPECT_EQ(question.SELF_CONTROL, 1);

    // An appeal kind and the value the flag should have once the question or the close record is
    // attached to such an appeal.
    struct Case {
        std::int32_t kind;
        std::uint8_t kept;
    };
    // Only kind 0 keeps the personal reception flag; kinds 1 and 2 force it to 0.
    for (const Case c : {Case{0, 1}, Case{1, 0}, Case{2, 0}}) {
        TComplaintData appeal;
        // The kind is set before the appeal is attached, because SetComplaint looks at it in that
        // call.
        appeal.COMPLAINT_KIND = c.kind;
        TComplQuestionData q;
        // Written directly, so that SetComplaint has a 1 to drop. For kind 1 it becomes 0, and the
        // setter below cannot bring it back.
        q.DIRECTLY_BY_PERSONAL_RECEPTION = 1;
        q.SetComplaint(&appeal);
        EXPECT_EQ(q.DIRECTLY_BY_PERSONAL_RECEPTION, c.kept) << c.kind;
        q.SetDirectlyByPersonalReception(1);
        EXPECT_EQ(q.DIRECTLY_BY_PERSONAL_RECEPTION, c.kept) << c.kind;
        // The batch close record keeps the same rule, both when the appeal is attached and when
        // the flag is set later.
        TBatchQuestionCloseData close;
        close.DIRECTLY_BY_PERSONAL_RECEPTION = 1;
        close.SetComplaint(&appeal);
        EXPECT_EQ(close.DIRECTLY_BY_PERSONAL_RECEPTION, c.kept) << c.kind;
        close.SetDirectlyByPersonalReception(1);
        EXPECT_EQ(close.DIRECTLY_BY_PERSONAL_RECEPTION, c.kept) << c.kind;
    }
    // With no appeal attached there is no kind to check, so the flag stands as given.
    TBatchQuestionCloseData alone;
    alone.SetDirectlyByPersonalReception(1);
    EXPECT_EQ(alone.DIRECTLY_BY_PERSONAL_RECEPTION, 1);
}

TEST_F(Records, ReceptionAndTaskPartRecords)
{
    // Prerecords read their own group of settings, but the declarant count follows the type as on
    // an appeal: type 1 gives two.
    editors().PrerecordEditor.DefComplaintType = 1;
    editors().PrerecordEditor.DefComplaintMode = 2;
    TPrerecordComplaintData prerecord;
    EXPECT_EQ(prerecord.DECLARANT_COUNT, 2);
    EXPECT_EQ(prerecord.COMPLAINT_MODE, 2);
    EXPECT_EQ(prerecord.REGISTER_DATE, Date());
    // The fixed value is taken together with its fraction, .25 or six in the morning, whereas the
    // default above is the bare date.
    editors().PrerecordEditor.DefRegDate = 1;
    editors().PrerecordEditor.DefRegDateTime = 44000.25;
    EXPECT_EQ(TPrerecordComplaintData().REGISTER_DATE, 44000.25);

    static TPrerecordComplaintData owner;
    // The flags and the state are not compared, so a prerecord that differs only in them counts as
    // equal.
    checkMembers<TPrerecordComplaintData>({
        VALUE(FreeAddressEntry, 1, false), VALUE(PrerecordFlag, 1, false), VALUE(PRERECORD_STATE, 2, false),
        VALUE(FirstQuestionId, 3, false), VALUE(ADD_CLASSIFY_REQ, 1, false), LOOKUP(CITIZEN_PICKUP_ID, true),
        VALUE(REGISTER_NUMBER, 5, true),
    });
    checkMembers<TPrerecordQuestionData>({
        VALUE(QuestionFlag, 1, false), VALUE(Prerecord, &owner, false), VALUE(ADD_CLASSIFY_REQ, 1, false),
        VALUE(ERRANDS, QStringLiteral("e"), true),
    });
    checkMembers<TPrerecordExecutiveData>({LOOKUP(EXECUTIVE_ID, true), VALUE(ADD_CE_INFO, QStringLiteral("i"), true)});
    // Task needs only a pointer that differs from the default; describe reads the address, not the
    // object.
    checkMembers<TTaskPartData>({
        VALUE(IS_LINKED, 1, false), VALUE(Task, reinterpret_cast<TTaskData*>(&owner), false),
        VALUE(TASK_EXECUTIVE_TYPE, 1, true), LOOKUP(TASK_EXECUTIVE_ID, true),
    });
}

TEST_F(Records, DocumentRecords)
{
    TIncomingDocEditorDefaults& incoming = editors().IncomingDocsEditor;
    incoming.DefPagesCount = 4;
    // The reverse of the appeal case: the date comes from the clock and the time, 8:15, from the
    // fixed setting.
    incoming.DefRegDate = 0;
    incoming.DefRegTime = 1;
    incoming.DefRegDateTime = EncodeDate(2019, 1, 1) + EncodeTime(8, 15, 0, 0);
    TIncomingDocData document;
    EXPECT_EQ(document.PAGES_COUNT, 4);
    EXPECT_EQ(Trunc(document.INCOMING_DOC_DATE), Date());
    // Compared within a margin, because adding a whole date to the time costs the fraction its
    // last digits.
    EXPECT_NEAR(Frac(document.INCOMING_DOC_DATE), EncodeTime(8, 15, 0, 0), 1e-9);
    // The three kinds of document get different page counts, 4, 2 and 3, so a record that read
    // another kind's settings would show.
    editors().OutgoingDocsEditor.DefPagesCount = 2;
    editors().DispositiveDocsEditor.DefPagesCount = 3;
    EXPECT_EQ(TOutgoingDocData().PAGES_COUNT, 2);
    TDispositiveDocData dispositive;
    EXPECT_EQ(dispositive.PAGES_COUNT, 3);
    // Unlike an incoming document, a dispositive one starts with no date, and its term has no
    // start either.
    EXPECT_EQ(dispositive.DISPOSITIVE_DOC_DATE, 0);
    EXPECT_EQ(dispositive.DOC_START_STOP_DATE.StartTerm, 0);
    EXPECT_EQ(TDispDocSendItemData().DISPOSITIVE_DOC_COPIES, 1);

    // The obtaining way is a record inside the document and keeps its own rules there: its
    // document number is compared, its appeal id is not.
    checkMembers<TIncomingDocData>({
        VALUE(AuxDate, 2.0, true), VALUE(OBTAIN_WAY_ID.CORR_DOC_NUM, QStringLiteral("7"), true),
        VALUE(OBTAIN_WAY_ID.COMPLAINT_ID, 7, false), VALUE(RegJournalParams.FType, 1, false),
        CLOCK(CREATION_DATE, 2.0, false), VALUE(ACCESS_RIGHTS, 3u, false), LOOKUP(NOMENCLATURE_ID, true),
    });
    checkMembers<TOutgoingDocData>({VALUE(OUTGOING_DOC_NUM, 4, true), VALUE(ACCESS_RIGHTS, 3u, false)});
    checkMembers<TDispositiveDocData>({VALUE(DOC_START_STOP_DATE.StopTerm, 9.0, true), CLOCK(CREATION_DATE, 2.0, false)});
    static TOutgoingDocData outgoingOwner;
    // The owner and the template mode do not count, so equal items of two different documents
    // compare as equal.
    checkMembers<TDispDocSendItemData>({
        VALUE(OwnerId, 3, false), VALUE(TemplateMode, 1, false), VALUE(TargetKind, 1, true),
        LOOKUP(EXECUTIVE_ID, true),
    });
    checkMembers<TDocSendItemData>({
        VALUE(ByHandbook, 1, false), VALUE(Document, &outgoingOwner, false),
        VALUE(FAX_NUMBER, QStringLiteral("1"), true),
    });
    checkMembers<TDocSignItemData>({
        VALUE(DOCID, 3, false), VALUE(ByHandbook, 1, false), LOOKUP(POST_ID, true), VALUE(TYPE, 2, true),
    });
}

TEST_F(Records, AnAddresseeOrOfficialIsTheSameByItsKeyOrByItsTypedName)
{
    // Two key and name pairs, and whether the items holding them should be the same.
    struct Case {
        Variant keyA;
        const char* nameA;
        Variant keyB;
        const char* nameB;
        bool same;
    };
    // With a key on both sides the keys decide and the names are ignored. With none, the names
    // must match exactly, even to a trailing space. An empty and a Null key both mean no key, and
    // a key on one side only is always a difference in these cases.
    const Case cases[] = {
        {Variant(5), "Рада", Variant(5), "Інша назва", true},   // one handbook record
        {Variant(5), "Рада", Variant(6), "Рада", false},
        {Variant(), "Рада", Variant(), "Рада", true},           // the same typed name
        {Variant::Null(), "Рада", Variant(), "Рада", true},
        {Variant(), "Рада", Variant(), "Рада ", false},
        {Variant(5), "Рада", Variant(), "Рада", false},          // a handbook record and a typed name
        {Variant(), "Рада", Variant(5), "Рада", false},
    };
    for (const Case& c : cases) {
        // An addressee's name lies in column 1 of its lookup, while an official's, below, lies in
        // Text. The same table is run through both.
        TDocSendItemData a, b;
        a.HIGHER_ORGANIZATION_ID.Key = c.keyA;
        a.HIGHER_ORGANIZATION_ID.SetValue(1, QString::fromUtf8(c.nameA));
        b.HIGHER_ORGANIZATION_ID.Key = c.keyB;
        b.HIGHER_ORGANIZATION_ID.SetValue(1, QString::fromUtf8(c.nameB));
        EXPECT_EQ(a.IsEqual(b), c.same) << c.nameA << " / " << c.nameB;
        // The table is asked both ways round, so the rule must not depend on which item has the
        // key.
        EXPECT_EQ(b.IsEqual(a), c.same) << c.nameA << " / " << c.nameB;

        TDocSignItemData x, y;
        x.OFFICIAL_ID.Key = c.keyA;
        x.OFFICIAL_ID.Text = QString::fromUtf8(c.nameA);
        y.OFFICIAL_ID.Key = c.keyB;
        y.OFFICIAL_ID.Text = QString::fromUtf8(c.nameB);
        EXPECT_EQ(x.IsEqual(y), c.same) << c.nameA << " / " << c.nameB;
        EXPECT_EQ(y.IsEqual(x), c.same) << c.nameA << " / " << c.nameB;
    }
}

TEST_F(Records, HandbookJournalAndStatisticalReportRecords)
{
    TRegJournalData journal;
    // Read with the layout of the journal parameters, 0x30 sets bits 4 and 5, the two handbook
    // switches. Above them, the five groups of three bits each hold 010, and bit 23 is set.
    EXPECT_EQ(journal.REG_JOURNAL_BIT_PARAMS, 0x00A49230);
    // 0xE8 is 29 shifted left by 3, with the three low bits clear. The term is stored less one, so
    // it reads as 30.
    EXPECT_EQ(journal.REG_JOURNAL_TERM_LIMITS, 0xE8);
    EXPECT_EQ(journal.TASK_CONTENT_TEMPLATE, QStringLiteral("\t[FULLDATE] - [AUTHOR]\r\n[CONTENT]"));
    EXPECT_EQ(journal.INDEX_TEMPLATE, QStringLiteral("$D-$n"));
    EXPECT_EQ(journal.USED_START_STOP_DATE.StartTerm, Date());
    EXPECT_EQ(journal.USED_START_STOP_DATE.StopTerm, 0);
    // The defaults are what the journal parameters read as a hard control of a 30-day term.
    TRegJournalWorkParams params;
    // The record holds these words as signed fields and the parameters as unsigned ones; the casts
    // keep the bits as they are.
    params.FMainBitParams = std::uint32_t(journal.REG_JOURNAL_BIT_PARAMS);
    params.FTermLimits = std::uint32_t(journal.REG_JOURNAL_TERM_LIMITS);
    EXPECT_EQ(params.GetMaxExecutionTerm(), 30);
    EXPECT_EQ(params.GetTermLimitationType(), 0);
    EXPECT_TRUE(params.GetIncCorrByHandbook());
    EXPECT_TRUE(params.GetAddresseeByHandbook());
    // Each list has the stored code 2, which the accessor turns into 2 ^ 3 = 1.
    for (int list = 0; list < 5; ++list)
        EXPECT_EQ(params.GetDocListUsage(list), 1) << list;
    // No user access parameters are set on params, so bit 23 of the journal's own word decides.
    EXPECT_TRUE(params.RestrictByMainOfficial());

    EXPECT_EQ(TGroupPackData().GROUPING_SESSION, -1);
    EXPECT_EQ(TSelectionGroupData().GROUP_TYPE, 1);
    TRegistredStatReportData report;
    EXPECT_EQ(report.REPORT_PERIOD, 12);
    // The kind belongs to the lookup itself and is already set on a new report, before it has a
    // key.
    EXPECT_EQ(report.STAT_REPORT_ID.Kind, 2);
    EXPECT_EQ(TRegistredStatReportStrData().ORGANIZATIONS_IN_STRING, 1);
    EXPECT_EQ(TAnalyticalColumnData().GroupingLevel, -1);

    // ADMIN_UNIT_ID is a lookup that is not compared: two addresses that differ only in it are
    // equal.
    checkMembers<TAddressData>({
        VALUE(BatchEdit, 1, false), LOOKUP(ADMIN_UNIT_ID, false), LOOKUP(PARENT_ADDRESS_ID, true),
        LOOKUP(ADDRESS_TYPE_ID, true), VALUE(ADDRESS_NAME, QStringLiteral("Шевченка"), true),
    });
    static TOfficialData official;
    checkMembers<TReceptionScheduleData>({
        VALUE(Official, &official, false), VALUE(RECEPTION_DATE, 3.0, true),
    });
    checkMembers<TGroupPackData>({VALUE(Text, QStringLiteral("g"), true), VALUE(GROUPING_SESSION, 2, true)});
    checkMembers<TSelectionGroupData>({VALUE(SecondText, QStringLiteral("c"), true), VALUE(SORT_ORDER, 2, true)});
    checkMembers<TAddressTypeData>({VALUE(Text, QStringLiteral("вулиця"), true), VALUE(ADDRESS_TYPE_POS, 1, true)});
    checkMembers<TRegJournalData>({VALUE(TASK_CONTENT_TEMPLATE, QStringLiteral("t"), true), LOOKUP(CITIZEN_PICKUP_ID, true)});
    checkMembers<TObtainTypeData>({VALUE(COMPLAINT_KINDS, 8, true)});
    checkMembers<TAnalyticalColumnData>({LOOKUP(GroupId, true), VALUE(UnknownGroupName, QStringLiteral("u"), true)});
    // The organisation count and DEPID are carried along but are no difference; the year and the
    // chosen report are.
    checkMembers<TRegistredStatReportData>({
        VALUE(ORGANIZATIONS_COUNT, 3, false), VALUE(DEPID, 2, false), VALUE(REPORT_YEAR, 2024, true),
        LOOKUP(STAT_REPORT_ID, true),
    });
    checkMembers<TRegistredStatReportStrData>({VALUE(REPORTID, 3, false), LOOKUP(S_CATEGORY_ID, true)});
}
