#include "shell/Regsettingspaths.h"

#include "platform/Registry.h"
#include "shell/Commontypes.h"
#include "shell/Localization.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

namespace {

TEST(RegsettingspathsTest, PathsAreTheBaseKeysWithTheSubKey)
{
    const QString client = "Software\\Veltrano\\Korvanta\\Client";
    const QString system = "Software\\Veltrano\\Korvanta\\System";
    for (const bool flag : {false, true}) {
        EXPECT_EQ(GetClientRegistryPath("", flag), client);
        EXPECT_EQ(GetClientRegistryPath("AppSettings", flag), client + "\\AppSettings");
        EXPECT_EQ(GetClientRegistryPath("WindowSettings\\MainWindow", flag),
                  client + "\\WindowSettings\\MainWindow");
        EXPECT_EQ(GetSystemRegistryPath("", flag), system);
        EXPECT_EQ(GetSystemRegistryPath("Connections", flag), system + "\\Connections");
        for (const bool database : {false, true})
            EXPECT_EQ(GetSettingsRegistryPath(database, "AppSettings", flag), client + "\\AppSettings");
    }
}

class DefaultLocaleTest : public ::testing::Test {
protected:
    void SetSystemValue(const std::function<void(TRegistry&)>& write)
    {
        TRegistry registry;
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(registry.OpenKey(GetSystemRegistryPath(), true));
        write(registry);
        registry.CloseKey();
    }

    testsupport::TempRegistry registry;
    // The language of the test program's own version information (1024 without one).
    const int own = GetModuleLanguage(QString(), 1024);
    const QList<int> installed{1058, 1049};
};

TEST_F(DefaultLocaleTest, WithoutTheSystemKeyOrAListTheProgramLanguage)
{
    EXPECT_EQ(GetDefaultLocale(), own);
    EXPECT_EQ(GetDefaultLocale(&installed), own);
    SetSystemValue([](TRegistry& r) { r.WriteInteger("DefaultLocale", 1049); });
    EXPECT_EQ(GetDefaultLocale(), own) << "the registry is read only for a list";
    const QList<int> none;
    EXPECT_EQ(GetDefaultLocale(&none), own);
}

TEST_F(DefaultLocaleTest, SystemValueCountsOnlyWhenInstalled)
{
    SetSystemValue([](TRegistry& r) { r.WriteInteger("DefaultLocale", 1049); });
    EXPECT_EQ(GetDefaultLocale(&installed), 1049);
    SetSystemValue([](TRegistry& r) { r.WriteInteger("DefaultLocale", 1033); });
    EXPECT_EQ(GetDefaultLocale(&installed), own);
    SetSystemValue([](TRegistry& r) { r.WriteString("DefaultLocale", "1049"); });
    EXPECT_EQ(GetDefaultLocale(&installed), own) << "a value of another type";
    SetSystemValue([](TRegistry& r) { r.DeleteValue("DefaultLocale"); });
    EXPECT_EQ(GetDefaultLocale(&installed), own);
}

}
