// The register filters that own an extended part: which groups write, read and clear which
// values, and where in the key tree the extended parts lie.
#include "FilterTestKey.h"

#include <gtest/gtest.h>

namespace {

using filtertest::FilterCase;
using filtertest::FilterKeyTest;
using filtertest::HasValue;

// The only point on which the test below treats the filters differently; every other expectation
// in it holds for all seven names alike.
struct GroupsCase {
    const char* name;
    // Written only together with the main values (bit 2 alone writes nothing).
    bool extendedNeedsMain;
};

const GroupsCase groupsCases[] = {
    {"TRoradozuroFilter", false},     {"TComplDataExportFilter", false}, {"TIncomeDocumentsFilter", false},
    {"TIncomingDataExportFilter", false}, {"TOutgoingDocFilter", true}, {"TDispositiveDocFilter", true},
    {"TTasksFilter", true},
};

TEST_F(FilterKeyTest, GroupsChooseWhatIsWrittenReadAndCleared)
{
    for (const GroupsCase& g : groupsCases) {
        SCOPED_TRACE(g.name);
        const FilterCase& c = caseNamed(g.name);
        auto filled = c.make(nullptr, false);
        c.fill(*filled, 1);
        auto fresh = c.make(nullptr, false);
        // The extended part is dumped on its own, as a filter apart from its owner, which gives a
        // cleared and a filled picture to compare with after each load and clear.
        const QStringList clearedPart = dumpOf(*c.extended(*fresh), 2);
        const QStringList part = dumpOf(*c.extended(*filled), 2);
        // If filling left the extended part as it was when cleared, the later comparisons could
        // not tell a kept part from a cleared one, so the test stops here.
        ASSERT_NE(part, clearedPart);

        // Writing.
        EXPECT_EQ(dumpOf(*filled, 0), QStringList());
        const QStringList main = dumpOf(*filled, 1);
        EXPECT_FALSE(main.isEmpty());
        // The text before the equals sign is the value's path. A backslash in it would mean a
        // subkey, and the main values must lie directly in the filter's own key.
        for (const QString& line : main)
            EXPECT_FALSE(line.section(u'=', 0, 0).contains(u'\\')) << line.toStdString();
        const QStringList alone = dumpOf(*filled, 2);
        if (g.extendedNeedsMain) {
            EXPECT_EQ(alone, QStringList());
        } else {
            EXPECT_FALSE(alone.isEmpty());
            for (const QString& line : main)
                EXPECT_FALSE(alone.contains(line)) << line.toStdString();
        }

        // Reading: groups 0 keeps the extended part in hand, 1 takes the stored one, or clears it
        // when the key holds none.
        const QString all = openNewKey();
        // The groups are bits when saving: 3 is 1 and 2 together, so this key gets the main values
        // and the extended part, while the key after it gets the main values alone.
        filled->SaveToStore(3, &store);
        const QString mainOnly = openNewKey();
        filled->SaveToStore(1, &store);
        auto other = c.make(nullptr, false);
        // Filled from another number than filled was, so that what other held before a load can be
        // told from what the key holds.
        c.fill(*other, 9);
        const QStringList otherPart = dumpOf(*c.extended(*other), 2);
        // Opening the second key moved the store away from this one, and loading starts from the
        // store's current key, so the wanted key is opened again before each load.
        reopen(all);
        // The number given to a load is not the bit mask of a save: with 0 the main values are
        // still read, and only the extended part stays as it was.
        other->LoadFromStore(&store, 0);
        EXPECT_EQ(dumpOf(*other, 1), main);
        EXPECT_EQ(dumpOf(*c.extended(*other), 2), otherPart);
        reopen(all);
        other->LoadFromStore(&store, 1);
        EXPECT_EQ(dumpOf(*c.extended(*other), 2), part);
        reopen(mainOnly);
        // At this point other holds the part taken from the full key, so finding it cleared
        // afterwards shows that the load emptied it. The order of these loads therefore matters.
        other->LoadFromStore(&store, 1);
        EXPECT_EQ(dumpOf(*c.extended(*other), 2), clearedPart);

        // Clearing: the extended part only with groups not 0.
        filled->Clear(0, false);
        EXPECT_EQ(dumpOf(*filled, 1), dumpOf(*fresh, 1));
        EXPECT_EQ(dumpOf(*c.extended(*filled), 2), part);
        filled->Clear(1, false);
        EXPECT_EQ(dumpOf(*c.extended(*filled), 2), clearedPart);
    }
}

// The paths are relative to the key the filter is saved into: the last name is the value, the
// names before it are nested subkeys. A single name is a main value.
struct TreeCase {
    const char* name;
    std::vector<const char*> paths;
};

TEST_F(FilterKeyTest, ExtendedPartsLieInTheirSubkeys)
{
    // In the task filter's paths the outer ExtTasksFilter is the key of the extended part, and the
    // inner one is the key of one of that part's two halves.
    const TreeCase trees[] = {
        {"TRoradozuroFilter",
         {"Address", "ExtRoradozuroFilter\\RoradozurOtate", "ExtRoradozuroFilter\\AdminUnits\\Selection",
          "ExtQuestionsFilter\\MinExpiredDays", "ExtTasksFilter\\TaskStages", "ExtTasksFilter\\TaskContents\\AsLike"}},
        {"TComplDataExportFilter", {"RegistrationStartTerm", "ExtRoradozuroFilter\\Tallies", "ExtTasksFilter\\TaskTypes"}},
        {"TIncomeDocumentsFilter",
         {"DocState", "ExtendedFilter\\ExtDocsFilter\\VenalityInfo", "ExtendedFilter\\ExtDocsFilter\\ClosedStopTerm",
          "ExtendedFilter\\ExtTasksFilter\\TaskTypes"}},
        {"TIncomingDataExportFilter", {"ExecutionStartTerm", "ExtDocsFilter\\DocumentState", "ExtTasksFilter\\TaskTypes"}},
        {"TOutgoingDocFilter",
         {"CorrespondentId", "ExtendedFilter\\DocSendType", "ExtendedFilter\\SentDateStartTerm",
          "ExtendedFilter\\Executives\\Selection"}},
        {"TDispositiveDocFilter", {"DocState", "ExtendedFilter\\DocOriginals", "ExtendedFilter\\Control\\Selection"}},
        {"TTasksFilter",
         {"ExecutiveId", "ExtTasksFilter\\ExtDocsFilter\\ControlType", "ExtTasksFilter\\ExtTasksFilter\\TaskStages",
          "ExtTasksFilter\\ExtTasksFilter\\TaskManagers\\Selection"}},
    };
    for (const TreeCase& t : trees) {
        SCOPED_TRACE(t.name);
        const FilterCase& c = caseNamed(t.name);
        auto filled = c.make(nullptr, false);
        c.fill(*filled, 1);
        const QString path = openNewKey();
        filled->SaveToStore(3, &store);
        // Saving goes down into subkeys and must come back to where it began. The dump below is
        // given its path outright, so only this check would notice a store left in a subkey.
        EXPECT_EQ(store.GetCurrentPath(), path);
        const QStringList dump = testsupport::DumpKey(store, path);
        for (const char* value : t.paths)
            EXPECT_TRUE(HasValue(dump, QString::fromLatin1(value))) << value;
    }

    // A cleared task filter makes the two part keys of its extended part, and no value.
    TTasksFilter fresh(nullptr, false);
    const QString path = openNewKey();
    fresh.SaveToStore(3, &store);
    // The dump lists values and not empty keys, so the two subkeys have to be asked for by name,
    // relative to the key opened again below.
    EXPECT_EQ(testsupport::DumpKey(store, path), QStringList());
    reopen(path);
    EXPECT_TRUE(store.KeyExists(QStringLiteral("ExtTasksFilter\\ExtDocsFilter")));
    EXPECT_TRUE(store.KeyExists(QStringLiteral("ExtTasksFilter\\ExtTasksFilter")));
}

}
