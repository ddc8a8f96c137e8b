/*
 * Pins down three things the start of the client relies on: the registry paths built from a sub
 * key, the choice of the default locale, and the handling of a damaged user settings file. The
 * path tests are pure calls, while the other two groups work inside a TempRegistry. The locale
 * tests write a system value and ask again with and without a list of installed languages. The
 * damage test writes the settings file directly, so it has to drop the trees held in memory before
 * the next report can notice the change.
 */
#include "shell/Regsettingspaths.h"

#include "platform/Format.h"
#include "platform/Registry.h"
#include "shell/Commontypes.h"
#include "shell/Csr.h"
#include "shell/Localization.h"
#include "support/ModalAnswerer.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

TEST(RegsettingspathsTest, PathsAreTheBaseKeysWithTheSubKey)
{
    // The flag must make no difference to the result, so both of its values are compared with the
    // same strings. An empty sub key adds no trailing backslash.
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
        // This local object hides the fixture member of the same name, which keeps the temporary
        // registry in place. The key is created if it is absent.
        TRegistry registry;
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(registry.OpenKey(GetSystemRegistryPath(), true));
        write(registry);
        registry.CloseKey();
    }

    testsupport::TempRegistry registry;
    // The language of the test program's own version information (1024 without one).
    const int own = GetModuleLanguage(QString(), 1024);
    // 1049 stands second, so a match has to search the list, and 1033 is left out to serve as the
    // language that is not installed.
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
    // The text replaces the integer under the same name. Its digits name an installed language,
    // yet the answer falls back to the program's own.
    SetSystemValue([](TRegistry& r) { r.WriteString("DefaultLocale", "1049"); });
    EXPECT_EQ(GetDefaultLocale(&installed), own) << "a value of another type";
    SetSystemValue([](TRegistry& r) { r.DeleteValue("DefaultLocale"); });
    EXPECT_EQ(GetDefaultLocale(&installed), own);
}

}

namespace {

void writeHiveFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readHiveFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so comparing it with the expected bytes fails
    // instead of stopping the test.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The client started on a damaged settings file tells the user once where the damaged file is
// kept; a later damage is kept beside the first, which stays as it was.
TEST(DamagedUserSettings, TheUserIsToldOnceWhereEachDamagedFileIsKept)
{
    testsupport::TempRegistry registry;
    const QByteArray first = "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\A]\r\n"
                             "\"Kept\"=dword:00000001\r\nbroken line one\r\n";
    writeHiveFile(registry.userFile(), first);
    testsupport::TempRegistry::forgetTrees();
    {
        ModalAnswerer answers;
        ReportDamagedUserSettings(nullptr);
        // The repeated call must add no second text: the list compared below holds exactly one.
        ReportDamagedUserSettings(nullptr);
        EXPECT_EQ(answers.Texts(), QStringList{Format(Csr::_strUserSettingsDamaged,
                                                      QStringList{registry.userFile() + ".damaged"})});
        EXPECT_EQ(answers.Icons(), QList<QMessageBox::Icon>{QMessageBox::Warning});
    }
    EXPECT_EQ(readHiveFile(registry.userFile() + ".damaged"), first);
    // The file was written anew from what could be read: the next start finds it sound.
    EXPECT_FALSE(readHiveFile(registry.userFile()).contains("broken"));
    EXPECT_TRUE(readHiveFile(registry.userFile()).contains("\"Kept\"=dword:00000001"));
    testsupport::TempRegistry::forgetTrees();
    {
        ModalAnswerer answers;
        ReportDamagedUserSettings(nullptr);
        EXPECT_TRUE(answers.Texts().isEmpty());
    }
    // The extra line makes the two damaged files differ, so the checks at the end can tell which
    // copy is kept under which name.
    const QByteArray second = first + "broken line two\r\n";
    writeHiveFile(registry.userFile(), second);
    testsupport::TempRegistry::forgetTrees();
    {
        ModalAnswerer answers;
        ReportDamagedUserSettings(nullptr);
        EXPECT_EQ(answers.Texts(), QStringList{Format(Csr::_strUserSettingsDamaged,
                                                      QStringList{registry.userFile() + ".damaged.2"})});
    }
    EXPECT_EQ(readHiveFile(registry.userFile() + ".damaged"), first);
    EXPECT_EQ(readHiveFile(registry.userFile() + ".damaged.2"), second);
}

}
