/*
 * Exercises a settings store purely through the TBaseRegistryController interface, so one set of
 * expectations holds for each kind it is instantiated with. A test gets a new kind and a store
 * made from it, moves the store to a key under Software\StoreTest with openTestKey, writes values
 * and checks what the reads, counts and copies give back. Nearly every step depends on the store's
 * current key, because names and relative paths resolve from it. The copy tests make a second
 * store from the same kind, so that source and target lie in the same data.
 */
#pragma once
// The behaviour every settings store shares: reads and writes with a default, the recursive
// item count, string lists, key copies and key paths. The suite is typed by a store kind:
//
//     struct MyStoreKind {
//         <whatever the store needs for one test: a temporary hive, a database...>
//         std::unique_ptr<TBaseRegistryController> make();   // a new store on it
//     };
//     INSTANTIATE_TYPED_TEST_SUITE_P(MyStore, SettingsStoreTest, MyStoreKind);
//
// in a test source that includes this header (see WinRegistryControllerTest.cpp).
#include "framework/foundation/DBExtRegistry.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace testsupport {

// The message of the error a store's call raises, empty when it raises none.
inline QString errorOf(const std::function<void()>& call)
{
    // Only the framework's Exception is turned into text; anything else thrown goes on to the
    // caller. An Exception with an empty message gives the same answer as no error.
    try {
        call();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QString();
}

} // namespace testsupport

// The fixture is a base that depends on the test's type parameter, so the tests have to reach its
// members through this->.
template <class Kind>
class SettingsStoreTest : public ::testing::Test {
protected:
    // Must stay declared before the store: members are initialised in this order and the store
    // comes from kind.make(). They are destroyed in reverse, so the store goes while what the kind
    // holds for it still exists.
    Kind kind;
    std::unique_ptr<TBaseRegistryController> store = kind.make();

    // The test's own key, opened for writing.
    void openTestKey(const QString& sub = QString())
    {
        // Without a current key the path below resolves from the root. With one still open, a
        // second call would make Software\StoreTest beneath it. For the sub-key "List" the path is
        // Software\StoreTest\List.
        store->CloseKey();
        const QString path = QStringLiteral("Software\\StoreTest") + (sub.isEmpty() ? QString() : "\\" + sub);
        ASSERT_TRUE(store->OpenKey(path, true));
    }
};

TYPED_TEST_SUITE_P(SettingsStoreTest);

TYPED_TEST_P(SettingsStoreTest, ReadWithDefaultGivesTheDefaultOnlyWhenTheValueIsAbsent)
{
    auto& s = *this->store;
    this->openTestKey();
    // Starts at neither the default nor zero, so the 5 seen afterwards must have been assigned by
    // the read, although it returned false.
    std::int32_t value = 9;
    EXPECT_FALSE(s.ReadIntegerDef("Missing", value, 5));
    EXPECT_EQ(value, 5);

    // A value of another type raises the store's error and leaves the variable alone.
    s.WriteString("Text", "not a number");
    // Back to 9, so that a default assigned before the error was raised would show as 5.
    value = 9;
    EXPECT_THROW(s.ReadIntegerDef("Text", value, 5), Exception);
    EXPECT_EQ(value, 9);
}

TYPED_TEST_P(SettingsStoreTest, WriteWithDefaultDeletesAValueEqualToItsDefault)
{
    auto& s = *this->store;
    this->openTestKey();
    // A stored 7 makes the deletion visible: if writing the default merely did nothing, the old 7
    // would stay and later reads would give it instead of 5.
    s.WriteInteger("Five", 7);
    s.WriteIntegerDef("Five", 5, 5);
    EXPECT_FALSE(s.ValueExists("Five"));
    s.WriteIntegerDef("Five", 5, 5);   // nothing to delete: harmless
    std::int32_t value = 0;
    EXPECT_FALSE(s.ReadIntegerDef("Five", value, 5));
    EXPECT_EQ(value, 5);

    s.WriteStringDef("Case", "abc", "ABC");   // letter case makes a difference
    QString text;
    EXPECT_TRUE(s.ReadStringDef("Case", text, "ABC"));
    EXPECT_EQ(text, "abc");
    s.WriteStringDef("Case", "", "");
    EXPECT_FALSE(s.ValueExists("Case"));

    // nextafter gives the closest double above 0.1. A comparison with any tolerance would take the
    // two for equal and delete the value, so this holds the store to exact equality.
    const double base = 0.1;
    s.WriteFloatDef("LastBit", std::nextafter(base, 1.0), base);
    double number = 0;
    EXPECT_TRUE(s.ReadFloatDef("LastBit", number, base));
    EXPECT_EQ(number, std::nextafter(base, 1.0));
    s.WriteFloatDef("NaN", std::nan(""), std::nan(""));   // never equal: written
    EXPECT_TRUE(s.ValueExists("NaN"));

    s.WriteDateDef("Cleared", 0, 0);
    EXPECT_FALSE(s.ValueExists("Cleared"));
}

// Every kind: a value unlike its default is kept and read back, one equal to it leaves no trace.
TYPED_TEST_P(SettingsStoreTest, EveryKindRoundTripsThroughItsDefault)
{
    auto& s = *this->store;
    this->openTestKey();
    bool flag = false;
    s.WriteBoolDef("Bool", true, false);
    EXPECT_TRUE(s.ReadBoolDef("Bool", flag, false));
    EXPECT_TRUE(flag);
    // The flag is still true from the read above, so the false found below shows that the default
    // was assigned.
    s.WriteBoolDef("Bool", false, false);
    EXPECT_FALSE(s.ReadBoolDef("Bool", flag, false));
    EXPECT_FALSE(flag);

    // Money is compared by its scaled integer, 12345 in and 12345 out, so no floating-point
    // rounding can blur the check.
    Currency money;
    s.WriteCurrencyDef("Money", Currency::FromScaled(12345), Currency());
    EXPECT_TRUE(s.ReadCurrencyDef("Money", money, Currency()));
    EXPECT_EQ(money.Scaled(), 12345);
    s.WriteCurrencyDef("Money", Currency(), Currency());
    EXPECT_FALSE(s.ValueExists("Money"));

    // Has both a day part (46001) and a time part (.75, which is 18:00), so a kind that kept only
    // its own half would return 46001 or 0.75. The fraction .75 is exact in binary, which allows
    // the plain equality below.
    const TDateTime moment = 46001.75;
    // Pointers to the write and read methods let the three date kinds run through the same checks;
    // the name serves as the value's name and as the failure message.
    struct DateKind {
        const char* name;
        void (TBaseRegistryController::*write)(const QString&, TDateTime, TDateTime);
        bool (TBaseRegistryController::*read)(const QString&, TDateTime&, TDateTime);
    } dates[] = {
        {"Date", &TBaseRegistryController::WriteDateDef, &TBaseRegistryController::ReadDateDef},
        {"Time", &TBaseRegistryController::WriteTimeDef, &TBaseRegistryController::ReadTimeDef},
        {"DateTime", &TBaseRegistryController::WriteDateTimeDef, &TBaseRegistryController::ReadDateTimeDef},
    };
    for (const DateKind& d : dates) {
        TDateTime value = 0;
        (s.*d.write)(d.name, moment, 0);
        EXPECT_TRUE((s.*d.read)(d.name, value, 0)) << d.name;
        EXPECT_EQ(value, moment) << d.name;   // neither truncated nor checked
        (s.*d.write)(d.name, 0, 0);
        // Read with default 1 although 0 was written: a stored 0 would come back as 0 with true,
        // so the 1 shows that the value is really gone.
        EXPECT_FALSE((s.*d.read)(d.name, value, 1)) << d.name;
        EXPECT_EQ(value, 1) << d.name;
    }

    s.WriteExpandStringDef("Expand", "%PATH%", "");
    EXPECT_TRUE(s.ValueExists("Expand"));
    s.WriteExpandStringDef("Expand", "", "");
    EXPECT_FALSE(s.ValueExists("Expand"));
}

TYPED_TEST_P(SettingsStoreTest, BinaryDataWithDefault)
{
    auto& s = *this->store;
    this->openTestKey();
    const char data[] = {1, 2, 3, 4};
    // The same bytes at another address, so the value counts as equal to its default only if the
    // contents are compared and not the pointers.
    const char same[] = {1, 2, 3, 4};
    s.WriteBinaryDataDef("Bin", data, 4, nullptr);   // no default: always written
    EXPECT_EQ(s.GetDataSize("Bin"), 4);
    s.WriteBinaryDataDef("Bin", data, 4, same);
    EXPECT_FALSE(s.ValueExists("Bin"));
    // The previous step deleted the value; it is put back so that the next deletion has something
    // to remove.
    s.WriteBinaryData("Bin", data, 4);
    s.WriteBinaryDataDef("Bin", data, 0, data + 1);   // no bytes against a default: deleted
    EXPECT_FALSE(s.ValueExists("Bin"));

    // The nines tell an untouched buffer from a filled one: with a null default a missing value
    // leaves them, with a default its bytes are copied in, and both reads return false.
    char buffer[4] = {9, 9, 9, 9};
    EXPECT_FALSE(s.ReadBinaryDataDef("Bin", buffer, 4, nullptr));
    EXPECT_EQ(buffer[0], 9);
    EXPECT_FALSE(s.ReadBinaryDataDef("Bin", buffer, 4, same));
    EXPECT_EQ(std::memcmp(buffer, same, 4), 0);
    const char other[] = {7, 7, 7, 7};
    s.WriteBinaryData("Bin", other, 4);
    EXPECT_TRUE(s.ReadBinaryDataDef("Bin", buffer, 4, same));
    EXPECT_EQ(std::memcmp(buffer, other, 4), 0);
}

TYPED_TEST_P(SettingsStoreTest, TotalItemsCountCountsEveryLevelAndKeepsTheKey)
{
    auto& s = *this->store;
    this->openTestKey("Flat");
    for (const char* name : {"a", "b", "c"})
        s.WriteInteger(name, 1);
    EXPECT_EQ(s.GetTotalItemsCount(), 3);

    this->openTestKey("Nested");
    s.WriteInteger("top", 1);
    ASSERT_TRUE(s.OpenKey("Sub", true));
    s.WriteInteger("x", 1);
    s.WriteInteger("y", 2);
    ASSERT_TRUE(s.OpenKey("Empty", true));
    // The store stands at the innermost key after the opens above, and the count starts from the
    // current key, so it has to go back first.
    this->openTestKey("Nested");
    // Values and sub-keys count one each, and the starting key itself does not: top, Sub, x, y and
    // Empty make 5.
    EXPECT_EQ(s.GetTotalItemsCount(), 5);
    EXPECT_EQ(s.GetCurrentPath(), "Software\\StoreTest\\Nested");
    EXPECT_EQ(s.ReadInteger("top"), 1);
}

TYPED_TEST_P(SettingsStoreTest, ReadStringListSkipsMissingItems)
{
    auto& s = *this->store;
    this->openTestKey("List");
    // The count covers Item0 to Item2 and Item1 is left out on purpose. The gap must close up
    // rather than give an empty string, and the "old" entry must not survive the read.
    s.WriteInteger("ItemsCount", 3);
    s.WriteString("Item0", "first");
    s.WriteString("Item2", "third");
    QStringList list{"old"};
    ReadStringList(&s, &list);
    EXPECT_EQ(list, (QStringList{"first", "third"}));

    // Item0 and Item2 are still stored, so an empty result shows that ItemsCount alone decides how
    // many are read.
    s.WriteInteger("ItemsCount", 0);
    ReadStringList(&s, &list);
    EXPECT_TRUE(list.isEmpty());
    list = QStringList{"old"};
    s.DeleteValue("ItemsCount");
    ReadStringList(&s, &list);
    EXPECT_TRUE(list.isEmpty());
    ReadStringList(nullptr, &list);   // nothing to read from: nothing happens
    ReadStringList(&s, nullptr);
}

TYPED_TEST_P(SettingsStoreTest, WriteStringListWritesAtMostTheMaximumAndDropsOldItems)
{
    auto& s = *this->store;
    this->openTestKey("List");
    // With 30 old items, 25 new ones and a maximum of 20, Item0 to Item19 are overwritten and
    // Item20 to Item29 must be deleted, though the last five new strings are never written.
    for (int i = 0; i < 30; ++i)
        s.WriteString("Item" + QString::number(i), "old");
    s.WriteInteger("ItemsCount", 30);

    QStringList list;
    for (int i = 0; i < 25; ++i)
        list << "new" + QString::number(i);
    EXPECT_TRUE(WriteStringList(&s, &list, 20));
    EXPECT_EQ(s.ReadInteger("ItemsCount"), 20);
    EXPECT_EQ(s.ReadString("Item19"), "new19");
    for (int i = 20; i < 30; ++i)
        EXPECT_FALSE(s.ValueExists("Item" + QString::number(i))) << i;
    QStringList back;
    ReadStringList(&s, &back);
    EXPECT_EQ(back, list.mid(0, 20));

    // An empty list is a valid write: it returns true, stores a count of 0 and removes the items.
    // Only a null store or a null list returns false.
    const QStringList empty;
    EXPECT_TRUE(WriteStringList(&s, &empty, 20));
    EXPECT_EQ(s.ReadInteger("ItemsCount"), 0);
    EXPECT_FALSE(s.ValueExists("Item0"));
    EXPECT_FALSE(WriteStringList(nullptr, &empty, 20));
    EXPECT_FALSE(WriteStringList(&s, nullptr, 20));
}

TYPED_TEST_P(SettingsStoreTest, CopyRegistryKeyCountsEveryItemAndMerges)
{
    auto& src = *this->store;
    auto dst = this->kind.make();
    this->openTestKey("Source");
    src.WriteString("s", "text");
    src.WriteInteger("i", 42);
    const char bytes[] = {1, 2, 3};
    src.WriteBinaryData("b", bytes, 3);
    ASSERT_TRUE(src.OpenKey("Child", true));
    src.WriteString("deep", "d");
    // The leading backslash makes the path start at the root; without it the path would be sought
    // below Child, the current key.
    ASSERT_TRUE(src.OpenKey("\\Software\\StoreTest\\Source", false));
    const std::int32_t total = src.GetTotalItemsCount();
    // The values s, i and b, the key Child and its value deep.
    EXPECT_EQ(total, 5);

    ASSERT_TRUE(dst->OpenKey("Software\\StoreTest\\Target", true));
    // This value and the key Stale exist in the target only: the first copy has to keep them, the
    // second has to remove them.
    dst->WriteString("only here", "kept");
    ASSERT_TRUE(dst->OpenKey("Stale", true));
    dst->WriteString("x", "y");
    ASSERT_TRUE(dst->OpenKey("\\Software\\StoreTest\\Target", false));

    std::int32_t counter = 0;
    std::vector<std::int32_t> seen;
    CopyRegistryKey(&src, dst.get(), counter, [&](std::int32_t n) { seen.push_back(n); }, false);
    EXPECT_EQ(counter, total);
    ASSERT_EQ(seen.size(), size_t(total));
    // The callback runs once per item with the running count, so it sees 1, 2, 3, 4, 5, which
    // suits a progress display whose maximum is GetTotalItemsCount.
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], std::int32_t(i + 1));
    EXPECT_EQ(src.GetCurrentPath(), "Software\\StoreTest\\Source");
    EXPECT_EQ(dst->GetCurrentPath(), "Software\\StoreTest\\Target");
    EXPECT_EQ(dst->ReadString("s"), "text");
    EXPECT_EQ(dst->ReadInteger("i"), 42);
    char back[3] = {};
    EXPECT_EQ(dst->ReadBinaryData("b", back, 3), 3);
    EXPECT_EQ(std::memcmp(back, bytes, 3), 0);
    EXPECT_EQ(dst->ReadString("only here"), "kept");
    EXPECT_TRUE(dst->KeyExists("Stale"));
    ASSERT_TRUE(dst->OpenKey("Child", false));
    EXPECT_EQ(dst->ReadString("deep"), "d");

    // With the flag set what the source lacks goes, sub-keys with all their content.
    ASSERT_TRUE(dst->OpenKey("\\Software\\StoreTest\\Target", false));
    // The copy adds to the counter it is given, so it is cleared for the second run. Deletions are
    // not counted: the total is 5 again although a value and a key are removed. An empty callback
    // is allowed.
    counter = 0;
    CopyRegistryKey(&src, dst.get(), counter, {}, true);
    EXPECT_EQ(counter, total);
    EXPECT_FALSE(dst->ValueExists("only here"));
    EXPECT_FALSE(dst->KeyExists("Stale"));
    EXPECT_EQ(dst->GetTotalItemsCount(), total);
    dst->CloseKey();
    EXPECT_FALSE(dst->KeyExists("Child"));   // nothing was written outside the target
}

// Every sub-key that the source lacks goes from the copied key, and only from it: keys of the same
// names elsewhere in the store stay, whichever key a store is at after a deletion.
TYPED_TEST_P(SettingsStoreTest, CopyRegistryKeyDeletesTheMissingSubKeysOfTheCopiedKeyOnly)
{
    auto& src = *this->store;
    auto dst = this->kind.make();
    this->openTestKey("Source");
    src.WriteInteger("kept", 1);
    // Builds First and Second twice, below Target and at the root, and marks the root pair with a
    // value. Two missing sub-keys are needed: if the first deletion moves the store off Target,
    // deleting "Second" by its bare name could hit the root key instead.
    ASSERT_TRUE(dst->OpenKey("Software\\StoreTest\\Target\\First", true));
    ASSERT_TRUE(dst->OpenKey("\\Software\\StoreTest\\Target\\Second", true));
    ASSERT_TRUE(dst->OpenKey("\\First", true));
    dst->WriteString("elsewhere", "1");
    ASSERT_TRUE(dst->OpenKey("\\Second", true));
    dst->WriteString("elsewhere", "2");
    ASSERT_TRUE(dst->OpenKey("\\Software\\StoreTest\\Target", false));

    std::int32_t counter = 0;
    CopyRegistryKey(&src, dst.get(), counter, {}, true);
    EXPECT_EQ(dst->GetCurrentPath(), "Software\\StoreTest\\Target");
    EXPECT_FALSE(dst->KeyExists("First"));
    EXPECT_FALSE(dst->KeyExists("Second"));
    EXPECT_EQ(dst->ReadInteger("kept"), 1);
    dst->CloseKey();
    for (const char* name : {"First", "Second"}) {
        ASSERT_TRUE(dst->OpenKey(QString::fromLatin1(name), false)) << name;
        EXPECT_TRUE(dst->ValueExists("elsewhere")) << name;
        // Closed in each round, since "Second" would otherwise be looked up below the root's
        // First.
        dst->CloseKey();
    }
}

TYPED_TEST_P(SettingsStoreTest, KeyPathsResolveFromTheCurrentKeyOrTheRoot)
{
    auto& s = *this->store;
    EXPECT_EQ(s.GetCurrentPath(), "");
    EXPECT_EQ(s.GetCurrentKey(), 0u);
    ASSERT_TRUE(s.OpenKey("Software\\StoreTest\\Paths", true));
    EXPECT_NE(s.GetCurrentKey(), 0u);
    ASSERT_TRUE(s.OpenKey("Sub", true));
    EXPECT_EQ(s.GetCurrentPath(), "Software\\StoreTest\\Paths\\Sub");
    s.WriteInteger("here", 1);
    // Creating a key does not open it, unlike OpenKey with true, so the current path has to be the
    // same afterwards.
    EXPECT_TRUE(s.CreateKey("Made"));
    EXPECT_TRUE(s.KeyExists("Made"));
    EXPECT_EQ(s.GetCurrentPath(), "Software\\StoreTest\\Paths\\Sub");   // unchanged
    // Where DeleteKey leaves the current key is the store's own rule (see its tests).
    EXPECT_TRUE(s.DeleteKey("Made"));
    // An absolute path works from wherever the deletion left the store, and passing false also
    // shows that Sub itself still exists.
    ASSERT_TRUE(s.OpenKey("\\Software\\StoreTest\\Paths\\Sub", false));
    EXPECT_FALSE(s.KeyExists("Made"));
    // A failed open must leave the current key as it was, not close it.
    EXPECT_FALSE(s.OpenKey("Missing", false));
    EXPECT_EQ(s.GetCurrentPath(), "Software\\StoreTest\\Paths\\Sub");

    // The path comes back without a leading backslash, so it leads to the same key again only once
    // CloseKey has put the store at the root.
    const QString path = s.GetCurrentPath();
    s.CloseKey();
    EXPECT_EQ(s.GetCurrentPath(), "");
    ASSERT_TRUE(s.OpenKey(path, false));
    EXPECT_EQ(s.ReadInteger("here"), 1);
    ASSERT_TRUE(s.OpenKey("\\Software\\StoreTest\\Paths", false));
    EXPECT_EQ(s.GetCurrentPath(), "Software\\StoreTest\\Paths");
    EXPECT_TRUE(s.HasSubKeys());
}

// Each TYPED_TEST_P above has to be named here as well, since GoogleTest instantiates a suite from
// this list and reports a defined test that is absent from it as an error.
REGISTER_TYPED_TEST_SUITE_P(SettingsStoreTest,
                            ReadWithDefaultGivesTheDefaultOnlyWhenTheValueIsAbsent,
                            WriteWithDefaultDeletesAValueEqualToItsDefault,
                            EveryKindRoundTripsThroughItsDefault,
                            BinaryDataWithDefault,
                            TotalItemsCountCountsEveryLevelAndKeepsTheKey,
                            ReadStringListSkipsMissingItems,
                            WriteStringListWritesAtMostTheMaximumAndDropsOldItems,
                            CopyRegistryKeyCountsEveryItemAndMerges,
                            CopyRegistryKeyDeletesTheMissingSubKeysOfTheCopiedKeyOnly,
                            KeyPathsResolveFromTheCurrentKeyOrTheRoot);
