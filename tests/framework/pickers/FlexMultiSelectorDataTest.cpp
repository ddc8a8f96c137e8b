// The value of a search-text multi-selector: LIKE conditions with their wildcard, the base
// behaviour without "Схожі", and what it stores and compares.
#include "framework/pickers/FlexMultiSelectorData.h"

#include "framework/foundation/DBExtRegistry.h"
#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"
#include "support/TempDatabase.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

namespace {

// Checks the SQL conditions built from a selection in two ways: as exact text, and by running them
// in a temporary database and counting the records found. The fixture sets the global search
// switches to a known state for each test and puts them back afterwards. The remaining tests hold
// the value against THardMultiSelectorData, which it must match while AsLike is off, and pass it
// through copying, comparing and the registry.
const QString kAction = QStringLiteral("SUBSTRING(ADD_ACTION_INFO FROM 1 FOR 1024)");

class FlexMultiSelectorData : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The switches are shared by the whole process, so the old values are kept for TearDown. A
        // test may then change them freely, as LikeConditions does with the wildcard.
        caseSensitive_ = GetCaseSensitiveSearch();
        wildcard_ = GetAutoWildcard();
        SetCaseSensitiveSearch(false);
        SetAutoWildcard(true);
    }
    void TearDown() override
    {
        SetCaseSensitiveSearch(caseSensitive_);
        SetAutoWildcard(wildcard_);
    }
    static TFlexMultiSelectorData like(const QString& selection)
    {
        TFlexMultiSelectorData d;
        d.AsLike = true;
        d.Selection = selection;
        return d;
    }

private:
    bool caseSensitive_ = false, wildcard_ = true;
};

} // namespace

TEST_F(FlexMultiSelectorData, LikeConditions)
{
    const QString up = "UPPER(" + kAction + ")";
    // Without case sensitivity both sides go through UPPER in the engine. STARTING WITH takes the
    // text without its wildcard and LIKE takes it with one: 'ab' gains a "%", while 'cd%' keeps
    // the one it has.
    const QString ab = "(" + up + " STARTING WITH UPPER('ab') AND " + up + " LIKE UPPER('ab%'))";
    const QString cd = "(" + up + " STARTING WITH UPPER('cd') AND " + up + " LIKE UPPER('cd%'))";
    TFlexMultiSelectorData d = like("'ab','cd%'");
    EXPECT_EQ(d.BuildCondition(kAction, true), "(" + ab + " OR " + cd + ")");
    d.Exclude = true;
    EXPECT_EQ(d.BuildCondition(kAction, true), "NOT(" + ab + " OR " + cd + ")");
    d.Exclude = false;
    // AllValues joins the parts with AND instead of OR, and Empty puts the IS NULL test first. The
    // space before the field stays in the IS NULL part but is trimmed inside UPPER.
    d.AllValues = true;
    d.Empty = true;
    EXPECT_EQ(d.BuildCondition(" " + kAction, true), "( " + kAction + " IS NULL AND " + ab + " AND " + cd + ")");

    // The comma code gives a comma inside one item, while a plain comma splits the list. Quotes
    // within an item are doubled, so "x' OR ''='" stays one literal. With two bracketed fields the
    // whole group is repeated for each, and a "[M.N]" that comes from the text is not taken for a
    // field.
    struct Case {
        TFlexMultiSelectorData data;
        QString fieldTemplate;
        QString expected;
    } cases[] = {
        // A number is compared as a text; an empty literal matches everything but NULL.
        {like("5,''"), "F", "(F LIKE '5%' OR F LIKE '%')"},
        {like("'a" + rz::multisel::CommaCode() + "b'"), "F", "(F LIKE 'a,b%')"},
        {like("x' OR ''='"), "F", "(F LIKE 'x'' OR ''''=''%')"},
        {like("'a','b'"), "[L.N] OR [M.N]", "((L.N LIKE 'a%' OR L.N LIKE 'b%') OR (M.N LIKE 'a%' OR M.N LIKE 'b%'))"},
        {like("'[M.N]'"), "[L.N] OR [M.N]", "((L.N LIKE '[M.N]%') OR (M.N LIKE '[M.N]%'))"},
    };
    for (Case& c : cases) {
        // With case sensitivity on, UPPER and the STARTING WITH part both drop out and a plain
        // LIKE remains.
        c.data.CaseSensitive = true;
        EXPECT_EQ(c.data.BuildCondition(c.fieldTemplate, true), c.expected) << c.expected.toStdString();
    }

    TFlexMultiSelectorData t = like("'a'");
    t.CaseSensitive = true;
    t.Empty = true;
    t.Exclude = true;
    // With OR the whole group goes inside one X(...). With AllValues, below, each condition gets
    // an X(...) of its own, so if X looks through detail rows, different rows may meet different
    // conditions. The NOT of Exclude stays outermost in both.
    EXPECT_EQ(t.BuildCondition("X([L.N])", true), "NOT(X((L.N IS NULL OR L.N LIKE 'a%')))");
    t.AllValues = true;
    EXPECT_EQ(t.BuildCondition("X([L.N])", true), "NOT((X(L.N IS NULL)) AND (X(L.N LIKE 'a%')))");

    // Without the append-wildcard switch the value is taken as it is.
    SetAutoWildcard(false);
    EXPECT_EQ(like("'ab'").BuildLikeCondition(" F ", "'ab'", false), "F LIKE 'ab'");
}

TEST_F(FlexMultiSelectorData, WithoutAsLikeItIsTheHandbookSelection)
{
    for (const bool exclude : {false, true}) {
        for (const bool empty : {false, true}) {
            TFlexMultiSelectorData flex;
            THardMultiSelectorData hard;
            // The same settings go to both objects through their base type; the cast is needed
            // because a braced list must hold one type.
            for (THardMultiSelectorData* d : {static_cast<THardMultiSelectorData*>(&flex), &hard}) {
                d->Selection = QStringLiteral("'ab',5");
                d->Exclude = exclude;
                d->Empty = empty;
            }
            EXPECT_EQ(flex.BuildCondition("C.NAME", true), hard.BuildCondition("C.NAME", true));
            EXPECT_EQ(flex.BuildCondition("[C.NAME]", false), hard.BuildCondition("[C.NAME]", false));
        }
    }
}

TEST_F(FlexMultiSelectorData, CopyCompareAndStore)
{
    TFlexMultiSelectorData a = like("'x'");
    TFlexMultiSelectorData b;
    b = a;
    EXPECT_TRUE(b.AsLike);
    EXPECT_TRUE(b.IsEqual(a));
    b.AsLike = false;
    // "Схожі" finds other records than equality: the two states differ.
    EXPECT_FALSE(b.IsEqual(a));
    EXPECT_FALSE(a.IsEqual(b));
    THardMultiSelectorData hard;
    hard.Selection = a.Selection;
    // A plain handbook value with the same selection is equal while AsLike is off, and differs
    // once it is on.
    EXPECT_TRUE(b.IsEqual(hard));
    EXPECT_FALSE(a.IsEqual(hard));
    b.Clear();
    EXPECT_FALSE(b.AsLike);

    testsupport::TempRegistry hives;
    TWinRegistryController store;
    const QString key = QStringLiteral("\\Software\\RzMultiSel\\Flex");
    // Turned on to show that this class does not store it. The value written by hand further down
    // then shows that loading ignores it as well.
    a.OtherCheck = true;
    a.Empty = true;
    ASSERT_TRUE(a.SaveToStore(&store, key));
    {
        TWinRegistryController look;
        ASSERT_TRUE(look.OpenKey(key, false));
        EXPECT_FALSE(look.ValueExists("OtherCheck"));
        EXPECT_TRUE(look.ValueExists("AsLike"));
        look.WriteBool("OtherCheck", true); // as a handbook box would have stored it
    }
    TFlexMultiSelectorData loaded;
    ASSERT_TRUE(loaded.LoadFromStore(&store, key));
    EXPECT_TRUE(loaded.AsLike);
    EXPECT_TRUE(loaded.Empty);
    EXPECT_EQ(loaded.Selection, "'x'");
    EXPECT_FALSE(loaded.OtherCheck);
}

// The engine upper-cases the typed texts as it does the column, in every form of the box: a
// text whose letters the program upper-cases otherwise ("ß") still finds its records.
TEST_F(FlexMultiSelectorData, TheEngineUpperCasesTheTextsAsItDoesTheColumn)
{
    // Five records, two of them starting with "Straße", so a LIKE for that text finds 2 and
    // equality finds 1. Excluding "straße" and "ґанок" by LIKE drops three and leaves 2.
    testsupport::TempDatabase db({u"CREATE TABLE PEOPLE (NAME VARCHAR(60))"_qs,
                                  u"INSERT INTO PEOPLE VALUES ('Straße')"_qs, u"INSERT INTO PEOPLE VALUES ('Straße 5')"_qs,
                                  u"INSERT INTO PEOPLE VALUES ('Ґанок')"_qs, u"INSERT INTO PEOPLE VALUES ('O''Neil')"_qs,
                                  u"INSERT INTO PEOPLE VALUES ('a,b')"_qs});
    TIBTransaction tr(&db.database());
    tr.StartTransaction();
    TIBSQL q(&db.database(), &tr);
    // "#" stands for the comma code of the stored list.
    const struct {
        // 'STRASSE' must find nothing: the engine does not turn "ß" into "SS", whereas
        // QString::toUpper does, so upper-casing the typed text in the program would miss
        // "Straße".
        const char* selection;
        bool asLike, allValues, exclude;
        int found;
    } cases[] = {
        {"'straße'", true, false, false, 2},         {"'straße'", false, false, false, 1},
        {"'straße','ґанок'", false, false, false, 2}, {"'ґанок'", false, true, false, 1},
        {"'straße','straße 5'", true, true, false, 1}, {"'straße','ґанок'", true, false, true, 2},
        {"'o''n'", true, false, false, 1},           {"'STRASSE'", true, false, false, 0},
        {"'A#B'", false, false, false, 1},
    };
    for (const auto& c : cases) {
        TFlexMultiSelectorData d;
        d.AsLike = c.asLike;
        d.AllValues = c.allValues;
        d.Exclude = c.exclude;
        // A plain comma here would split the item in two; with the code put in, 'A#B' reaches the
        // engine as one text and finds "a,b".
        d.Selection = QString::fromUtf8(c.selection).replace(u'#', rz::multisel::CommaCode());
        const QString condition = d.BuildCondition(u"NAME"_qs, true);
        q.SetSQLText(u"SELECT COUNT(*) FROM PEOPLE WHERE "_qs + condition);
        q.ExecQuery();
        EXPECT_EQ(q.Fields(0).AsInteger(), c.found) << c.selection << ": " << condition.toStdString();
        // The same query object serves each case, so it is closed before the next statement is
        // set.
        q.Close();
    }
}
