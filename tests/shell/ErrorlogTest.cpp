/*
 * Pins the exact bytes of error log entries, the way they are added to the log file, and the
 * choice of errors logged without the command-line switch. An entry is formatted as text, encoded
 * as little-endian UTF-16 and appended to a file named after the program. The layout test builds
 * its expected bytes independently; the append test then uses the encoder itself to compare whole
 * files.
 */
#include "shell/Errorlog.h"
#include "shell/Windowcodes.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QFile>

namespace {

// Low byte first and no byte order mark: "Н", U+041D, becomes 1D 04.
QByteArray Utf16Le(const QString& text)
{
    QByteArray bytes;
    for (const QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

TErrorLogEntry Entry(int operation, int sqlCode, int ibCode, const QString& message)
{
    // The fixed moment has one-digit day, month, minute and second, so the expected texts also
    // check the leading zeros.
    return {EncodeDate(2026, 3, 5) + EncodeTime(14, 7, 9, 0), operation, sqlCode, ibCode, message};
}

TEST(ErrorlogTest, EntryLayoutByteForByte)
{
    const QByteArray lock = EncodeErrorLogEntry(Entry(wcComplaintAccounting, -901, 335544345, "lock conflict"));
    QByteArray expected;
    for (const char c : QByteArray("05.03.2026 14:07:09 0000B000 -901 335544345\r\nlock conflict\r\n\r\n")) {
        expected.append(c);
        expected.append('\0');
    }
    EXPECT_EQ(lock, expected);

    // Upper-case hex of the action bits, Cyrillic as little-endian code units.
    const QByteArray action = EncodeErrorLogEntry(Entry(0x1F00A, -551, 335544352, "Немає"));
    EXPECT_EQ(action, Utf16Le("05.03.2026 14:07:09 0001F00A -551 335544352\r\nНемає\r\n\r\n"));
    // Counted from the end: five letters and two line ends make nine code units, 18 bytes, so this
    // is the first letter of the message.
    EXPECT_EQ(action.mid(action.size() - 18, 2), QByteArray("\x1d\x04", 2));   // "Н"
    // An operation of -1 prints with all 32 bits set, and an empty message still keeps its line.
    EXPECT_EQ(FormatErrorLogEntry(Entry(-1, 0, 0, "")),
              "05.03.2026 14:07:09 FFFFFFFF 0 0\r\n\r\n\r\n");
}

TEST(ErrorlogTest, AppendsWithoutMarkAndLosesEntriesSilently)
{
    testsupport::TempFolder folder;
    const QString log = ErrorLogFileName(folder.path(), "/opt/app/roradozuro");
    EXPECT_EQ(log, folder.file("roradozuro.log"));
    EXPECT_EQ(ErrorLogFileName(folder.path(), "C:/Program/roradozuro.exe"), log);

    const TErrorLogEntry first = Entry(wcComplaintAccounting, -901, 335544345, "first");
    const TErrorLogEntry second = Entry(0, -902, 335544721, "second");
    // Every account of the data folder's group appends to the one log, whatever the mask.
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(AppendErrorLogEntry(log, first));
    ::umask(mask);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(log).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0660u);
    ASSERT_TRUE(AppendErrorLogEntry(log, second));
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), EncodeErrorLogEntry(first) + EncodeErrorLogEntry(second));

    EXPECT_FALSE(AppendErrorLogEntry(folder.file("no/such/folder/x.log"), first));
    EXPECT_FALSE(AppendErrorLogEntry(folder.path(), first)) << "a folder is no log file";
}

TEST(ErrorlogTest, SwitchAndWhatIsLoggedWithoutIt)
{
    struct Case {
        QStringList arguments;
        bool given;
    };
    // The first argument is the program's name and does not count, so {"-d"} alone gives false.
    // The switch has to match as a whole, in either case.
    const Case cases[] = {
        {{"roradozuro", "-d"}, true},      {{"roradozuro", "/D"}, true},
        {{"roradozuro", "x", "-D"}, true}, {{"-d"}, false},
        {{"roradozuro", "-dd"}, false},    {{"roradozuro", "d"}, false},
        {{"roradozuro", "--d"}, false},    {{"roradozuro"}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorLogSwitchGiven(c.arguments), c.given) << c.arguments.join(' ').toStdString();

    for (const int code : {335544345, 335544352, 335544466})
        EXPECT_FALSE(LoggedWithoutSwitch(code)) << code;
    for (const int code : {335544721, 335544722, 335544741, 335544336, 0})
        EXPECT_TRUE(LoggedWithoutSwitch(code)) << code;
}

}
