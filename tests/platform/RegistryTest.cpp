// The registry wrapper: key paths, typed values and their read errors, names, enumeration and
// key management, on temporary hives.
#include "platform/Registry.h"

#include "support/RegistryValues.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cstring>
#include <functional>

namespace {

class RegistryTest : public ::testing::Test {
protected:
    // A new member for each test keeps keys written by one test out of the next.
    testsupport::TempRegistry hives;
};

// Runs the call and gives the message of the ERegistryException it raised ("" when none).
QString registryError(const std::function<void()>& call)
{
    // Exceptions of other types pass through and fail the test, so they cannot be taken for a
    // missing error.
    try {
        call();
    } catch (const ERegistryException& e) {
        return e.Message();
    }
    return QString();
}

TEST_F(RegistryTest, OpenKeyBuildsThePathAsTheRuleSays)
{
    TRegistry reg;
    EXPECT_EQ(reg.RootKey(), HKEY_CURRENT_USER);
    // A current key of 0 means that no key is open.
    EXPECT_EQ(reg.CurrentKey(), 0u);
    ASSERT_TRUE(reg.OpenKey("Software\\Test", true));
    EXPECT_EQ(reg.CurrentPath(), "Software\\Test");
    EXPECT_NE(reg.CurrentKey(), 0u);

    // A path without a leading backslash continues from the current key: Software\Test and Sub
    // give Software\Test\Sub.
    ASSERT_TRUE(reg.OpenKey("Sub", true));
    EXPECT_EQ(reg.CurrentPath(), "Software\\Test\\Sub");
    EXPECT_TRUE(reg.KeyExists("\\Software\\Test\\Sub"));

    // A leading backslash starts again at the root key, and CurrentPath leaves it out.
    ASSERT_TRUE(reg.OpenKey("\\Software\\Test", false));
    EXPECT_EQ(reg.CurrentPath(), "Software\\Test");

    // A missing key without create fails and leaves the current key as it was.
    const HKEY before = reg.CurrentKey();
    EXPECT_FALSE(reg.OpenKey("Missing", false));
    EXPECT_EQ(reg.CurrentKey(), before);
    EXPECT_EQ(reg.CurrentPath(), "Software\\Test");

    // After CloseKey, the remembered path opens the same key again.
    reg.WriteInteger("Mark", 7);
    // CloseKey empties CurrentPath, so the path has to be taken before it.
    const QString path = reg.CurrentPath();
    reg.CloseKey();
    EXPECT_EQ(reg.CurrentKey(), 0u);
    EXPECT_EQ(reg.CurrentPath(), "");
    // The path has no leading backslash, but with no key open it counts from the root. Had the key
    // stayed open, it would have been looked up below itself.
    ASSERT_TRUE(reg.OpenKey(path, false));
    EXPECT_EQ(reg.ReadInteger("Mark"), 7);
}

TEST_F(RegistryTest, ValuesKeepTheirRepresentation)
{
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("Software\\Types", true));
    reg.WriteString("Text", QStringLiteral("Привіт"));
    EXPECT_EQ(reg.GetDataType("Text"), rdString);
    // Six characters of two bytes each and a two-byte terminator make 14.
    EXPECT_EQ(reg.GetDataSize("Text"), 2 * 6 + 2);
    EXPECT_EQ(reg.ReadString("Text"), QStringLiteral("Привіт"));

    reg.WriteExpandString("Expand", "%TEMP%\\x");
    EXPECT_EQ(reg.GetDataType("Expand"), rdExpandString);
    // Reading gives the text as written; the variable is left for the caller to expand.
    EXPECT_EQ(reg.ReadString("Expand"), "%TEMP%\\x");

    reg.WriteInteger("Int", -42);
    EXPECT_EQ(reg.GetDataType("Int"), rdInteger);
    EXPECT_EQ(reg.GetDataSize("Int"), 4);
    EXPECT_EQ(reg.ReadInteger("Int"), -42);

    const TDateTime moment = 46000.123456789;
    // A fatal failure inside the helper would end just the helper, so the wrapper stops this test
    // as well. The Date value read below comes from that call.
    ASSERT_NO_FATAL_FAILURE(testsupport::CheckFlagsAndDatesAsTheRegistryKeepsThem(reg, moment));
    EXPECT_EQ(reg.GetDataType("Date"), rdBinary);
    // Exact comparison is right here: the number is kept as binary data, so it does not go through
    // decimal text and lose digits.
    EXPECT_EQ(reg.ReadFloat("Date"), moment);

    reg.WriteCurrency("Money", Currency::FromScaled(-1234567));
    // Compared as the scaled integer, so no rounding can hide a difference.
    EXPECT_EQ(reg.ReadCurrency("Money").Scaled(), -1234567);
    EXPECT_EQ(reg.GetDataSize("Money"), 8);

    // The zero bytes show that the length comes from the size argument and that the data does not
    // end at the first zero.
    const char bytes[] = {1, 0, 2, 0, 3};
    reg.WriteBinaryData("Bin", bytes, 5);
    char back[16] = {};
    // The answer is the number of bytes stored, 5, and not the room in the buffer, 16.
    EXPECT_EQ(reg.ReadBinaryData("Bin", back, sizeof back), 5);
    EXPECT_EQ(std::memcmp(back, bytes, 5), 0);
    // A null pointer is accepted together with size 0. The value then exists with no data, which
    // GetDataSize tells from a missing one by 0 instead of -1.
    reg.WriteBinaryData("Empty", nullptr, 0);
    EXPECT_EQ(reg.GetDataSize("Empty"), 0);
    EXPECT_EQ(reg.ReadBinaryData("Empty", back, sizeof back), 0);
}

TEST_F(RegistryTest, ReadsOfMissingOrMistypedValuesRaiseTheRegistryErrors)
{
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("Software\\Errors", true));
    reg.WriteString("Text", "abc");
    reg.WriteInteger("Int", 1);
    // The three binary values are chosen by size: 4 fits an integer but has the wrong type, 9 is
    // one more than a float's 8, and 1 is less than one UTF-16 character.
    reg.WriteBinaryData("Four", "abcd", 4);
    reg.WriteBinaryData("Nine", "123456789", 9);
    reg.WriteBinaryData("One", "x", 1);
    char buffer[4];

    // Text and binary reads do not throw for a missing value; they give "" and 0. The number reads
    // in the table below do throw.
    EXPECT_EQ(reg.ReadString("Missing"), "");
    EXPECT_EQ(reg.ReadString("One"), "");   // a single byte reads as no text
    EXPECT_EQ(reg.ReadBinaryData("Missing", buffer, 4), 0);

    // For numbers the message depends on size. Data that is missing or larger than the number
    // fails to be got: "abc" takes 8 bytes, more than an integer's 4. Data that fits but has the
    // wrong type or length is an invalid type, like 4 binary bytes read as an integer. Binary
    // reads differ: 9 bytes into a buffer of 4 are an invalid type too.
    struct Case {
        const char* what;
        std::function<void()> read;
        QString message;
    } cases[] = {
        {"integer missing", [&] { reg.ReadInteger("Missing"); }, "Failed to get data for 'Missing'"},
        {"bool missing", [&] { reg.ReadBool("Missing"); }, "Failed to get data for 'Missing'"},
        {"integer of a string", [&] { reg.ReadInteger("Text"); }, "Failed to get data for 'Text'"},
        {"integer of 4 bytes binary", [&] { reg.ReadInteger("Four"); }, "Invalid data type for 'Four'"},
        {"string of an integer", [&] { reg.ReadString("Int"); }, "Invalid data type for 'Int'"},
        {"float missing", [&] { reg.ReadFloat("Missing"); }, "Failed to get data for 'Missing'"},
        {"float of 4 bytes", [&] { reg.ReadFloat("Four"); }, "Invalid data type for 'Four'"},
        {"float of 9 bytes", [&] { reg.ReadDateTime("Nine"); }, "Failed to get data for 'Nine'"},
        {"currency of an integer", [&] { reg.ReadCurrency("Int"); }, "Invalid data type for 'Int'"},
        {"binary into a small buffer", [&] { reg.ReadBinaryData("Nine", buffer, 4); },
         "Invalid data type for 'Nine'"},
        {"binary of a string", [&] { reg.ReadBinaryData("Text", buffer, 4); },
         "Invalid data type for 'Text'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(registryError(c.read), c.message) << c.what;

    // With no key open, each call behaves as it does for a missing value: those that throw still
    // throw, and the quiet ones give "", false or -1.
    reg.CloseKey();
    EXPECT_EQ(registryError([&] { reg.ReadInteger("Int"); }), "Failed to get data for 'Int'");
    EXPECT_EQ(registryError([&] { reg.WriteInteger("Int", 2); }), "Failed to set data for 'Int'");
    EXPECT_EQ(reg.ReadString("Text"), "");
    EXPECT_FALSE(reg.ValueExists("Text"));
    TRegDataInfo info;
    EXPECT_FALSE(reg.GetDataInfo("Text", info));
    EXPECT_EQ(reg.GetDataSize("Text"), -1);
    TRegKeyInfo keyInfo;
    EXPECT_FALSE(reg.GetKeyInfo(keyInfo));
}

TEST_F(RegistryTest, NamesAreCaseInsensitiveAndKeepTheirCase)
{
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("Software\\Мій Ключ", true));
    reg.WriteString(QStringLiteral("Назва"), "1");
    // Case is ignored for Cyrillic letters too, so a comparison that folds ASCII alone would not
    // do.
    EXPECT_EQ(reg.ReadString(QStringLiteral("НАЗВА")), "1");
    reg.WriteString(QStringLiteral("назва"), "2");   // the same value, first spelling kept
    QStringList names;
    reg.GetValueNames(names);
    EXPECT_EQ(names, QStringList{QStringLiteral("Назва")});
    EXPECT_EQ(reg.ReadString(QStringLiteral("Назва")), "2");

    // Key names follow the same rule in every part of the path, here with the first part in
    // capitals and the second in small letters.
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\SOFTWARE\\мій ключ"), false));
    EXPECT_EQ(reg.ReadString(QStringLiteral("назва")), "2");
    ASSERT_TRUE(reg.OpenKey("\\software", false));
    // The list is replaced, not added to: it still held the value name from above. The key is
    // listed as it was created, not as it was last opened.
    reg.GetKeyNames(names);
    EXPECT_EQ(names, QStringList{QStringLiteral("Мій Ключ")});
}

TEST_F(RegistryTest, EnumerationListsValuesInWriteOrderAndKeysSorted)
{
    {
        // The inner block ends the object's life, which saves the lazily held changes before the
        // trees are forgotten.
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey("Software\\Order", true));
        for (const char* name : {"b", "a", "c"})
            reg.WriteInteger(name, 1);
        // Deleting gives up the place, so writing the value again puts it last: b, a, c becomes b,
        // c, a.
        reg.DeleteValue("a");
        reg.WriteInteger("a", 2);
        reg.WriteInteger("B", 3);   // rewriting keeps the place
        for (const char* key : {"zeta", "Alpha", "beta", "A_b", "Ab"})
            reg.CreateKey(key);
    }
    testsupport::TempRegistry::forgetTrees();   // the order survives the file
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("Software\\Order", false));
    QStringList names;
    reg.GetValueNames(names);
    EXPECT_EQ(names, (QStringList{"b", "c", "a"}));
    reg.GetKeyNames(names);
    // Keys sort as if in upper case, where 'B' is 0x42, 'L' 0x4C and '_' 0x5F, so Ab and Alpha
    // come before A_b. Folding to lower case would put '_' before the letters and A_b first.
    EXPECT_EQ(names, (QStringList{"Ab", "Alpha", "A_b", "beta", "zeta"}));
}

TEST_F(RegistryTest, KeyInfoCountsAndDeleteKeyRemovesEverythingBelow)
{
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("Software\\Tree", true));
    reg.WriteString("LongestName", "abcdef");
    reg.WriteInteger("x", 1);
    // Creates Child on the way, since it did not exist yet.
    reg.CreateKey("Child\\Grandchild");
    reg.CreateKey("Kid");
    TRegKeyInfo info;
    ASSERT_TRUE(reg.GetKeyInfo(info));
    // Child and Kid are counted, Grandchild is not: the count covers direct subkeys only.
    EXPECT_EQ(info.NumSubKeys, 2);
    // The longest subkey name is Child; lengths of names are in characters.
    EXPECT_EQ(info.MaxSubKeyLen, 5);
    EXPECT_EQ(info.NumValues, 2);
    EXPECT_EQ(info.MaxValueLen, 11);
    // Data is measured in bytes with the terminator: the six characters of abcdef take 6 * 2 + 2 =
    // 14, more than the integer's 4.
    EXPECT_EQ(info.MaxDataLen, 14);
    EXPECT_GT(info.FileTime, 0u);
    EXPECT_TRUE(reg.HasSubKeys());

    EXPECT_TRUE(reg.DeleteKey("Child"));
    EXPECT_FALSE(reg.KeyExists("Child"));
    EXPECT_FALSE(reg.KeyExists("\\Software\\Tree\\Child\\Grandchild"));
    // Deleting a key that is no longer there is reported by false, not by an exception.
    EXPECT_FALSE(reg.DeleteKey("Child"));
    EXPECT_EQ(reg.CurrentPath(), "Software\\Tree");   // the current key stays
    EXPECT_EQ(reg.ReadInteger("x"), 1);

    // The key is deleted while this object has it open. The object must notice that, instead of
    // working on through the old key.
    EXPECT_TRUE(reg.DeleteKey("\\Software\\Tree"));
    TRegKeyInfo gone;
    EXPECT_FALSE(reg.GetKeyInfo(gone));   // the current key was deleted
    EXPECT_EQ(registryError([&] { reg.WriteInteger("x", 2); }), "Failed to set data for 'x'");
}

TEST_F(RegistryTest, ReadOnlyOpeningReducesTheRightsOfLaterOpens)
{
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("Software\\RO", true));
    reg.WriteInteger("v", 1);
    ASSERT_TRUE(reg.OpenKeyReadOnly("\\Software\\RO"));
    EXPECT_EQ(reg.ReadInteger("v"), 1);
    // The reduced access stays with the object after the call, which is why the later OpenKey does
    // not get write access back.
    EXPECT_EQ(reg.Access(), KEY_READ);
    EXPECT_FALSE(reg.OpenKeyReadOnly("\\Software\\Missing"));
    // The create flag does no harm here because the key exists, so opening succeeds and the lack
    // of rights shows at the first write.
    ASSERT_TRUE(reg.OpenKey("\\Software\\RO", true));
    EXPECT_EQ(registryError([&] { reg.WriteInteger("v", 2); }), "Failed to set data for 'v'");
    // A refused delete is reported by false, where a refused write throws.
    EXPECT_FALSE(reg.DeleteValue("v"));
    EXPECT_EQ(reg.ReadInteger("v"), 1);
}

TEST_F(RegistryTest, ObjectsOnOneKeySeeEachOthersWrites)
{
    TRegistry first, second;
    ASSERT_TRUE(first.OpenKey("Software\\Shared", true));
    ASSERT_TRUE(second.OpenKey("Software\\Shared", false));
    first.WriteString("a", "from first");
    // Nothing was closed yet, and lazy writing keeps the change out of the file, so the second
    // object can see it only through a tree both share.
    EXPECT_EQ(second.ReadString("a"), "from first");
    second.DeleteValue("a");
    EXPECT_FALSE(first.ValueExists("a"));
}

TEST_F(RegistryTest, RenameValueAndMoveKey)
{
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("Software\\Move\\Old", true));
    reg.WriteExpandString("e", "%x%");
    reg.WriteInteger("taken", 1);
    reg.RenameValue("e", "f");
    EXPECT_FALSE(reg.ValueExists("e"));
    // The type moves with the data; writing the text anew as a plain string would lose it.
    EXPECT_EQ(reg.GetDataType("f"), rdExpandString);
    // The name taken is compared without regard to case, so TAKEN meets the existing value and f
    // keeps its name.
    reg.RenameValue("f", "TAKEN");   // a value of that name exists: nothing happens
    EXPECT_TRUE(reg.ValueExists("f"));
    EXPECT_EQ(reg.ReadInteger("taken"), 1);
    reg.CreateKey("Sub");
    ASSERT_TRUE(reg.OpenKey("Sub", false));
    reg.WriteString("deep", "d");

    // Steps out of the key about to be moved, because Old and New are names below the current key.
    ASSERT_TRUE(reg.OpenKey("\\Software\\Move", false));
    reg.MoveKey("Old", "New", true);
    EXPECT_FALSE(reg.KeyExists("Old"));
    ASSERT_TRUE(reg.OpenKey("New\\Sub", false));
    // The move takes subkeys and their values along, not just the values directly in the key.
    EXPECT_EQ(reg.ReadString("deep"), "d");
    ASSERT_TRUE(reg.OpenKey("\\Software\\Move\\New", false));
    EXPECT_EQ(reg.ReadString("f"), "%x%");
}

TEST_F(RegistryTest, MachineHiveIsItsOwnFile)
{
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey("Software\\Veltrano\\Korvanta\\System\\Connections", true));
    reg.WriteString("DatabaseName", "/data/db.fdb");
    // The machine hive is saved at once, and the user's hive does not hold the key.
    QFile machine(hives.machineFile());
    // The key is still open and nothing was closed, so the text can be in the file only if the
    // write itself saved it.
    ASSERT_TRUE(machine.open(QIODevice::ReadOnly));
    EXPECT_TRUE(machine.readAll().contains("[HKEY_LOCAL_MACHINE\\Software\\Veltrano\\Korvanta\\System\\Connections]"));
    reg.SetRootKey(HKEY_CURRENT_USER);
    // Changing the root closes the current key, as a key of one hive has no meaning below the
    // other root.
    EXPECT_EQ(reg.CurrentKey(), 0u);
    EXPECT_FALSE(reg.KeyExists("Software\\Veltrano"));
}

TEST_F(RegistryTest, UnwritableMachineHiveFailsWithTheRegistryErrors)
{
    // A machine hive below a plain file can be neither created nor written, even by root.
    QFile blocker(hives.folder() + "/blocker");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The path has a plain file where a folder is needed. It is set before the trees are
    // forgotten, so that the next use of the machine hive goes by the new path.
    qputenv("RZ_REGISTRY_MACHINE", QFile::encodeName(hives.folder() + "/blocker/machine.reg"));
    testsupport::TempRegistry::forgetTrees();

    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    // Opening reports the failure by false, while the write and CreateKey below throw with the
    // name of the value or key.
    EXPECT_FALSE(reg.OpenKey("Software\\Veltrano", true));
    EXPECT_EQ(registryError([&] { reg.WriteString("DatabaseName", "x"); }),
              "Failed to set data for 'DatabaseName'");
    EXPECT_EQ(registryError([&] { reg.CreateKey("Software\\Veltrano"); }),
              "Failed to create key Software\\Veltrano");
    // Reading is fine: the hive is simply empty.
    TRegistry reader(KEY_READ);
    reader.SetRootKey(HKEY_LOCAL_MACHINE);
    // Even with the create flag set, an object with read access makes no key, so a missing one
    // simply fails to open.
    EXPECT_FALSE(reader.OpenKey("Software\\Veltrano", true));
}

TEST_F(RegistryTest, FailedSaveOfTheMachineHiveLeavesNothingHalfWritten)
{
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey("Software\\System", true));
    reg.WriteString("Kept", "old");
    // The lock file cannot be opened once a folder stands in its place.
    QFile::remove(hives.machineFile() + ".lock");
    // A folder cannot be opened for writing, even by root, so the save fails before it can touch
    // the hive file.
    ASSERT_TRUE(QDir().mkpath(hives.machineFile() + ".lock"));
    EXPECT_EQ(registryError([&] { reg.WriteString("Lost", "new"); }), "Failed to set data for 'Lost'");
    // The write had to be undone in memory as well; otherwise the object would show a value that
    // no file holds, and a later save might bring it back.
    EXPECT_FALSE(reg.ValueExists("Lost"));
    EXPECT_EQ(reg.ReadString("Kept"), "old");
    // Clears the way for the lock, so the rereading below shows the state of the file itself and
    // not the effect of the blocked lock.
    ASSERT_TRUE(QDir().rmdir(hives.machineFile() + ".lock"));
    testsupport::TempRegistry::forgetTrees();
    ASSERT_TRUE(reg.OpenKey("\\Software\\System", false));
    EXPECT_FALSE(reg.ValueExists("Lost"));
    EXPECT_EQ(reg.ReadString("Kept"), "old");
}

}
