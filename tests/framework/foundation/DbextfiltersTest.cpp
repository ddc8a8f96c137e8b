// The filter-state base: the simple handbook filter in a settings store (defaults leave no
// trace, groups, a failed read leaves the filter unchanged), clearing, copying, and the
// filter's own persistence under a key of its own.
#include "framework/foundation/Dbextfilters.h"

#include "framework/foundation/DBExtRegistry.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

namespace {

const QString FiltersKey = QStringLiteral("Software\\Veltrano\\Korvanta\\Client\\Handbook\\Filters");

class SimpleHBFilter : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(store.OpenKey(FiltersKey, true)); }
    QStringList ValueNames()
    {
        QStringList names;
        store.GetValueNames(names);
        return names;
    }
    testsupport::TempRegistry registry;
    TWinRegistryController store;
};

TEST_F(SimpleHBFilter, DefaultsLeaveNoValuesAndComeBackFromAnEmptyKey)
{
    TDBSimpleHBFilter filter(nullptr, false);
    EXPECT_EQ(filter.SearchMask, "%");
    EXPECT_FALSE(filter.StateFlag);
    filter.SaveToStore(fvgMainValues | fvgExtendedValues, &store);
    EXPECT_TRUE(ValueNames().isEmpty());

    filter.SearchMask = "Київ%";
    filter.StateFlag = true;
    filter.LoadFromStore(&store, 0);
    EXPECT_EQ(filter.SearchMask, "%");
    EXPECT_FALSE(filter.StateFlag);
}

TEST_F(SimpleHBFilter, OnlyTheMainGroupWritesAndLoadingReadsBothValues)
{
    TDBSimpleHBFilter filter(nullptr, false);
    filter.SearchMask = "Шев%";
    filter.StateFlag = true;
    filter.SaveToStore(fvgExtendedValues, &store);
    EXPECT_TRUE(ValueNames().isEmpty());
    filter.SaveToStore(fvgMainValues, &store);
    EXPECT_EQ(store.ReadString("SearchMask"), "Шев%");
    EXPECT_TRUE(store.ReadBool("StateFlag"));

    for (std::uint8_t flag : {0, 1}) {
        TDBSimpleHBFilter loaded(nullptr, false);
        loaded.LoadFromStore(&store, flag);
        EXPECT_EQ(loaded.SearchMask, "Шев%");
        EXPECT_TRUE(loaded.StateFlag);
    }

    // Back to a default: the value goes.
    filter.SearchMask = "%";
    filter.SaveToStore(fvgMainValues, &store);
    EXPECT_EQ(ValueNames(), QStringList{"StateFlag"});
}

TEST_F(SimpleHBFilter, LoadingResetsTheOpeningParameters)
{
    TWinRegistryController layout;
    TDBSimpleHBFilter filter(nullptr, false);
    filter.Key = 17;
    filter.TemplateStore = &layout;
    filter.LoadFromStore(&store, 1);
    EXPECT_TRUE(VarIsEmpty(filter.Key));
    EXPECT_EQ(filter.TemplateStore, nullptr);
}

TEST_F(SimpleHBFilter, AFailedReadLeavesTheFilterUnchanged)
{
    store.WriteString("SearchMask", "Львів%");
    store.WriteString("StateFlag", "так");   // not an integer value
    TDBSimpleHBFilter filter(nullptr, false);
    filter.SearchMask = "було";
    filter.Key = 3;
    filter.LoadFromStore(&store, 1);
    EXPECT_EQ(filter.SearchMask, "було");
    EXPECT_EQ(filter.Key, Variant(3));
    filter.LoadFromStore(nullptr, 1);
    filter.SaveToStore(fvgMainValues, nullptr);
    EXPECT_EQ(filter.SearchMask, "було");
}

TEST(FormFilter, ClearAndCopyKeepTheHolderAndStoreKind)
{
    TDBSimpleHBFilter target(nullptr, true);
    TDBSimpleHBFilter source(nullptr, false);
    source.SearchMask = "А%";
    source.StateFlag = true;
    source.Key = 5;
    target = source;
    EXPECT_EQ(target.SearchMask, "А%");
    EXPECT_TRUE(target.StateFlag);
    EXPECT_EQ(target.Key, Variant(5));
    EXPECT_TRUE(target.UseDatabaseStore());

    // Without a key of its own, reloading after clearing changes nothing more.
    target.Clear(0, true);
    EXPECT_EQ(target.SearchMask, "%");
    EXPECT_FALSE(target.StateFlag);
    EXPECT_TRUE(VarIsEmpty(target.Key));
    EXPECT_EQ(target.TemplateStore, nullptr);
}

// A filter that keeps its values under a key of its own.
class OwnKeyFilter : public TDBSimpleHBFilter {
public:
    OwnKeyFilter() : TDBSimpleHBFilter(nullptr, false) {}
    QString GetSettingsPath(bool forSaving) override
    {
        (forSaving ? savePathAsked : loadPathAsked) = true;
        if (failPath)
            throw Exception("шлях");
        return path;
    }
    void SaveToStore(unsigned groups, TBaseRegistryController* store) override
    {
        savedGroups = groups;
        TDBSimpleHBFilter::SaveToStore(groups, store);
    }
    QString path = QStringLiteral("Software\\Veltrano\\Korvanta\\Client\\Own\\Filters");
    bool failPath = false;
    bool loadPathAsked = false;
    bool savePathAsked = false;
    unsigned savedGroups = 0;
};

TEST(FormFilter, OwnKeyPersistence)
{
    testsupport::TempRegistry registry;
    OwnKeyFilter filter;
    filter.SearchMask = "Ко%";
    filter.Save();
    EXPECT_TRUE(filter.savePathAsked);
    EXPECT_EQ(filter.savedGroups, fvgMainValues);

    OwnKeyFilter loaded;
    loaded.Load(1);
    EXPECT_TRUE(loaded.loadPathAsked);
    EXPECT_EQ(loaded.SearchMask, "Ко%");

    // Clearing with reload reads the stored values again.
    loaded.SearchMask = "змінено";
    loaded.Clear(1, true);
    EXPECT_EQ(loaded.SearchMask, "Ко%");

    // A missing key is not created by loading and changes nothing.
    OwnKeyFilter missing;
    missing.path = "Software\\Veltrano\\Korvanta\\Client\\Missing";
    missing.SearchMask = "x";
    missing.Load(1);
    EXPECT_EQ(missing.SearchMask, "x");
    TWinRegistryController check;
    EXPECT_FALSE(check.KeyExists(missing.path));

    // An error on the way is swallowed.
    OwnKeyFilter failing;
    failing.failPath = true;
    failing.SearchMask = "y";
    EXPECT_NO_THROW(failing.Load(1));
    EXPECT_NO_THROW(failing.Save());
    EXPECT_EQ(failing.SearchMask, "y");
}

} // namespace
