// The connection settings under the machine-wide key: the list of recent databases as it is
// read and written, loading into the settings window, saving as the client reads it back, and a
// save refused by a machine hive that cannot be written.
#include "configurator/Connectionsettings.h"

#include "configurator/Cfsr.h"
#include "configurator/Settingsform.h"
#include "framework/forms/DBLazyEdit.h"
#include "support/ModalAnswerer.h"
#include "platform/KnownFolders.h"
#include "MachineKeys.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>

using namespace configuratortest;

namespace {

// Each test gets a fresh fixture from GoogleTest, so hives is built before the test body runs and
// what one test stores does not count as setup for another.
class ConnectionSettings : public ::testing::Test {
protected:
    testsupport::TempRegistry hives;

    // The box of a freshly built window, as it was loaded.
    struct Box {
        QString text;
        QStringList items;
        // -1 when no list item is chosen and the text stands on its own.
        int index;
    };
    // The window loads its settings while it is constructed, so a test stores its values first and
    // calls this afterwards. The results are copied out because the window is gone on return.
    static Box Loaded()
    {
        TSettingsForm form;
        Box box{form.DatabaseNameEdit->currentText(), {}, form.DatabaseNameIndex()};
        for (int i = 0; i < form.DatabaseNameEdit->count(); ++i)
            box.items << form.DatabaseNameEdit->itemText(i);
        return box;
    }
};

TEST_F(ConnectionSettings, ReadingTakesWhatItemsCountAnnouncesAndSkipsGaps)
{
    struct Case {
        const char* what;
        // The position in this list is the number in the value name, so a gap keeps the numbers of
        // the items after it.
        QStringList stored;             // "" leaves the item out
        std::optional<int> count;       // none: "ItemsCount" is not written at all
        QStringList expected;
    };
    const QStringList seven{"/a", "/b", "/c", "/d", "/e", "/f", "/g"};
    const Case cases[] = {
        {"no ItemsCount", {"/a"}, std::nullopt, {}},
        {"count 0", {"/a"}, 0, {}},
        {"negative count", {"/a"}, -2, {}},
        {"item 1 missing", {"/a", "", "/c"}, 3, {"/a", "/c"}},
        {"no upper bound", seven, 7, seven},
        {"items beyond the count are not read", {"/a", "/b", "/c"}, 2, {"/a", "/b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TRegistry writer;
        writer.SetRootKey(HKEY_LOCAL_MACHINE);
        // The cases share one hive. Without the delete, an item or an ItemsCount left by an
        // earlier case could fill a gap that this case relies on.
        writer.DeleteKey(GetSystemRegistryPath(kDatabases));
        ASSERT_TRUE(writer.OpenKey(GetSystemRegistryPath(kDatabases), true));
        for (int i = 0; i < c.stored.size(); ++i) {
            // For "item 1 missing" this writes Item0 and Item2 with a count of 3. The reader then
            // tries 0, 1 and 2, and returns two entries without a blank between them.
            if (!c.stored[i].isEmpty())
                writer.WriteString(QStringLiteral("Item") + QString::number(i), c.stored[i]);
        }
        if (c.count)
            writer.WriteInteger(QStringLiteral("ItemsCount"), *c.count);

        // Reading goes through a second object with read access only and without creating the key,
        // so it may not depend on write rights.
        TRegistry reg(KEY_READ);
        reg.SetRootKey(HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(reg.OpenKey(GetSystemRegistryPath(kDatabases, true), false));
        // The list starts filled to show that reading replaces its content, also when the count is
        // missing, zero or negative and the result is empty.
        QStringList list{QStringLiteral("old entry")};
        ReadRegistryStringList(&reg, &list);
        EXPECT_EQ(list, c.expected);
        // A null registry or a null list makes the call do nothing, so the list from the read
        // above stays as it was.
        ReadRegistryStringList(nullptr, &list);
        ReadRegistryStringList(&reg, nullptr);
        EXPECT_EQ(list, c.expected);
    }
}

TEST_F(ConnectionSettings, WritingKeepsAtMostTheMaximumAndDropsTheOldTail)
{
    // Two items more than the maximum of 5 used below, so that a shorter write has an old tail,
    // Item5 and Item6, to remove.
    StoreList({"/1", "/2", "/3", "/4", "/5", "/6", "/7"});
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey(GetSystemRegistryPath(kDatabases), false));
    const QStringList list{"/a", "/b", "/c", "/d", "/e", "/f"};
    // A refused call must return false before it touches the key: all seven stored items are still
    // there afterwards.
    EXPECT_FALSE(WriteRegistryStringList(nullptr, &list, 5));
    EXPECT_FALSE(WriteRegistryStringList(&reg, nullptr, 5));
    EXPECT_EQ(ReadSaved().items, QStringList({"/1", "/2", "/3", "/4", "/5", "/6", "/7"}));

    reg.CloseKey();
    ASSERT_TRUE(reg.OpenKey(GetSystemRegistryPath(kDatabases), false));
    // Six entries against a maximum of 5: "/f" is left out, and ItemsCount holds the 5 items
    // written, not the size of the list passed in.
    EXPECT_TRUE(WriteRegistryStringList(&reg, &list, 5));
    Saved saved = ReadSaved();
    EXPECT_EQ(saved.itemsCount, 5);
    EXPECT_EQ(saved.items, QStringList({"/a", "/b", "/c", "/d", "/e"}));
    // The value names are checked as well, since leftover items past the count would not be
    // noticed by reading up to ItemsCount.
    EXPECT_EQ(saved.itemNames, QStringList({"Item0", "Item1", "Item2", "Item3", "Item4", "ItemsCount"}));

    // An empty list still writes its count, and the old items go.
    reg.CloseKey();
    ASSERT_TRUE(reg.OpenKey(GetSystemRegistryPath(kDatabases), false));
    const QStringList empty;
    EXPECT_TRUE(WriteRegistryStringList(&reg, &empty, 5));
    saved = ReadSaved();
    EXPECT_EQ(saved.itemsCount, 0);
    EXPECT_EQ(saved.itemNames, QStringList({"ItemsCount"}));
}

TEST_F(ConnectionSettings, FirstStartShowsTheDefaultPathUnderTheCommonDataFolder)
{
    const QString common = qEnvironmentVariable("RZ_COMMON_APPDATA") + QStringLiteral("/Veltrano/Roradozuro/Solovar");
    EXPECT_EQ(GetCommonDataFolder(), common);
    EXPECT_TRUE(QDir(common).exists());
    EXPECT_EQ(GetDefaultDatabaseName(), common + QStringLiteral("/Database/roradozuro.fdb"));

    // Nothing is stored yet. The default path appears only as text and is not added to the list,
    // hence no items and index -1.
    const Box box = Loaded();
    EXPECT_EQ(box.text, GetDefaultDatabaseName());
    EXPECT_TRUE(box.items.isEmpty());
    EXPECT_EQ(box.index, -1);
    // Where an installation keeps its database.
    ASSERT_TRUE(QDir().mkpath(common + QStringLiteral("/Database")));
    // A new window is needed here, built once the Database folder exists, so that the dialog can
    // start in it.
    TSettingsForm form;
    EXPECT_EQ(form.DatabaseOpenDialog->directory().absolutePath(), common + QStringLiteral("/Database"));
}

TEST_F(ConnectionSettings, WithoutACommonDataFolderTheDefaultIsBesideTheProgram)
{
    const QByteArray old = qgetenv("RZ_COMMON_APPDATA");
    // A plain file cannot have a folder below it, so the common folder under this path cannot be
    // created, whatever rights the test runs with.
    QFile blocker(hives.folder() + QStringLiteral("/blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("RZ_COMMON_APPDATA", QFile::encodeName(blocker.fileName() + QStringLiteral("/common")));
    const QString program = platform::ProgramFolder();
    EXPECT_EQ(GetDefaultDatabaseName(), program + QStringLiteral("/Database/roradozuro.fdb"));
    // The variable belongs to the whole process. The check above is an EXPECT, which does not
    // leave the test, so the old value is put back even when it fails.
    qputenv("RZ_COMMON_APPDATA", old);
}

TEST_F(ConnectionSettings, StoredNameSelectsItsItemOrStandsAsText)
{
    // The name stored next equals neither of the last two items exactly, but both when case is
    // ignored. The first of them, index 1, must win.
    StoreList({"/db/A.fdb", "/db/b.fdb", "/db/B.FDB"});
    StoreDatabaseName("/db/B.fdb");
    Box box = Loaded();
    EXPECT_EQ(box.items, QStringList({"/db/A.fdb", "/db/b.fdb", "/db/B.FDB"}));
    EXPECT_EQ(box.index, 1) << "the first item equal without regard to case";
    EXPECT_EQ(box.text, "/db/b.fdb") << "the box shows the item's own text";

    // No item matches, so the name is shown as text and the three items stay without a fourth
    // being added.
    StoreDatabaseName("/elsewhere/c.fdb");
    box = Loaded();
    EXPECT_EQ(box.index, -1);
    EXPECT_EQ(box.text, "/elsewhere/c.fdb");
    EXPECT_EQ(box.items.size(), 3);
}

TEST_F(ConnectionSettings, AValueOfTheWrongTypeStopsTheWindow)
{
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey(GetSystemRegistryPath(kConnections), true));
    reg.WriteInteger(QStringLiteral("DatabaseName"), 7);
    // The integer is not turned into the text "7": the exception leaves the constructor, so no
    // window comes into being.
    EXPECT_THROW(TSettingsForm form, ERegistryException);
}

TEST_F(ConnectionSettings, SavingOnAFreshMachineCreatesTheKeysTheClientReads)
{
    TSettingsForm form;
    form.DatabaseNameEdit->setEditText(QStringLiteral("  /srv/data/office.fdb "));
    ASSERT_TRUE(SaveConnectionSettings(&form));
    const Saved saved = ReadSaved();
    EXPECT_EQ(saved.databaseName, "  /srv/data/office.fdb ") << "saved with its blanks";
    EXPECT_EQ(saved.itemsCount, 1);
    EXPECT_EQ(saved.items, QStringList({"  /srv/data/office.fdb "}));
    // The next start shows the saved path as the chosen first item.
    const Box box = Loaded();
    EXPECT_EQ(box.text, "  /srv/data/office.fdb ");
    // The name and the item were stored with the same blanks, so they still match on loading and
    // the item is selected.
    EXPECT_EQ(box.index, 0);
}

TEST_F(ConnectionSettings, ATypedPathGoesFirstAndAChosenItemSwapsWithTheFirst)
{
    struct Case {
        const char* what;
        QStringList stored;
        int chosen;             // -1: the text below was typed
        QString typed;
        QStringList written;
    };
    // A chosen item trades places with the first: C at index 2 gives C, B, A, D. Typed text is put
    // in front, even if it repeats an item, so "/B" occurs twice. The cut to five comes last:
    // after 7 and 1 have swapped, "/6" and "/1" fall off the end.
    const Case cases[] = {
        {"chosen C", {"/A", "/B", "/C", "/D"}, 2, {}, {"/C", "/B", "/A", "/D"}},
        {"chosen first", {"/A", "/B"}, 0, {}, {"/A", "/B"}},
        {"typed into a full list", {"/1", "/2", "/3", "/4", "/5"}, -1, "/new", {"/new", "/1", "/2", "/3", "/4"}},
        {"typed equal to an item", {"/A", "/B"}, -1, "/B", {"/B", "/A", "/B"}},
        {"seven stored, one chosen", {"/1", "/2", "/3", "/4", "/5", "/6", "/7"}, 6, {}, {"/7", "/2", "/3", "/4", "/5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoreList(c.stored);
        TSettingsForm form;
        if (c.chosen >= 0) {
            form.DatabaseNameEdit->setCurrentIndex(c.chosen);
        } else {
            // The choice is cleared before the text is set. Text alone could leave an item chosen,
            // and the save would then swap instead of inserting; clearing afterwards could wipe
            // the text.
            form.DatabaseNameEdit->setCurrentIndex(-1);
            form.DatabaseNameEdit->setEditText(c.typed);
        }
        // Taken before the save, so the stored name is compared with what the box showed when the
        // user saved.
        const QString name = form.DatabaseNameEdit->currentText();
        ASSERT_TRUE(SaveConnectionSettings(&form));
        const Saved saved = ReadSaved();
        EXPECT_EQ(saved.databaseName, name);
        EXPECT_EQ(saved.items, c.written);
        EXPECT_EQ(saved.itemsCount, int(c.written.size()));
        EXPECT_EQ(saved.itemNames.size(), c.written.size() + 1) << "no item beyond ItemsCount";
    }
}

// Root may write any file, so an ordinary user's machine hive is played by a hive whose file
// cannot be saved: one below a plain file, and an existing one whose lock cannot be taken.
TEST_F(ConnectionSettings, AMachineHiveThatCannotBeWrittenRefusesTheSaveWholly)
{
    const QString blocked = hives.folder() + QStringLiteral("/blocker");
    QFile blocker(blocked);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    StoreList({"/A", "/B"});
    StoreDatabaseName("/A");
    // The bytes of the hive after the setup, compared again after the refused save. The check that
    // they are not empty keeps that comparison from passing on a missing file.
    const QByteArray before = FileBytes(hives.machineFile());
    ASSERT_FALSE(before.isEmpty());

    // Builds its own window on each call, so the window loads from whichever hive is in force
    // then. An ASSERT in here leaves only the lambda, and the test goes on.
    const auto refuse = [&](const char* what, const QString& machineFile) {
        SCOPED_TRACE(what);
        TSettingsForm form;
        form.show();
        form.DatabaseNameEdit->setCurrentIndex(-1);
        form.DatabaseNameEdit->setEditText(QStringLiteral("/typed.fdb"));
        // Has to exist before the save, which reports its failure in a message box while the call
        // is still running.
        ModalAnswerer answerer;
        EXPECT_FALSE(SaveConnectionSettings(&form));
        ASSERT_EQ(answerer.Texts(), QStringList{Cfsr::_strSaveConfigurationError});
        EXPECT_EQ(answerer.Captions(), QStringList{form.windowTitle()});
        // The window keeps the user's input, and saving again gives the same list.
        EXPECT_EQ(form.DatabaseNameEdit->currentText(), "/typed.fdb");
        // The first hive can still be read and gives its two items, while the second has no file
        // to read and gives none. Either way the typed path was not added to the box.
        EXPECT_EQ(form.DatabaseNameEdit->count(), machineFile == hives.machineFile() ? 2 : 0);
        EXPECT_EQ(form.DatabaseNameIndex(), -1);
        EXPECT_TRUE(form.isVisible());
    };

    QFile::remove(hives.machineFile() + QStringLiteral(".lock"));
    // A folder with the name of the lock file stands in its way, so the lock file cannot be opened
    // for writing, even by root.
    ASSERT_TRUE(QDir().mkpath(hives.machineFile() + QStringLiteral(".lock")));
    testsupport::TempRegistry::forgetTrees();
    refuse("lock cannot be taken", hives.machineFile());
    ASSERT_TRUE(QDir().rmdir(hives.machineFile() + QStringLiteral(".lock")));
    // Unchanged bytes show that the save is refused as a whole: neither the name nor the list was
    // written on its own.
    EXPECT_EQ(FileBytes(hives.machineFile()), before);
    const Saved saved = ReadSaved();
    EXPECT_EQ(saved.databaseName, "/A");
    EXPECT_EQ(saved.items, QStringList({"/A", "/B"}));

    // From here on the machine hive lies below the plain file, where neither a folder nor a file
    // can be created.
    qputenv("RZ_REGISTRY_MACHINE", QFile::encodeName(blocked + QStringLiteral("/machine.reg")));
    testsupport::TempRegistry::forgetTrees();
    refuse("hive below a plain file", blocked + QStringLiteral("/machine.reg"));
    // The blocking file is still empty, so nothing was written into it in place of the hive.
    EXPECT_EQ(FileBytes(blocked), QByteArray());
}

}
