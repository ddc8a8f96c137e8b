/*
 * Checks how a change of interface language picks a translation file for each registered module
 * and what follows from that choice: the application title, Qt's own texts, the default locale and
 * the columns of file dialogs. Each test gets a temporary folder with a stand-alone program file,
 * a Ukrainian translation and a ".version" text beside each, which supply the version and language
 * being compared. Tests rewrite or delete these files and switch again, so the order of file
 * change and switch matters. The chosen language and the default locale belong to the process, not
 * to the fixture.
 */
#include "shell/Localization.h"

#include "shell/Csr.h"
#include "shell/FileDialogLocale.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLocale>
#include <QPushButton>
#include <QTest>

namespace {

// The translation file that SetUp copies has to carry exactly this title.
const QString kTranslatedTitle = "IAS Korvanta (translated)";

// The assertion needs a void function and leaves only this helper: a failed open marks the test as
// failed, but the caller goes on. Truncating lets a second call replace a shorter or longer old
// text completely.
void WriteText(const QString& name, const QByteArray& text)
{
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// Manifest("1.0.0.1000", "0422") gives "Fixed=1.0.0.1000" and "Translation=0422:04B0" on two
// lines. The language is hexadecimal: 0409 is 1033 and 0422 is 1058, the decimal numbers the tests
// pass.
QByteArray Manifest(const char* version, const char* language = "0409")
{
    return QByteArray("Fixed=") + version + "\nTranslation=" + language + ":04B0\n";
}

// A program file "prog" (English, 1.0.0.1000) with Locales/prog.UKR.qm beside it.
class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(folder.path()).mkdir("Locales"));
        WriteText(program, "program");
        WriteText(program + ".version", Manifest("1.0.0.1000"));
        // QFile::copy creates no folders, so Locales has to exist by now.
        ASSERT_TRUE(QFile::copy(RZ_SHELL_TEST_QM, ukrainian));
        WriteText(ukrainian + ".version", Manifest("1.0.0.1000", "0422"));
        modules.Add(program);
    }
    // The default locale is process-wide and would otherwise leak into the tests that follow.
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    // Declared first because the two paths below are built from it.
    testsupport::TempFolder folder;
    const QString program = folder.file("prog");
    const QString ukrainian = folder.file("Locales/prog.UKR.qm");
    // The index given to ResourceModule is the order of Add, so the program is module 0.
    TLocaleModules modules;
};

TEST_F(LocalizationTest, LanguagesAndModuleLanguage)
{
    // The abbreviation is the middle part of the translation's name, as in prog.UKR.qm.
    EXPECT_EQ(GetLanguageAbbreviation(1058), "UKR");
    EXPECT_EQ(GetLanguageAbbreviation(1033), "ENU");
    EXPECT_EQ(GetLanguageAbbreviation(1049), "RUS");
    EXPECT_EQ(GetLanguageAbbreviation(12345), "");
    // The second argument is the fallback. The manifest says 0409, so 1033 comes back and not
    // 1024; without a manifest the fallback is returned as given, shown with two values.
    EXPECT_EQ(GetModuleLanguage(program, 1024), 1033);
    EXPECT_EQ(GetModuleLanguage(folder.file("no-version"), 1024), 1024);
    EXPECT_EQ(GetModuleLanguage(folder.file("no-version"), 7), 7);
}

TEST_F(LocalizationTest, SwitchLoadsTheMatchingModuleAndBackToOwnLanguage)
{
    SwitchInterfaceLanguage(1058, "Locales", modules);
    EXPECT_EQ(modules.ResourceModule(0), ukrainian);
    EXPECT_EQ(Csr::_strApplicationTitle.toString(), kTranslatedTitle);
    EXPECT_EQ(GetInterfaceLanguage(), 1058);

    // 1033 is the program's own language by its manifest, so no translation stays loaded and the
    // built-in title returns.
    SwitchInterfaceLanguage(1033, "Locales", modules);
    EXPECT_EQ(modules.ResourceModule(0), "");
    EXPECT_EQ(Csr::_strApplicationTitle.toString(), "ІАС Korvanta");
    EXPECT_EQ(GetInterfaceLanguage(), 1033);
}

TEST_F(LocalizationTest, QtsOwnTextsFollowTheInterfaceLanguage)
{
    // The box is built anew on each call, so its button text comes from the translation in force
    // at that moment.
    const auto cancel = [] {
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        return box.button(QDialogButtonBox::Cancel)->text();
    };
    SwitchInterfaceLanguage(1058, "Locales", modules);
    EXPECT_EQ(cancel(), QStringLiteral("Скасувати"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:"), QStringLiteral("&Ім'я файлу:"));

    // The program's own language counts when no translation of it is loaded.
    QFile::remove(ukrainian);
    // Now 1058 is the program's own language and there is no file to load, yet Qt's texts still
    // have to be Ukrainian.
    WriteText(program + ".version", Manifest("1.0.0.1000", "0422"));
    SwitchInterfaceLanguage(1058, "Locales", modules);
    ASSERT_EQ(modules.ResourceModule(0), "");
    EXPECT_EQ(cancel(), QStringLiteral("Скасувати"));

    WriteText(program + ".version", Manifest("1.0.0.1000"));
    SwitchInterfaceLanguage(1033, "Locales", modules);
    EXPECT_EQ(cancel(), QStringLiteral("Cancel"));
}

TEST_F(LocalizationTest, TheDefaultLocaleFollowsTheInterfaceLanguage)
{
    SwitchInterfaceLanguage(1058, "Locales", modules);
    EXPECT_EQ(QLocale().language(), QLocale::Ukrainian);
    EXPECT_EQ(QLocale().territory(), QLocale::Ukraine);
    // Comparing for inequality keeps the check free of the exact spelling in Qt's locale data.
    EXPECT_NE(QLocale().monthName(12, QLocale::ShortFormat), QStringLiteral("Dec"));
    SwitchInterfaceLanguage(1033, "Locales", modules);
    EXPECT_EQ(QLocale().monthName(12, QLocale::ShortFormat), QStringLiteral("Dec"));
}

// Qt writes the dates of its file dialogs in the environment's locale and calls a folder by an
// English word: the dialog's columns follow the interface language, switched at run time too.
TEST_F(LocalizationTest, FileDialogsWriteFoldersAndDatesInTheInterfaceLanguage)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("papers"));
    // Returns the text the dialog shows for the folder "papers" in one column. A failure comes
    // back as a marker text, so the comparison in the caller fails and says which step did not
    // work.
    const auto shownIn = [this](QFileDialog& dialog, int column) {
        dialog.show();
        auto* model = dynamic_cast<TLocalizedFileModel*>(dialog.proxyModel());
        if (!model)
            return QStringLiteral("<no model of ours>");
        auto* files = qobject_cast<QFileSystemModel*>(model->sourceModel());
        QModelIndex papers;
        // QFileSystemModel reads folders in the background, and an index can exist before its date
        // does; both are awaited.
        const bool loaded = QTest::qWaitFor([&] {
            papers = files->index(folder.file("papers"));
            return papers.isValid() && files->lastModified(papers).isValid();
        });
        if (!loaded)
            return QStringLiteral("<not loaded>");
        // The index belongs to the source model and has to be mapped to the proxy, whose texts the
        // user sees. Column 2 is the type and column 3 the date.
        return model->mapFromSource(papers).siblingAtColumn(column).data().toString();
    };
    const QDateTime modified = QFileInfo(folder.file("papers")).lastModified();
    SwitchInterfaceLanguage(1058, "Locales", modules);
    {
        QFileDialog dialog(nullptr, QString(), folder.path());
        // A native dialog would have no Qt model to look into.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        EXPECT_EQ(shownIn(dialog, 2), QStringLiteral("Папка"));
        EXPECT_EQ(shownIn(dialog, 3),
                  QLocale(QLocale::Ukrainian, QLocale::Ukraine).toString(modified, QLocale::ShortFormat));
    }
    SwitchInterfaceLanguage(1033, "Locales", modules);
    {
        QFileDialog dialog(nullptr, QString(), folder.path());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        EXPECT_EQ(shownIn(dialog, 3),
                  QLocale(QLocale::English, QLocale::UnitedStates).toString(modified, QLocale::ShortFormat));
    }
}

TEST_F(LocalizationTest, ModuleOfAnotherVersionIsNotLoadedAndTheOldOneIsFreed)
{
    SwitchInterfaceLanguage(1058, "Locales", modules);
    ASSERT_EQ(modules.ResourceModule(0), ukrainian);
    // 999 against the program's 1000: the same switch that loaded the file before now has to drop
    // it.
    WriteText(ukrainian + ".version", Manifest("1.0.0.999", "0422"));
    SwitchInterfaceLanguage(1058, "Locales", modules);
    EXPECT_EQ(modules.ResourceModule(0), "");
    EXPECT_EQ(Csr::_strApplicationTitle.toString(), "ІАС Korvanta");
    // The reported language follows what was loaded, not the 1058 asked for.
    EXPECT_EQ(GetInterfaceLanguage(), 1033) << "the main module's own language";

    // Version information on one side only: no match either.
    QFile::remove(ukrainian + ".version");
    SwitchInterfaceLanguage(1058, "Locales", modules);
    EXPECT_EQ(modules.ResourceModule(0), "");
}

TEST_F(LocalizationTest, FilesWithoutVersionInformationMatch)
{
    QFile::remove(program + ".version");
    QFile::remove(ukrainian + ".version");
    // Missing on both sides counts as equal, unlike missing on one side.
    SwitchInterfaceLanguage(1058, "Locales", modules);
    EXPECT_EQ(modules.ResourceModule(0), ukrainian);
    EXPECT_EQ(GetInterfaceLanguage(), 1058);
}

TEST_F(LocalizationTest, EachModuleOnItsOwnAndUnknownLanguagesChangeNothing)
{
    const QString library = folder.file("libextra.so");
    WriteText(library, "library");
    modules.Add(library);
    SwitchInterfaceLanguage(1058, "Locales", modules);
    EXPECT_EQ(modules.ResourceModule(0), ukrainian);
    EXPECT_EQ(modules.ResourceModule(1), "") << "no libextra.UKR.qm";

    // 12345 has no abbreviation, so the modules and the language stay as the previous switch left
    // them.
    SwitchInterfaceLanguage(12345, "Locales", modules);
    EXPECT_EQ(modules.ResourceModule(0), ukrainian);
    EXPECT_EQ(GetInterfaceLanguage(), 1058);
}

}
