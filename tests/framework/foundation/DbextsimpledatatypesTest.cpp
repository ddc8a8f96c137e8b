// The record data base types: the saved copy and change detection, Assign and IsEqual across
// the heirs, the text and date display, and TTerm in a settings store.
#include "framework/foundation/Dbextsimpledatatypes.h"

#include "platform/MaskEdit.h"
#include "framework/foundation/DBExtRegistry.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

TEST(BaseIdData, ModifiedUntilSavedThenUntilChanged)
{
    TSimpleTextData data;
    data.Text = "a";
    EXPECT_TRUE(data.IsModified());
    EXPECT_FALSE(data.HasOriginalId());
    // A saved copy exists by now although SaveOriginal has not run, and it is of the object's own
    // class. Its presence alone does not make the data count as saved.
    ASSERT_NE(data.SavedCopy, nullptr);
    EXPECT_NE(dynamic_cast<TSimpleTextData*>(data.SavedCopy.get()), nullptr);

    data.SaveOriginal();
    EXPECT_FALSE(data.IsModified());
    // The comparison with the saved copy is case-sensitive, and it looks at present values, not at
    // history: going back to "a" makes the data unmodified again.
    data.Text = "A";
    EXPECT_TRUE(data.IsModified());
    data.Text = "a";
    EXPECT_FALSE(data.IsModified());

    // A write by the editor counts as a change, even with the same values.
    data.Changed = true;
    EXPECT_TRUE(data.IsModified());
}

TEST(BaseIdData, OriginalIdComesFromTheSavedCopy)
{
    TDoubleTextData data;
    data.Id = 42;
    EXPECT_TRUE(data.HasId());
    EXPECT_FALSE(data.HasOriginalId());
    data.SaveOriginal();
    EXPECT_TRUE(data.HasOriginalId());
    // Emptying the current id leaves the saved copy alone, so the original 42 is still known and
    // the difference counts as a modification.
    data.Id = Variant();
    EXPECT_TRUE(data.HasOriginalId());
    EXPECT_TRUE(data.IsModified());

    data.Id = Null();
    EXPECT_FALSE(data.HasId());
}

TEST(BaseIdData, EmptyAndNullIdsDiffer)
{
    TBaseIdData a;
    TBaseIdData b;
    EXPECT_TRUE(a == b);
    // HasId treats Null as no id, yet equality tells it apart from an empty Variant.
    b.Id = Null();
    EXPECT_TRUE(a != b);
    a.Id = Null();
    EXPECT_TRUE(a == b);
    a.Id = 7;
    b.Id = 7;
    EXPECT_TRUE(a == b);
    // ReadOnly takes no part.
    a.ReadOnly = true;
    EXPECT_TRUE(a == b);
}

TEST(BaseIdData, ClearResetsEveryLevel)
{
    TDoubleTextData data;
    data.Id = 3;
    data.Changed = data.ReadOnly = data.Checked = true;
    data.Text = "x";
    data.SecondText = "y";
    // One call resets the base fields and both texts, so no value of the previous record is
    // carried into the next.
    data.Clear();
    EXPECT_TRUE(VarIsEmpty(data.Id));
    EXPECT_FALSE(data.Changed || data.ReadOnly || data.Checked);
    EXPECT_TRUE(data.Text.isEmpty() && data.SecondText.isEmpty());
}

TEST(BaseIdData, AssignTakesWhatTheSourceHas)
{
    TSimpleTextData simple;
    simple.Text = "текст";
    simple.Id = 5;
    simple.ReadOnly = true;

    TDoubleTextData target;
    target.Checked = true;
    target.SecondText = "друге";
    // The source has neither a check mark nor a second text to give, and the target's are reset
    // rather than kept. ReadOnly is copied, though it plays no part in equality.
    target.Assign(simple);
    EXPECT_EQ(target.Text, "текст");
    EXPECT_FALSE(target.Checked);
    EXPECT_TRUE(target.SecondText.isEmpty());
    EXPECT_EQ(target.Id, Variant(5));
    EXPECT_TRUE(target.ReadOnly);

    TBaseIdData plain;
    plain.Id = 9;
    TSimpleTextData kept;
    kept.Text = "лишається";
    // Here the source is the bare base type: the id is taken over, but the text stays as it was.
    kept.Assign(plain);
    EXPECT_EQ(kept.Text, "лишається");
    EXPECT_EQ(kept.Id, Variant(9));
}

TEST(BaseIdData, ObjectsOfAnotherClassAreNeverEqual)
{
    TSimpleTextData simple;
    TCheckedTextData checked;
    TDoubleTextData twoTexts;
    TBaseIdData plain;
    // IsEqual is not symmetric. The object it is called on decides what is compared and which
    // class the argument must have, so swapping the two can change the answer.
    EXPECT_FALSE(simple.IsEqual(plain));
    EXPECT_TRUE(plain.IsEqual(simple));  // the base compares only what it knows
    EXPECT_FALSE(checked.IsEqual(simple));
    EXPECT_FALSE(twoTexts.IsEqual(checked));
    EXPECT_TRUE(simple.IsEqual(checked));  // an heir is a TSimpleTextData

    TDoubleTextData other;
    // The second text and the check mark are each enough on their own to make two objects differ.
    other.SecondText = "b";
    EXPECT_FALSE(twoTexts == other);
    other.SecondText.clear();
    other.Checked = true;
    EXPECT_FALSE(twoTexts == other);
}

TEST(BaseIdData, CopiesNeverShareTheSavedCopy)
{
    TSimpleTextData source;
    source.Text = "a";
    source.Id = 1;
    source.SaveOriginal();

    TSimpleTextData copy(source);
    EXPECT_EQ(copy.Text, "a");
    EXPECT_EQ(copy.Id, Variant(1));
    // The copy starts without a saved state, so the source's original does not come along with its
    // values.
    EXPECT_EQ(copy.SavedCopy, nullptr);

    TSimpleTextData assigned;
    assigned.SaveOriginal();
    // Assignment replaces the values but keeps the target's own saved copy, shown by the unchanged
    // address.
    TBaseIdData* savedBefore = assigned.SavedCopy.get();
    assigned = source;
    EXPECT_EQ(assigned.SavedCopy.get(), savedBefore);
    EXPECT_EQ(assigned.Text, "a");
}

TEST(DoubleTextData, ShowTextsKeepsTheBlankTemplateOfAMaskedEdit)
{
    TDoubleTextData data;
    TMaskEdit masked;
    masked.SetEditMask("!99/99/9999;0; ");
    // The blank form of the mask is read first, as the text an empty value has to leave in the
    // edit.
    const QString blank = masked.EditText();
    QPlainTextEdit memo;
    memo.setPlainText("старе");
    data.ShowTexts(&masked, &memo);
    EXPECT_EQ(masked.EditText(), blank);
    EXPECT_TRUE(memo.toPlainText().isEmpty());

    QLineEdit plain("старе");
    data.Text = "нове";
    data.SecondText = "друге";
    // Either widget may be null and is then skipped, so one text can be shown without the other.
    data.ShowTexts(&plain, nullptr);
    EXPECT_EQ(plain.text(), "нове");
    data.ShowTexts(nullptr, &plain);
    EXPECT_EQ(plain.text(), "друге");
}

TEST(Term, ShowDatesClearsWhereTheWholePartIsZero)
{
    TTerm term;
    // The whole part is the day and the fraction the time. 0.5 therefore has a time but no date
    // and clears the edit, while 45000.75 shows day 45000.
    term.StartTerm = 0.5;
    term.StopTerm = 45000.75;
    QLineEdit start("x");
    QLineEdit stop("x");
    term.ShowDates(&start, &stop);
    EXPECT_TRUE(start.text().isEmpty());
    EXPECT_EQ(stop.text(), DateToStr(45000.75));
    term.ShowDates(nullptr, nullptr);
}

TEST(Term, ShowTimesShowsMidnightOnlyWhenAsked)
{
    TTerm term;
    term.StartTerm = 45000.0;
    // A quarter of a day is six hours, hence 6:00:00. The start has no fraction, which is
    // midnight: blank with false, 0:00:00 with true.
    term.StopTerm = 45000.25;
    QLineEdit start("x");
    QLineEdit stop("x");
    term.ShowTimes(&start, &stop, false);
    EXPECT_TRUE(start.text().isEmpty());
    EXPECT_EQ(stop.text(), QStringLiteral("6:00:00"));
    term.ShowTimes(&start, nullptr, true);
    EXPECT_EQ(start.text(), QStringLiteral("0:00:00"));
}

TEST(Term, SavedZeroDatesLeaveNoValue)
{
    testsupport::TempRegistry registry;
    TWinRegistryController store;
    ASSERT_TRUE(store.OpenKey("Software\\Veltrano\\Korvanta\\Client\\Test\\Filters", true));
    TTerm term;
    term.StartTerm = 45000.5;
    // The name given is a prefix for the two value names, so several terms can share one key. The
    // zero stop date writes nothing.
    EXPECT_TRUE(term.Save(&store, "Registration"));
    EXPECT_TRUE(store.ValueExists("RegistrationStartTerm"));
    EXPECT_FALSE(store.ValueExists("RegistrationStopTerm"));

    TTerm other;
    other.StopTerm = 3;
    EXPECT_TRUE(other.Save(&store, "Consideration"));

    TTerm loaded;
    // A stale date that Load has to overwrite with zero, because Registration has no stored stop
    // value.
    loaded.StopTerm = 9;
    EXPECT_TRUE(loaded.Load(&store, "Registration"));
    EXPECT_EQ(loaded, term);
    EXPECT_TRUE(loaded.Load(&store, "Consideration"));
    EXPECT_EQ(loaded, other);
    // A key without the values gives two zero dates.
    EXPECT_TRUE(loaded.Load(&store, "Control"));
    EXPECT_EQ(loaded, TTerm());

    term.StartTerm = 0;
    // Saving a zero date removes the value stored earlier; otherwise the old 45000.5 would come
    // back on the next load.
    term.Save(&store, "Registration");
    EXPECT_FALSE(store.ValueExists("RegistrationStartTerm"));
}

TEST(Term, WithoutAStoreNothingChanges)
{
    TTerm term;
    term.StartTerm = 1;
    term.StopTerm = 2;
    // Without a store both calls return false and leave the dates as they are.
    EXPECT_FALSE(term.Load(nullptr, "Registration"));
    EXPECT_FALSE(term.Save(nullptr, "Registration"));
    EXPECT_EQ(term.StartTerm, 1);
    EXPECT_EQ(term.StopTerm, 2);
    // Clear hands back the emptied term, so the result can be compared directly.
    EXPECT_EQ(term.Clear(), TTerm());
}

} // namespace
