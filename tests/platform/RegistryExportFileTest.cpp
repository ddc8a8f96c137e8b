// The hive files: an export file edited by hand is read back, and what the registry writes is
// an export file that reads back to the same values.
#include "platform/Registry.h"
#include "platform/RegistryExportFile.h"

#include "support/SeededMutation.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cstring>

namespace {

// Googletest builds a new fixture object for each test, so each test works on a TempRegistry of
// its own. The two helpers go around the registry and touch the raw bytes of the user hive's file.
class RegistryExportFileTest : public ::testing::Test {
protected:
    // Returns void because ASSERT_TRUE needs that. A failed open leaves this helper but not the
    // calling test, which then goes on with the old file.
    void writeUserFile(const QByteArray& bytes)
    {
        QFile f(hives.userFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        // Trees already held in memory would hide the new bytes. Forgetting them makes the next
        // TRegistry parse the file.
        testsupport::TempRegistry::forgetTrees();
    }
    // A file that cannot be opened gives an empty array, so a missing file and an empty one look
    // the same to the caller.
    QByteArray userFile() const
    {
        QFile f(hives.userFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    testsupport::TempRegistry hives;
};

// A file as a person or the Windows registry editor would write it.
const char* const kHandEdited =
    "Windows Registry Editor Version 5.00\n"
    "\n"
    "; settings of the client\n"
    "[HKEY_CURRENT_USER\\Software\\Veltrano\\Korvanta\\Client]\n"
    "@=\"default\"\n"
    "\"Path\"=\"C:\\\\Temp\\\\\\\"q\\\"\"\n"
    "\"Count\"=dword:0000002a\n"
    "\"Negative\"=dword:ffffffff\n"
    "\"Blob\"=hex:01,02,\\\n"
    "  03,ff\n"
    "\"Expand\"=hex(2):25,00,54,00,45,00,4d,00,50,00,25,00,00,00\n"
    "\"Multi\"=hex(7):61,00,00,00,00,00\n"
    "\"Мова\"=\"українська\"\r\n"
    "\r\n"
    "[HKEY_CURRENT_USER\\Software\\Veltrano\\Korvanta\\Client\\Empty]\n";

TEST_F(RegistryExportFileTest, HandEditedFileIsReadBack)
{
    // The sample mixes LF and CR LF line ends, a comment line and a continued hex list, so this
    // one file covers the layouts the reader has to accept.
    writeUserFile(kHandEdited);
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("Software\\Veltrano\\Korvanta\\Client", false));
    EXPECT_EQ(reg.ReadString(""), "default");
    EXPECT_EQ(reg.ReadString("Path"), "C:\\Temp\\\"q\"");
    // The digits after dword: are hexadecimal: 2a is 2 * 16 + 10 = 42.
    EXPECT_EQ(reg.ReadInteger("Count"), 42);
    // All 32 bits set come back as a signed integer, hence -1.
    EXPECT_EQ(reg.ReadInteger("Negative"), -1);
    unsigned char blob[8];
    // The backslash at the end of the line joins 01,02 with 03,ff on the next one, giving four
    // bytes. The count returned is the size of the data, not of the buffer; the assert keeps the
    // checks below from reading unfilled bytes.
    ASSERT_EQ(reg.ReadBinaryData("Blob", blob, 8), 4);
    EXPECT_EQ(blob[2], 3);
    EXPECT_EQ(blob[3], 0xff);
    EXPECT_EQ(reg.GetDataType("Expand"), rdExpandString);
    // hex(2) holds UTF-16 text, low byte first: 25,00 is '%', 54,00 is 'T', and the last 00,00 is
    // the terminator, which is not part of the string. The variable is not expanded.
    EXPECT_EQ(reg.ReadString("Expand"), "%TEMP%");
    EXPECT_EQ(reg.GetDataType("Multi"), rdUnknown);
    // A type without a TRegistry name of its own keeps its raw bytes: 61,00,00,00,00,00 counts as
    // six, terminators included.
    EXPECT_EQ(reg.GetDataSize("Multi"), 6);
    // Upper and lower case match in names outside ASCII too. This line of the sample ends in CR
    // LF, and the CR must not end up in the text.
    EXPECT_EQ(reg.ReadString(QStringLiteral("МОВА")), QStringLiteral("українська"));
    QStringList names;
    reg.GetValueNames(names);
    // Values are listed in the order of the file, and the default value, written as @, has the
    // empty name.
    EXPECT_EQ(names, (QStringList{"", "Path", "Count", "Negative", "Blob", "Expand", "Multi",
                                  QStringLiteral("Мова")}));
    // A key line with no values below it still creates the key. The name is looked up below the
    // key that is open.
    EXPECT_TRUE(reg.KeyExists("Empty"));
}

TEST_F(RegistryExportFileTest, UnicodeExportOfTheRegistryEditorIsRead)
{
    const QString text = QString::fromUtf8(kHandEdited);
    // FF FE is the byte order mark of little-endian UTF-16, by which the reader can tell this form
    // from the 8-bit one.
    QByteArray bytes("\xFF\xFE", 2);
    // size() counts 16-bit units, so the length in bytes is twice that. utf16() gives the units in
    // the machine's byte order, which agrees with the mark on a little-endian machine.
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    writeUserFile(bytes);
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("Software\\Veltrano\\Korvanta\\Client", false));
    EXPECT_EQ(reg.ReadInteger("Count"), 42);
    EXPECT_EQ(reg.ReadString(QStringLiteral("Мова")), QStringLiteral("українська"));
}

TEST_F(RegistryExportFileTest, WrittenFileIsAnExportFileThatReadsBackTheSame)
{
    QByteArray blob(100, '\0');
    // The products wrap at 8 bits, for example 37 * 7 = 259 is stored as 3, so the data covers
    // zero, control and high bytes. A hundred bytes are also too many for one line of hex.
    for (int i = 0; i < blob.size(); ++i)
        blob[i] = char(i * 7);
    {
        TRegistry reg;
        // Without lazy writing each change is saved as it is made, so the file can be read below
        // with no CloseKey.
        reg.SetLazyWrite(false);
        ASSERT_TRUE(reg.OpenKey("Software\\Round", true));
        reg.WriteString("", "default");
        reg.WriteString("Quote\"And\\Slash", "a\"b\\c");
        // A line break inside quotes would cut the line of the file in two, so this text has to be
        // stored in a way that survives a reader working line by line.
        reg.WriteString("Lines", "first\r\nsecond");
        reg.WriteString("Empty", "");
        reg.WriteInteger("Count", 42);
        reg.WriteExpandString("Expand", "%A%");
        reg.WriteBinaryData("Blob", blob.constData(), int(blob.size()));
        // A key without values would vanish on rereading if the writer put out just the keys that
        // hold some.
        reg.CreateKey("Nothing here");
    }
    const QByteArray file = userFile();
    EXPECT_TRUE(file.startsWith("Windows Registry Editor Version 5.00\r\n\r\n"));
    EXPECT_TRUE(file.contains("[HKEY_CURRENT_USER\\Software\\Round]\r\n@=\"default\"\r\n"));
    // Quotes and backslashes are escaped in the name as well as in the data; otherwise the quote
    // inside the name would end it early.
    EXPECT_TRUE(file.contains("\"Quote\\\"And\\\\Slash\"=\"a\\\"b\\\\c\"\r\n"));
    EXPECT_TRUE(file.contains("\"Count\"=dword:0000002a\r\n"));
    // Three characters and the terminator make four UTF-16 units, so eight bytes.
    EXPECT_TRUE(file.contains("\"Expand\"=hex(2):25,00,41,00,25,00,00,00\r\n"));
    EXPECT_TRUE(file.contains("[HKEY_CURRENT_USER\\Software\\Round\\Nothing here]\r\n"));
    // Splitting at LF leaves the CR on the line, so 81 allows 80 characters of text. Long hex data
    // such as Blob must be continued on further lines to stay below that.
    for (const QByteArray& line : file.split('\n'))
        EXPECT_LE(line.size(), 81) << line.constData();

    // From here on the answers must come from the file; with the tree still in memory the reads
    // would prove nothing about it.
    testsupport::TempRegistry::forgetTrees();
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("Software\\Round", false));
    EXPECT_EQ(reg.ReadString(""), "default");
    EXPECT_EQ(reg.ReadString("Quote\"And\\Slash"), "a\"b\\c");
    EXPECT_EQ(reg.ReadString("Lines"), "first\r\nsecond");
    // ReadString gives "" for a missing value too, so the type is what shows that the empty string
    // was really stored.
    EXPECT_EQ(reg.GetDataType("Empty"), rdString);
    EXPECT_EQ(reg.ReadString("Empty"), "");
    EXPECT_EQ(reg.GetDataType("Expand"), rdExpandString);
    QByteArray back(100, '\0');
    ASSERT_EQ(reg.ReadBinaryData("Blob", back.data(), 100), 100);
    EXPECT_EQ(back, blob);
    EXPECT_TRUE(reg.KeyExists("Nothing here"));
}

TEST_F(RegistryExportFileTest, UnreadableLinesAreKeptAsideBeforeTheFileIsRewritten)
{
    // The broken line stands between two good ones, which shows that the reader skips it alone and
    // goes on with the rest of the key.
    writeUserFile("Windows Registry Editor Version 5.00\n\n"
                  "[HKEY_CURRENT_USER\\Software\\Bad]\n"
                  "\"Good\"=dword:00000001\n"
                  "\"Broken\"=dword:xyz\n"
                  "\"Also\"=\"fine\"\n");
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("Software\\Bad", false));
    EXPECT_EQ(reg.ReadInteger("Good"), 1);
    EXPECT_EQ(reg.ReadString("Also"), "fine");
    EXPECT_FALSE(reg.ValueExists("Broken"));
    // This change makes CloseKey rewrite the file from the tree. The tree does not hold Broken, so
    // without the copy that line would be lost.
    reg.WriteInteger("New", 2);
    reg.CloseKey();
    QFile kept(hives.userFile() + ".damaged");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_TRUE(kept.readAll().contains("\"Broken\"=dword:xyz"));
    EXPECT_TRUE(userFile().contains("\"New\"=dword:00000002"));
}

TEST_F(RegistryExportFileTest, FileWithoutTheHeaderIsNotTakenForAHive)
{
    writeUserFile("[HKEY_CURRENT_USER\\Software\\X]\n\"a\"=dword:00000001\n");
    TRegistry reg;
    // Without the header no key is taken from the file, even though its lines are well formed.
    EXPECT_FALSE(reg.KeyExists("Software\\X"));
    // Creating a key gives the hive something to save, which replaces the foreign file; its
    // content must be in the copy by then.
    ASSERT_TRUE(reg.OpenKey("Software\\Y", true));
    reg.CloseKey();
    QFile kept(hives.userFile() + ".damaged");
    EXPECT_TRUE(kept.exists());
}

}

namespace {

// An empty subclass gives these tests a suite name of their own while they keep the helpers and
// the hives.
class RegistryDamageTest : public RegistryExportFileTest {};

// A second damage of the file is kept beside the first, which keeps the lines it holds.
TEST_F(RegistryDamageTest, EachDamageIsKeptInACopyOfItsOwn)
{
    const QByteArray header = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Bad]\n";
    const QByteArray damages[] = {header + "\"First\"=dword:xyz\n", header + "\"Second\"=dword:xyz\n"};
    for (const QByteArray& damaged : damages) {
        // Each round replaces the whole file, so the second damage cannot be a leftover of the
        // first. CloseKey then saves the sound part over it.
        writeUserFile(damaged);
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey("Software\\Bad", false));
        reg.WriteInteger("New", 2);
        reg.CloseKey();
    }
    for (const auto& [suffix, bytes] : {std::pair{".damaged", damages[0]}, std::pair{".damaged.2", damages[1]}}) {
        QFile kept(hives.userFile() + suffix);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << suffix;
        // The copy is the damaged file byte for byte, header and key line included, not just the
        // line that could not be read.
        EXPECT_EQ(kept.readAll(), bytes) << suffix;
    }
    // What the registry writes itself is sound, so reading that back adds no third copy.
    EXPECT_FALSE(QFile::exists(hives.userFile() + ".damaged.3"));
}

// Names with line breaks: a value's is written so that it reads back, a key's is refused; the
// file stays sound either way.
TEST_F(RegistryDamageTest, NamesWithLineBreaksReadBackOrAreRefused)
{
    // The fourth name holds no line break: its end is a backslash and the letter r, which must not
    // be mistaken for an escaped CR when read back.
    const QString names[] = {"two\r\nlines", "ends\n", "\r", "back\\slash\\r"};
    {
        TRegistry reg;
        reg.SetLazyWrite(false);
        ASSERT_TRUE(reg.OpenKey("Software\\Names", true));
        for (int i = 0; i < 4; ++i)
            reg.WriteInteger(names[i], i + 1);
        // OpenKey reports the refusal by returning false even when asked to create, while
        // CreateKey throws.
        EXPECT_FALSE(reg.OpenKey("Software\\Names\\bad\r\nkey", true));
        EXPECT_THROW(reg.CreateKey("\\Software\\other\nkey"), ERegistryException);
    }
    testsupport::TempRegistry::forgetTrees();
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("Software\\Names", false));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(reg.ReadInteger(names[i]), i + 1) << names[i].toStdString();
    QStringList values;
    reg.GetValueNames(values);
    // Exactly four names show that no line break split a value in two and that no two names fell
    // together.
    EXPECT_EQ(values.size(), 4);
    reg.CloseKey();
    EXPECT_FALSE(reg.KeyExists("\\Software\\Names\\bad\r\nkey"));
    // The absence of a copy shows that rereading found no line it could not understand.
    EXPECT_FALSE(QFile::exists(hives.userFile() + ".damaged"));
}

}

namespace {

// Seeded mutations of an export file: whatever the reader takes from one, the writer writes so
// that it reads back whole, without a line the reader cannot read, and the same again.
TEST(RegistryExportFileMutations, WhatIsReadIsWrittenSoThatItReadsBackTheSame)
{
    namespace reg = rz::registry;
    const QByteArray original(kHandEdited);
    testsupport::SeededMutation mutation;
    for (int round = 0; round < 2000; ++round) {
        const QByteArray bytes = mutation.Mutated(original, 4, QByteArray("\r\n\"\\[]=@ ,:"), true);
        reg::Key first;
        // The problems of this first parse are dropped, since mutated input may well hold bad
        // lines. What counts is the tree it left.
        reg::parseExportFile(bytes, QStringLiteral("HKEY_CURRENT_USER"), first, 1);
        const QByteArray written = reg::writeExportFile(first, QStringLiteral("HKEY_CURRENT_USER"));
        reg::Key second;
        const QStringList problems = reg::parseExportFile(written, QStringLiteral("HKEY_CURRENT_USER"), second, 1);
        EXPECT_TRUE(problems.isEmpty()) << round << ": " << problems.join(u'|').toStdString() << "\n" << written.constData();
        // The trees are compared through their written form: if the second read lost or changed
        // something, the two texts would differ.
        EXPECT_EQ(reg::writeExportFile(second, QStringLiteral("HKEY_CURRENT_USER")), written) << round;
        // One failing round is enough; the message already holds its number and the text, and
        // later rounds would bury it.
        if (HasFailure())
            break;
    }
}

}
