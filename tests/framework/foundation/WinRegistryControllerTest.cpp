// The registry store: the shared store behaviour on a temporary hive, what is particular to the
// registry, and the neutral bodies of the base class.
#include "framework/foundation/DBExtRegistry.h"

#include "support/RegistryValues.h"
#include "support/SettingsStoreTests.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

// Plugs the registry into the shared typed suite: `make` supplies the controller under test, and
// `hives` has to live as long as the controllers that work on it.
struct WinRegistryStoreKind {
    testsupport::TempRegistry hives;
    std::unique_ptr<TBaseRegistryController> make() { return std::make_unique<TWinRegistryController>(); }
};

}

INSTANTIATE_TYPED_TEST_SUITE_P(WinRegistry, SettingsStoreTest, WinRegistryStoreKind);

namespace {

using testsupport::errorOf;

class WinRegistryControllerTest : public ::testing::Test {
protected:
    // Declared before `store`, so the temporary hive is there before the controller is built and
    // goes away after it.
    testsupport::TempRegistry hives;
    TWinRegistryController store;
};

TEST_F(WinRegistryControllerTest, TypedValuesUseTheRegistryRepresentation)
{
    ASSERT_TRUE(store.OpenKey("Software\\Veltrano\\Korvanta\\Client\\Test", true));
    // A failed ASSERT inside the helper returns from the helper only; this wrapper makes it end
    // the test as well.
    ASSERT_NO_FATAL_FAILURE(testsupport::CheckFlagsAndDatesAsTheRegistryKeepsThem(store, 45000.5));

    // Four bytes are too few for a double and too many for the two-byte buffer below. Both reads
    // are refused with the same message; the data is not cut to fit.
    store.WriteBinaryData("Four", "abcd", 4);
    EXPECT_EQ(errorOf([&] { store.ReadFloat("Four"); }), "Invalid data type for 'Four'");
    char small[2];
    EXPECT_EQ(errorOf([&] { store.ReadBinaryData("Four", small, 2); }), "Invalid data type for 'Four'");
    // A missing value is treated differently by each call: an empty string for `ReadString`, an
    // exception for `ReadInteger`, -1 for `GetDataSize`.
    EXPECT_EQ(store.ReadString("Missing"), "");
    EXPECT_EQ(errorOf([&] { store.ReadInteger("Missing"); }), "Failed to get data for 'Missing'");
    EXPECT_EQ(store.GetDataSize("Missing"), -1);

    // A value of another type raises through a read with a default.
    std::int32_t number = 3;
    EXPECT_EQ(errorOf([&] { store.ReadIntegerDef("Four", number, 1); }), "Invalid data type for 'Four'");
    // The exception leaves the variable alone: it holds neither the default 1 nor any of the
    // bytes.
    EXPECT_EQ(number, 3);
}

TEST_F(WinRegistryControllerTest, ReadOnlyOpeningMakesLaterWritesFail)
{
    ASSERT_TRUE(store.OpenKey("Software\\RO", true));
    ASSERT_TRUE(store.OpenKeyReadOnly("\\Software\\RO"));
    // Read-only access sticks to the controller. This opening succeeds although it is the ordinary
    // `OpenKey`, but the write after it still fails.
    ASSERT_TRUE(store.OpenKey("\\Software\\RO", true));
    EXPECT_EQ(errorOf([&] { store.WriteString("v", "x"); }), "Failed to set data for 'v'");
}

TEST_F(WinRegistryControllerTest, NoKeyOpenCountsNothing)
{
    // With no key open, asking questions is harmless and gives 0 or false, while writing raises.
    EXPECT_EQ(store.GetTotalItemsCount(), 0);
    EXPECT_EQ(errorOf([&] { store.WriteInteger("x", 1); }), "Failed to set data for 'x'");
    EXPECT_FALSE(store.ValueExists("x"));
}

TEST_F(WinRegistryControllerTest, CopyCountsButSkipsExpandableStrings)
{
    TWinRegistryController target;
    ASSERT_TRUE(store.OpenKey("Software\\From", true));
    store.WriteExpandString("Expand", "%TEMP%");
    store.WriteString("Plain", "p");
    ASSERT_TRUE(target.OpenKey("Software\\To", true));
    std::int32_t counter = 0;
    CopyRegistryKey(&store, &target, counter, {}, false);
    // The counter goes up for each value met, copied or not: `Expand` and `Plain` make 2, though
    // only `Plain` arrives.
    EXPECT_EQ(counter, 2);
    EXPECT_FALSE(target.ValueExists("Expand"));
    EXPECT_EQ(target.ReadString("Plain"), "p");
}

// The registry takes a path beginning with "\" from the root wherever a key is named, and
// deleting a sub-key leaves the current key where it was.
TEST_F(WinRegistryControllerTest, AbsolutePathsAndDeleteKeyKeepTheCurrentKey)
{
    ASSERT_TRUE(store.OpenKey("Software\\StoreTest\\Paths\\Sub", true));
    EXPECT_TRUE(store.CreateKey("Made"));
    EXPECT_TRUE(store.KeyExists("\\Software\\StoreTest\\Paths\\Sub\\Made"));
    EXPECT_TRUE(store.DeleteKey("Made"));
    EXPECT_FALSE(store.KeyExists("\\Software\\StoreTest\\Paths\\Sub\\Made"));
    // The current path is reported without a leading backslash.
    EXPECT_EQ(store.GetCurrentPath(), "Software\\StoreTest\\Paths\\Sub");
}

TEST_F(WinRegistryControllerTest, StoresOnOneKeySeeEachOthersWrites)
{
    TWinRegistryController other;
    ASSERT_TRUE(store.OpenKey("Software\\Both", true));
    // Both controllers open the key before the write, so the read below shows that no reopening is
    // needed to see it.
    ASSERT_TRUE(other.OpenKey("Software\\Both", true));
    store.WriteIntegerDef("n", 3, 0);
    std::int32_t n = 0;
    EXPECT_TRUE(other.ReadIntegerDef("n", n, 0));
    // The 3 can only come from the registry, since both the initial value and the default are 0.
    EXPECT_EQ(n, 3);
}

TEST(BaseRegistryControllerTest, NeutralBodies)
{
    // The base class can be created by itself. Its `OpenKey` reports success without opening
    // anything, and the reads tried here give zero, empty or false values.
    TBaseRegistryController base;
    EXPECT_TRUE(base.OpenKey("Anything", false));
    EXPECT_EQ(base.GetCurrentKey(), 0u);
    EXPECT_EQ(base.GetCurrentPath(), "");
    EXPECT_EQ(base.ReadDate("x"), Date());
    EXPECT_EQ(base.ReadTime("x"), Date());
    EXPECT_EQ(base.ReadDateTime("x"), Date());
    EXPECT_EQ(base.GetDataSize("x"), 0);
    EXPECT_FALSE(base.ValueExists("x"));
    EXPECT_EQ(base.GetTotalItemsCount(), 0);
    TRegKeyInfo info;
    info.NumValues = 7;
    EXPECT_FALSE(base.GetKeyInfo(info));
    EXPECT_EQ(info.NumValues, 7);   // untouched

    QStringList names;
    // These operations have no neutral answer in the base class and raise `Stub`. Wrapping them as
    // functions lets one loop check them all.
    const std::function<void()> stubs[] = {
        [&] { base.WriteString("x", "y"); }, [&] { base.WriteInteger("x", 1); },
        [&] { base.WriteExpandString("x", "y"); }, [&] { base.WriteBinaryData("x", "a", 1); },
        [&] { base.CloseKey(); }, [&] { base.GetKeyNames(names); },
        [&] { base.GetValueNames(names); }, [&] { base.MoveKey("a", "b", true); },
        [&] { base.RenameValue("a", "b"); },
    };
    for (const auto& call : stubs)
        EXPECT_EQ(errorOf(call), "Stub");
}

}
