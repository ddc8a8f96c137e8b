// The parameters of the reports on overdue terms: their defaults, the switches, the ordering
// entries, copying and comparing, and what the settings store keeps of them.
#include "reports/printed/BreachDocParamsData.h"

#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>

namespace {

// One key serves all the store tests; the last of them deletes and recreates it between its cases.
const QString kKey = QStringLiteral("Software\\RzBreachParamsTests\\Report");

// A record with every field away from its default.
void fill(TBreachDocParamsData& d)
{
    // 0x1ABC leaves 0x8000 off, so that switching the subtotal on, as the comparison test does, is
    // a real change. It also lacks 0x0002, which the default 0x32 has.
    d.BinaryParams = 0x1ABC;
    d.DocumentTypes.Selection = QStringLiteral("1,2");
    d.ObtainingTypes.Exclude = true;
    d.ObtainingTypes.Selection = QStringLiteral("3");
    d.Officials.Empty = true;
    // An entry holds a direction times 65535 plus a position. For i = 4 this gives 65535 * 1 + 6 =
    // 65541, and no entry equals its default, which is its own index.
    for (int i = 0; i < TBreachDocParamsData::OrderingCount; ++i)
        d.SetOrdering(i, 65535 * (i % 3) + (10 - i));
    d.Department.Key = 7;
    d.ProactiveDate = 46000;
    d.ProactiveTermUnits = 2;
    d.Term.StartTerm = 45000;
    d.Term.StopTerm = 45100;
    d.RegJournal.Key = 12;
    // The name kept beside a key is not part of the comparison, so tests that care about it must
    // read it separately.
    d.RegJournal.SetValue(0, QStringLiteral("Journal"));
    // The default unit is 1, so 0 is a value that a reset or a load must visibly replace.
    d.StartTermUnits = 0;
    d.StopTermUnits = 3;
    d.TargetType = 3;
    d.Target.Key = 44;
    d.Target.SetValue(0, QStringLiteral("Official"));
    d.TargetVolume = 2;
    d.UseStartTermDelta = true;
    d.UseStopTermDelta = true;
}

class BreachParamsStore : public ::testing::Test {
protected:
    // Declared before the controller, the temporary registry is in place when the controller is
    // created and is removed only after it is gone.
    testsupport::TempRegistry hives;
    std::unique_ptr<TWinRegistryController> store = std::make_unique<TWinRegistryController>();
    void SetUp() override { ASSERT_TRUE(store->OpenKey(kKey, true)); }
    // Names are sorted so that a comparison does not depend on the order in which the store lists
    // them. Only values are returned; subkeys have to be checked with KeyExists.
    QStringList values()
    {
        QStringList names;
        store->GetValueNames(names);
        names.sort();
        return names;
    }
};

} // namespace

TEST(BreachParams, ClearedRecordHoldsTheDefaults)
{
    TBreachDocParamsData d;
    fill(d);
    // fill() does not touch Id, so it is set here to show that Clear() empties it as well.
    d.Id = 5;
    d.Clear();
    // 0x32 is 0x20 + 0x10 + 0x02: accomplices, main executives and main control, the three
    // switches read on the next line.
    EXPECT_EQ(d.BinaryParams, 0x32);
    EXPECT_TRUE(d.GetMainControl() && d.GetMainExecutives() && d.GetAccomplices());
    // An entry equal to its index means direction 0 and position i, because i / 65535 is 0.
    for (int i = 0; i < TBreachDocParamsData::OrderingCount; ++i)
        EXPECT_EQ(d.GetOrdering(i), i);
    EXPECT_EQ(d.ProactiveTermUnits, 1);
    EXPECT_EQ(d.StartTermUnits, 1);
    EXPECT_EQ(d.StopTermUnits, 1);
    EXPECT_FALSE(d.Target.HasValue() || d.RegJournal.HasValue() || d.Department.HasValue());
    // IsEqual() ignores names, so the comparison at the end would not notice one left behind.
    EXPECT_TRUE(d.Target.GetValue(0).IsEmpty());
    EXPECT_EQ(d.TargetType, 0);
    EXPECT_EQ(d.TargetVolume, 0);
    EXPECT_FALSE(d.DocumentTypes.HasSelection() || d.ObtainingTypes.Exclude || d.Officials.Empty);
    EXPECT_EQ(d.Term, TTerm());
    EXPECT_TRUE(d.Id.IsEmpty());
    // Catches the fields that have no check of their own above, such as ProactiveDate and the two
    // delta switches.
    EXPECT_TRUE(d.IsEqual(TBreachDocParamsData()));
}

// The getter, the setter and the bit are tied together by comparing the whole of BinaryParams, so
// a setter that touched a neighbouring bit would fail even if its own getter agreed with it.
TEST(BreachParams, EachSwitchChangesOnlyItsOwnBit)
{
    struct Switch {
        std::int32_t bit;
        bool (TBreachDocParamsData::*get)() const;
        void (TBreachDocParamsData::*set)(bool);
    };
    using D = TBreachDocParamsData;
    const Switch switches[] = {
        {0x0001, &D::GetProactive, &D::SetProactive},
        {0x0002, &D::GetMainControl, &D::SetMainControl},
        {0x0004, &D::GetAddControl, &D::SetAddControl},
        {0x0008, &D::GetByQuestions, &D::SetByQuestions},
        {0x0010, &D::GetMainExecutives, &D::SetMainExecutives},
        {0x0020, &D::GetAccomplices, &D::SetAccomplices},
        {0x0040, &D::GetNotifyExecutives, &D::SetNotifyExecutives},
        {0x0080, &D::GetControlExists, &D::SetControlExists},
        {0x0100, &D::GetControlNotExists, &D::SetControlNotExists},
        {0x0200, &D::GetAnswersExist, &D::SetAnswersExist},
        {0x0400, &D::GetAnswersNotExist, &D::SetAnswersNotExist},
        {0x0800, &D::GetExtendedReport, &D::SetExtendedReport},
        {0x1000, &D::GetPersonalReport, &D::SetPersonalReport},
        {0x2000, &D::GetIncludeUnused, &D::SetIncludeUnused},
        {0x4000, &D::GetShowConsiderationContent, &D::SetShowConsiderationContent},
        {0x8000, &D::GetShowSubtotal, &D::SetShowSubtotal},
    };
    for (const Switch& s : switches) {
        SCOPED_TRACE(s.bit);
        // The three starts are the default, a mixed pattern and all sixteen bits on, so each
        // switch is tried both from on and from off. From 0x32, bit 0x0001 gives 0x33 and then
        // 0x32 again; from 0xFFFF, clearing 0x8000 gives 0x7FFF.
        for (const std::int32_t start : {0x32, 0x5A5A, 0xFFFF}) {
            D d;
            d.BinaryParams = start;
            EXPECT_EQ((d.*s.get)(), (start & s.bit) != 0);
            (d.*s.set)(true);
            EXPECT_EQ(d.BinaryParams, start | s.bit);
            EXPECT_TRUE((d.*s.get)());
            (d.*s.set)(false);
            // The result is the start without the bit, not the start itself: a switch that was on
            // at first must end up off.
            EXPECT_EQ(d.BinaryParams, start & ~s.bit);
            EXPECT_FALSE((d.*s.get)());
        }
    }
}

TEST(BreachParams, OrderingEntriesCarryDirectionAndPosition)
{
    TBreachDocParamsData d;
    // The factor is 65535 and not 65536, so an entry must be split by division and remainder. 2 *
    // 65535 is 131070, which divides back to 2 and 0, while a shift by 16 bits would give 1.
    d.SetOrdering(4, 2 * 65535 + 0);
    EXPECT_EQ(d.GetOrdering(4) / 65535, 2);
    EXPECT_EQ(d.GetOrdering(4) % 65535, 0);
    // Valid indexes run from 0 to 10; tried here are one below, the first one past the end and one
    // far beyond. Reading and writing must both throw.
    for (const int index : {-1, 11, 100}) {
        EXPECT_THROW(d.GetOrdering(index), EListError);
        EXPECT_THROW(d.SetOrdering(index, 0), EListError);
    }
    // The last valid entry still has its default, so the rejected writes changed nothing there.
    EXPECT_EQ(d.GetOrdering(10), 10);
}

TEST(BreachParams, CopiesAndComparesEverythingButTheNames)
{
    TBreachDocParamsData a;
    fill(a);
    TBreachDocParamsData b;
    b.Assign(a);
    EXPECT_TRUE(b.IsEqual(a));
    EXPECT_EQ(b.Target.GetValue(0).ToString(), QStringLiteral("Official"));
    EXPECT_EQ(b.RegJournal.GetValue(0).ToString(), QStringLiteral("Journal"));
    // Both names now differ from those in a, yet the records must stay equal, because only the
    // keys identify a target or a journal.
    b.Target.SetValue(0, QStringLiteral("Other"));
    b.RegJournal.SetValue(0, QStringLiteral("Other"));
    EXPECT_TRUE(b.IsEqual(a));

    // Each change of a compared field makes the records differ.
    const std::function<void(TBreachDocParamsData&)> changes[] = {
        [](auto& d) { d.SetOrdering(10, 0); },         [](auto& d) { d.Id = 1; },
        [](auto& d) { d.TargetType = 0; },             [](auto& d) { d.Target.Key = 45; },
        [](auto& d) { d.TargetVolume = 3; },           [](auto& d) { d.SetShowSubtotal(true); },
        [](auto& d) { d.DocumentTypes.Selection = QStringLiteral("1"); },
        [](auto& d) { d.ObtainingTypes.Exclude = false; }, [](auto& d) { d.Officials.Empty = false; },
        [](auto& d) { d.Department.Key = 8; },         [](auto& d) { d.ProactiveDate = 1; },
        [](auto& d) { d.ProactiveTermUnits = 1; },     [](auto& d) { d.Term.StopTerm = 1; },
        [](auto& d) { d.RegJournal.Key = 13; },        [](auto& d) { d.StartTermUnits = 1; },
        [](auto& d) { d.StopTermUnits = 1; },          [](auto& d) { d.UseStartTermDelta = false; },
        [](auto& d) { d.UseStopTermDelta = false; },
    };
    int index = 0;
    // Each change is made to a fresh copy, so a difference comes from that one field alone. Both
    // directions are compared, since equality has to be symmetric.
    for (const auto& change : changes) {
        SCOPED_TRACE(index++);
        TBreachDocParamsData c(a);
        change(c);
        EXPECT_FALSE(c.IsEqual(a));
        EXPECT_FALSE(a.IsEqual(c));
    }
    // A record of another class is unequal and raises no error.
    TSimpleTextData other;
    EXPECT_FALSE(a.IsEqual(other));
    // The instance made from a filled record holds the defaults; CreateInstance() makes a new
    // record and not a copy.
    auto made = a.CreateInstance();
    EXPECT_TRUE(made->IsEqual(TBreachDocParamsData()));
}

TEST_F(BreachParamsStore, AClearedRecordLeavesOnlyTheOrderingAndTheFilterKeys)
{
    TBreachDocParamsData d;
    fill(d);
    // The filled record is saved first so that the second save has values to remove. Default
    // values are not written, and leaving the old ones in place would bring them back at the next
    // load.
    d.SaveToStore(store.get());
    TBreachDocParamsData cleared;
    cleared.SaveToStore(store.get());
    EXPECT_EQ(values(), QStringList{QStringLiteral("Ordering")});
    for (const char* sub : {"DocumentTypes", "ObtainingTypes", "Officials"})
        EXPECT_TRUE(store->KeyExists(QString::fromLatin1(sub))) << sub;

    TBreachDocParamsData loaded;
    // Loading starts from a filled record to show that values missing from the store are reset to
    // defaults. Department is the exception and keeps the 7 set by fill().
    fill(loaded);
    loaded.LoadFromStore(store.get());
    TBreachDocParamsData expected;
    expected.Department.Key = 7;
    EXPECT_TRUE(loaded.IsEqual(expected));
}

TEST_F(BreachParamsStore, AFilledRecordComesBackWithItsTargetName)
{
    TBreachDocParamsData d;
    fill(d);
    d.SaveToStore(store.get());
    TBreachDocParamsData loaded;
    // A department different from the saved 7 shows whether loading overwrites it.
    loaded.Department.Key = 99;
    loaded.LoadFromStore(store.get());
    TBreachDocParamsData expected(d);
    expected.Department.Key = 99;  // the store never sets the department
    EXPECT_TRUE(loaded.IsEqual(expected));
    EXPECT_EQ(loaded.Target.GetValue(0).ToString(), QStringLiteral("Official"));
    EXPECT_TRUE(loaded.RegJournal.GetValue(0).IsEmpty());  // looked up again by the window
    // Eleven entries of four bytes each make 44 bytes.
    EXPECT_EQ(store->GetDataSize(QStringLiteral("Ordering")), 44);
}

TEST_F(BreachParamsStore, MissingOrStrayValuesGiveTheDefaults)
{
    // write prepares the key as some earlier program state might have left it, and check looks at
    // the record loaded from it.
    struct Case {
        const char* what;
        std::function<void(TBaseRegistryController*)> write;
        std::function<void(const TBreachDocParamsData&)> check;
    };
    const Case cases[] = {
        {"no ordering", [](auto*) {},
         [](const auto& d) {
             for (int i = 0; i < TBreachDocParamsData::OrderingCount; ++i)
                 EXPECT_EQ(d.GetOrdering(i), i);
         }},
        {"short ordering",
         [](auto* s) {
             // Eight bytes hold only two entries, 1 and 2, instead of the full 44 bytes. Such a
             // block is not used in part: entry 0 comes out as its default 0 and not as the stored
             // 1.
             const char bytes[8] = {1, 0, 0, 0, 2, 0, 0, 0};
             s->WriteBinaryData(QStringLiteral("Ordering"), bytes, 8);
         },
         [](const auto& d) { EXPECT_EQ(d.GetOrdering(0), 0); }},
        {"name without a target",
         [](auto* s) { s->WriteString(QStringLiteral("TargetName"), QStringLiteral("Stray")); },
         [](const auto& d) {
             // A name is taken only together with a target key; alone it is dropped, and the
             // "Official" set by fill() does not survive either.
             EXPECT_FALSE(d.Target.HasValue());
             EXPECT_TRUE(d.Target.GetValue(0).IsEmpty());
         }},
        {"values",
         [](auto* s) {
             s->WriteInteger(QStringLiteral("TargetType"), 1);
             // The lowest and the highest switch, without any of the default bits. The stored
             // value must replace 0x32 whole and not be merged with it.
             s->WriteInteger(QStringLiteral("BinaryParams"), 0x8001);
             s->WriteBool(QStringLiteral("UseStopTermDelta"), true);
             s->WriteInteger(QStringLiteral("StopTermUnits"), 2);
         },
         [](const auto& d) {
             EXPECT_EQ(d.TargetType, 1);
             EXPECT_EQ(d.BinaryParams, 0x8001);
             EXPECT_TRUE(d.UseStopTermDelta);
             EXPECT_EQ(d.StopTermUnits, 2);
             // This unit was not written, so it must be the default 1 and not the 0 that fill()
             // had put there.
             EXPECT_EQ(d.StartTermUnits, 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The key is closed, deleted and created anew, so no value written by one case reaches the
        // next.
        store->CloseKey();
        store->DeleteKey(kKey);
        ASSERT_TRUE(store->OpenKey(kKey, true));
        c.write(store.get());
        TBreachDocParamsData d;
        // Loading into a filled record makes a field that the load forgot to reset show up as the
        // value from fill().
        fill(d);
        d.LoadFromStore(store.get());
        c.check(d);
        EXPECT_EQ(d.Department.Key, Variant(7));
    }
    // With no store, loading does not even reset the record: TargetType keeps its 3. Saving must
    // simply return.
    TBreachDocParamsData untouched;
    fill(untouched);
    untouched.LoadFromStore(nullptr);
    untouched.SaveToStore(nullptr);
    EXPECT_EQ(untouched.TargetType, 3);
}
