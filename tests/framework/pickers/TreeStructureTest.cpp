// The description of a data tree's table: which changes count (and are told once), the rules
// that keep the state filter and the default order consistent, copying, and when a search
// narrows the tree.
#include "framework/pickers/TreeStructure.h"

#include "framework/foundation/Dsqlservice.h"

#include <gtest/gtest.h>

namespace {

// The handler captures this, so a copied Counted would go on counting into the original. Each test
// therefore builds its own in place and reads the counters from it.
struct Counted {
    TTreeStructure s;
    int changes = 0;
    QObject* sender = nullptr;
    Counted()
    {
        s.OnChange = [this](QObject* from) {
            ++changes;
            sender = from;
        };
    }
};

// Sets the four names that IsComplite asks for. The query is optional because only
// IsFullSearchComplite and IsFilterActive depend on it.
void makeComplete(TTreeStructure& s, bool withLineTree)
{
    s.SetTable(QStringLiteral("HB"));
    s.SetIdField(QStringLiteral("ID"));
    s.SetNameField(QStringLiteral("NAME"));
    s.SetParentField(QStringLiteral("PARENT_ID"));
    if (withLineTree)
        s.SetLineTreeQuery(QStringLiteral("SELECT [QFIELDS] FROM HB_DESCENDANTS([PARENT_ID]) LT [WHERECOND]"));
}

} // namespace

TEST(TreeStructure, EveryEffectiveChangeIsToldOnceAndEqualValuesChangeNothing)
{
    Counted c;
    c.s.SetTable(QStringLiteral("HB"));
    c.s.SetTable(QStringLiteral("HB"));
    // Of the six calls only three may be told. The first table and the first root account for two
    // and their repeats for none, so just one of the last two calls departs from a fresh
    // structure's values.
    c.s.SetRootId(Variant(5));
    c.s.SetRootId(Variant(5.0)); // the same value in another type
    c.s.SetState(Variant::Null());
    c.s.SetShowRoot(false);
    EXPECT_EQ(c.changes, 3);
    EXPECT_EQ(c.sender, &c.s);
}

TEST(TreeStructure, StateFilterNeedsAStateColumn)
{
    Counted c;
    // A refused request leaves no trace: the flag stays off and the handler is not called.
    c.s.SetStateFiltered(true);
    EXPECT_FALSE(c.s.StateFiltered()) << "no state column yet";
    EXPECT_EQ(c.changes, 0);

    c.s.SetStateField(QStringLiteral("DONT_USE"));
    c.s.SetStateFiltered(true);
    ASSERT_TRUE(c.s.StateFiltered());
    // Forgets the changes of the preparation, so that the count below covers only the emptying of
    // the column. Column and filter both change there, yet the handler hears of it once.
    c.changes = 0;
    c.s.SetStateField(QString());
    EXPECT_FALSE(c.s.StateFiltered()) << "emptying the column switches the filter off";
    EXPECT_EQ(c.changes, 1) << "in the same change";
}

TEST(TreeStructure, DefaultDirectionNeedsADefaultOrderColumn)
{
    Counted c;
    c.s.SetDefaultOrderMarker(smDownEh);
    EXPECT_EQ(c.s.DefaultOrderMarker(), smNoneEh);
    EXPECT_EQ(c.changes, 0);
    c.s.SetDefaultOrderField(QStringLiteral("SORT_ORDER"));
    c.s.SetDefaultOrderMarker(smDownEh);
    EXPECT_EQ(c.s.DefaultOrderMarker(), smDownEh);
    // With the column gone again, smNoneEh is still taken. Only a real direction such as smDownEh
    // is refused without a column.
    c.s.SetDefaultOrderField(QString());
    c.s.SetDefaultOrderMarker(smNoneEh);
    EXPECT_EQ(c.s.DefaultOrderMarker(), smNoneEh) << "no direction is always accepted";
}

TEST(TreeStructure, CopyTakesEveryValueTellsOnceAndKeepsItsOwnHandler)
{
    TTreeStructure source;
    makeComplete(source, true);
    // The order matters here: the state column comes before its filter and the order column before
    // its direction. The other way round both settings would be refused, and the copy would be
    // compared with defaults.
    source.SetStateField(QStringLiteral("DONT_USE"));
    source.SetStateFiltered(true);
    source.SetState(Variant(0));
    source.SetDefaultOrderField(QStringLiteral("SORT_ORDER"));
    source.SetDefaultOrderMarker(smUpEh);
    source.SetAdditionalConditions(QStringLiteral("[].KIND=1"));
    source.SetAdditionalFields(QStringLiteral("[].SORT_ORDER"));
    source.SetRootId(Variant(3));
    source.SetShowRoot(true);
    bool sourceTold = false;
    // Attached only after the source is filled, so its own setters cannot raise the flag. Only the
    // copying could.
    source.OnChange = [&](QObject*) { sourceTold = true; };

    Counted c;
    c.s.CopyFrom(source);
    // One call proves two things: the target's handler outlived the copying, and all the values
    // arrived as a single change.
    EXPECT_EQ(c.changes, 1);
    EXPECT_FALSE(sourceTold) << "the source's handler is not copied";
    // Covers the table, the three field names and the line tree query at once, since it needs all
    // of them.
    EXPECT_TRUE(c.s.IsFullSearchComplite());
    EXPECT_EQ(c.s.LineTreeQuery(), source.LineTreeQuery());
    EXPECT_EQ(c.s.StateField(), QStringLiteral("DONT_USE"));
    EXPECT_TRUE(c.s.StateFiltered());
    EXPECT_EQ(c.s.State(), Variant(0));
    EXPECT_EQ(c.s.DefaultOrderField(), QStringLiteral("SORT_ORDER"));
    EXPECT_EQ(c.s.DefaultOrderMarker(), smUpEh);
    EXPECT_EQ(c.s.AdditionalConditions(), QStringLiteral("[].KIND=1"));
    EXPECT_EQ(c.s.AdditionalFields(), QStringLiteral("[].SORT_ORDER"));
    EXPECT_EQ(c.s.RootId(), Variant(3));
    EXPECT_TRUE(c.s.ShowRoot());
}

TEST(TreeStructure, CompletenessNeedsTheFourNames)
{
    TTreeStructure s;
    makeComplete(s, false);
    EXPECT_TRUE(s.IsComplite());
    EXPECT_FALSE(s.IsFullSearchComplite());
    // One missing name is enough to make the description incomplete, and the query set next does
    // not make up for it.
    s.SetParentField(QString());
    EXPECT_FALSE(s.IsComplite());
    s.SetLineTreeQuery(QStringLiteral("SELECT [QFIELDS] FROM X LT"));
    EXPECT_FALSE(s.IsFullSearchComplite());
}

TEST(TreeStructure, FilterIsActiveOnlyWithALineTreeQueryAndSomethingToNarrow)
{
    struct Case {
        const char* name;
        bool lineTree;
        QString search;
        bool stateFiltered;
        QString extra;
        bool active;
    };
    // The first five rows have the query and vary what there is to narrow by; a lone % counts as
    // no search. The last row has a search, a state filter and a condition, but stays inactive for
    // want of the query.
    const Case cases[] = {
        {"nothing", true, QString(), false, QString(), false},
        {"wildcard alone", true, QStringLiteral("%"), false, QString(), false},
        {"search", true, QStringLiteral("ABC"), false, QString(), true},
        {"state", true, QString(), true, QString(), true},
        {"extra condition", true, QStringLiteral("%"), false, QStringLiteral("[].KIND=1"), true},
        {"search without line tree", false, QStringLiteral("ABC"), true, QStringLiteral("[].KIND=1"), false},
    };
    for (const Case& c : cases) {
        TTreeStructure s;
        makeComplete(s, c.lineTree);
        // Set for every case, because the filter switch in the next line is refused without a
        // state column.
        s.SetStateField(QStringLiteral("DONT_USE"));
        s.SetStateFiltered(c.stateFiltered);
        s.SetAdditionalConditions(c.extra);
        EXPECT_EQ(s.IsFilterActive(c.search), c.active) << c.name;
    }
    // An empty text searches for nothing also without the appended wildcard.
    SetAutoWildcard(false);
    TTreeStructure s;
    makeComplete(s, true);
    EXPECT_FALSE(s.IsFilterActive(QString()));
    EXPECT_TRUE(s.IsFilterActive(QStringLiteral("ABC")));
    // The wildcard switch does not belong to the structure, so it would carry over into later
    // tests. The checks above are EXPECT and not ASSERT, so a failure still reaches this line.
    SetAutoWildcard(true);
}
