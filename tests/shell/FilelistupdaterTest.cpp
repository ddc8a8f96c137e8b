/*
 * Runs ApplyPendingFileChanges on real files in temporary folders and checks what remains of the
 * program folder, the backups and the list. The list is INI-style text with a count in [Main] and
 * numbered [ChangeN] sections: changes that succeed leave it, those that fail stay in it, and the
 * file is deleted once nothing is left. Moves and backups pass through StagedOperations, which can
 * make a move fail and remembers the last backup. Changes that reach outside the program folder
 * have to fail without any effect.
 */
#include "shell/Filelistupdater.h"

#include "platform/SysUtils.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <functional>

namespace {

// Real file operations whose backups go to a folder of the test, with single calls made to fail.
class StagedOperations : public TPendingFileOperations {
public:
    explicit StagedOperations(QString backupFolder) : backupFolder_(std::move(backupFolder)) {}

    // Creates an empty file under a numbered name, upd_1.tmp first, and returns that name. An
    // empty string reports failure, and lastBackup then keeps its earlier value.
    QString CreateBackupFile() override
    {
        const QString name = QStringLiteral("%1/upd_%2.tmp").arg(backupFolder_).arg(++backups_);
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        lastBackup = name;
        return name;
    }
    bool MoveFile(const QString& from, const QString& to) override
    {
        // A true answer reports failure without touching the disk. The first test is needed
        // because calling an empty std::function throws; with none set, every move is a real one.
        if (failMove && failMove(from, to))
            return false;
        return TPendingFileOperations::MoveFile(from, to);
    }

    std::function<bool(const QString&, const QString&)> failMove;
    QString lastBackup;

private:
    QString backupFolder_;
    int backups_ = 0;
};

QByteArray ReadAll(const QString& name)
{
    QFile file(name);
    // The marker keeps a file that cannot be opened apart from an empty one, so comparing with
    // expected content fails clearly.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void Write(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    // ASSERT_TRUE leaves only this helper when it fails; the calling test is marked as failed but
    // runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Section name, key and value of every line of the list, for comparisons.
QStringList ListLines(const QString& name)
{
    QStringList lines;
    for (const QByteArray& raw : ReadAll(name).split('\n')) {
        // Splitting at "\n" leaves the "\r" of each line end behind; trimming removes it, and
        // blank lines are dropped, so the comparisons do not depend on line ends or spacing.
        const QString line = QString::fromUtf8(raw).trimmed();
        if (!line.isEmpty())
            lines << line;
    }
    return lines;
}

class FilelistupdaterTest : public ::testing::Test {
protected:
    QString Program(const QString& name) const { return program.file(name); }
    QString List() const { return Program(QStringLiteral("complupdate.upd")); }
    // The list is passed by its bare name, so finding it in the program folder is part of what is
    // tested.
    bool Apply() { return ApplyPendingFileChanges(QStringLiteral("complupdate.upd"), program.path(), ops); }

    testsupport::TempFolder program;
    testsupport::TempFolder backups;
    testsupport::TempFolder outside;
    // Has to be declared after backups, whose path its initializer reads.
    StagedOperations ops{backups.path()};
};

TEST_F(FilelistupdaterTest, MissingListTouchesNothing)
{
    Write(Program("a.new"), "new");
    EXPECT_FALSE(Apply());
    EXPECT_EQ(ReadAll(Program("a.new")), "new");
    EXPECT_TRUE(QDir(backups.path()).isEmpty());
}

TEST_F(FilelistupdaterTest, EmptyListIsDeleted)
{
    // A count of zero and a missing count both mean an empty list: the call succeeds and the file
    // goes.
    for (const QByteArray& text : {QByteArray("[Main]\r\nChangesListCapacity=0\r\n"), QByteArray("[Main]\r\n")}) {
        Write(List(), text);
        EXPECT_TRUE(Apply()) << text.constData();
        EXPECT_FALSE(QFile::exists(List()));
    }
}

TEST_F(FilelistupdaterTest, ReplacesDeletesAndDropsMissingSections)
{
    Write(Program("app.new"), "new app");
    Write(Program("app.bin"), "old app");
    Write(Program("lib.new"), "new lib");
    Write(Program("lib.bin"), "old lib");
    Write(Program("stale.dat"), "stale");
    Write(Program("gone.dat"), "gone");
    // Covers each way to write a change. Change1 and Change2 replace a file through the two pairs
    // of keys; Change3 and Change5 name a single file, which is deleted. Change4 is absent
    // although the count is 5, and is passed over without failing the run. Change5 also shows that
    // the case of key names does not matter.
    Write(List(),
          "[Main]\r\nChangesListCapacity=5\r\n"
          "[Change1]\r\nExistingFileName=app.new\r\nNewFileName=app.bin\r\n"
          "[Change2]\r\nSourceFile=lib.new\r\nDestFile=lib.bin\r\n"
          "[Change3]\r\nDestFile=stale.dat\r\n"
          "[Change5]\r\nexistingfilename=gone.dat\r\n");
    EXPECT_TRUE(Apply());
    EXPECT_EQ(ReadAll(Program("app.bin")), "new app");
    EXPECT_FALSE(QFile::exists(Program("app.new")));
    EXPECT_EQ(ReadAll(Program("lib.bin")), "new lib");
    EXPECT_FALSE(QFile::exists(Program("stale.dat")));
    EXPECT_FALSE(QFile::exists(Program("gone.dat")));
    EXPECT_FALSE(QFile::exists(List()));
    EXPECT_TRUE(QDir(backups.path()).isEmpty()) << "backups of replaced files are removed";
}

TEST_F(FilelistupdaterTest, FailedFirstChangeStaysAsItWas)
{
    Write(Program("b.new"), "new b");
    Write(Program("b.bin"), "old b");
    // The first change fails, but the second is still carried out. The count then drops from 2 to
    // 1, and the failed section keeps its number and its two keys.
    Write(List(),
          "[Main]\r\nChangesListCapacity=2\r\n"
          "[Change1]\r\nExistingFileName=missing.new\r\nNewFileName=missing.bin\r\n"
          "[Change2]\r\nExistingFileName=b.new\r\nNewFileName=b.bin\r\n");
    EXPECT_FALSE(Apply());
    EXPECT_EQ(ReadAll(Program("b.bin")), "new b");
    EXPECT_EQ(ListLines(List()),
              (QStringList{"[Main]", "ChangesListCapacity=1", "[Change1]",
                           "ExistingFileName=missing.new", "NewFileName=missing.bin"}));
}

TEST_F(FilelistupdaterTest, FailedLaterChangeMovesUpWithItsFourKeys)
{
    Write(Program("a.new"), "new a");
    Write(Program("a.bin"), "old a");
    // The first change succeeds and the failed second one takes its number. All four keys are
    // written to the reused section, the unused ones empty; otherwise the old a.new and a.bin
    // would remain beside missing.dat.
    Write(List(),
          "[Main]\r\nChangesListCapacity=2\r\n"
          "[Change1]\r\nExistingFileName=a.new\r\nNewFileName=a.bin\r\n"
          "[Change2]\r\nDestFile=missing.dat\r\n");
    EXPECT_FALSE(Apply());
    EXPECT_EQ(ReadAll(Program("a.bin")), "new a");
    const QStringList lines = ListLines(List());
    ASSERT_TRUE(lines.contains("ChangesListCapacity=1"));
    const qsizetype first = lines.indexOf("[Change1]");
    ASSERT_GE(first, 0);
    EXPECT_EQ(lines.mid(first + 1, 4),
              (QStringList{"ExistingFileName=", "NewFileName=", "SourceFile=", "DestFile=missing.dat"}));
}

TEST_F(FilelistupdaterTest, FailedMoveRestoresTheOldTarget)
{
    // Nothing to move in: the target is taken away and put back.
    Write(Program("c.bin"), "old c");
    // NewFileName alone is not a deletion, unlike DestFile alone: it is a replacement without a
    // source, so it fails and stays in the list.
    Write(List(), "[Main]\r\nChangesListCapacity=1\r\n[Change1]\r\nNewFileName=c.bin\r\n");
    EXPECT_FALSE(Apply());
    EXPECT_EQ(ReadAll(Program("c.bin")), "old c");
    EXPECT_TRUE(ListLines(List()).contains("NewFileName=c.bin"));
    EXPECT_TRUE(QDir(backups.path()).isEmpty());
}

TEST_F(FilelistupdaterTest, FailedRestoreKeepsTheBackup)
{
    Write(Program("d.new"), "new d");
    Write(Program("d.bin"), "old d");
    Write(List(),
          "[Main]\r\nChangesListCapacity=1\r\n"
          "[Change1]\r\nExistingFileName=d.new\r\nNewFileName=d.bin\r\n");
    // Every move through MoveFile now fails, both bringing in the new file and putting the old one
    // back. The backup is filled all the same, and must not be cleaned up, as d.bin no longer
    // exists.
    ops.failMove = [](const QString&, const QString&) { return true; };
    EXPECT_FALSE(Apply());
    EXPECT_FALSE(QFile::exists(Program("d.bin")));
    ASSERT_FALSE(ops.lastBackup.isEmpty());
    EXPECT_EQ(ReadAll(ops.lastBackup), "old d") << "the only copy of the old file survives";
    EXPECT_EQ(ReadAll(Program("d.new")), "new d");
    EXPECT_TRUE(ListLines(List()).contains("ExistingFileName=d.new"));
}

TEST_F(FilelistupdaterTest, RefusesFilesOutsideTheProgramFolder)
{
    Write(outside.file("victim.txt"), "keep me");
    Write(Program("e.new"), "new e");
    // A link inside the program folder that leads out of it: "link/victim.txt" looks local as
    // text, so the refusal has to follow the link.
    ASSERT_TRUE(QFile::link(outside.path(), Program("link")));
    const QString relative = QDir(program.path()).relativeFilePath(outside.file("victim.txt"));
    // Targets outside by relative path, by absolute path and through the link, then a deletion
    // through the link, and last an outside file as the source, which a move would take away.
    const QByteArray cases[] = {
        "ExistingFileName=e.new\r\nNewFileName=" + relative.toUtf8(),
        "ExistingFileName=e.new\r\nNewFileName=" + outside.file("victim.txt").toUtf8(),
        "ExistingFileName=e.new\r\nNewFileName=link/victim.txt",
        "DestFile=link/victim.txt",
        "ExistingFileName=" + outside.file("victim.txt").toUtf8() + "\r\nNewFileName=e.bin",
    };
    for (const QByteArray& change : cases) {
        // Written anew for each case, so the count of 1 found afterwards shows that this very
        // change was kept.
        Write(List(), "[Main]\r\nChangesListCapacity=1\r\n[Change1]\r\n" + change + "\r\n");
        EXPECT_FALSE(Apply()) << change.constData();
        EXPECT_EQ(ReadAll(outside.file("victim.txt")), "keep me") << change.constData();
        EXPECT_EQ(ReadAll(Program("e.new")), "new e") << change.constData();
        EXPECT_TRUE(ListLines(List()).contains("ChangesListCapacity=1")) << change.constData();
    }
}

TEST_F(FilelistupdaterTest, ListIsTakenFromTheProgramFolderOnly)
{
    Write(Program("f.dat"), "f");
    const QByteArray text = "[Main]\r\nChangesListCapacity=1\r\n[Change1]\r\nDestFile=f.dat\r\n";
    Write(outside.file("complupdate.upd"), text);
    // The current folder belongs to the whole process, so it is put back right after the calls and
    // before the results are checked.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(outside.path()));
    const bool applied = Apply();
    // The full path of a list lying elsewhere is refused too, even though the f.dat it names
    // exists in the program folder.
    const bool outsideList =
        ApplyPendingFileChanges(outside.file("complupdate.upd"), program.path(), ops);
    QDir::setCurrent(previous);
    EXPECT_FALSE(applied) << "no list in the program folder";
    EXPECT_FALSE(outsideList);
    EXPECT_EQ(ReadAll(Program("f.dat")), "f");
    EXPECT_TRUE(QFile::exists(outside.file("complupdate.upd")));

    // Relative names inside the list are taken in the program folder, whatever the current one.
    Write(List(), text);
    // A file of the same name in the current folder: it would be deleted if the list's names were
    // resolved there.
    Write(outside.file("f.dat"), "outside f");
    ASSERT_TRUE(QDir::setCurrent(outside.path()));
    const bool applied2 = Apply();
    QDir::setCurrent(previous);
    EXPECT_TRUE(applied2);
    EXPECT_FALSE(QFile::exists(Program("f.dat")));
    EXPECT_EQ(ReadAll(outside.file("f.dat")), "outside f");
}

// A list that exists but cannot be read ends the start with its reason; it stays as it was and
// none of the files it names is touched.
TEST_F(FilelistupdaterTest, UnreadableListRaisesItsReasonAndStaysAsItWas)
{
    Write(Program("g.dat"), "g");
    // In the second case the bytes after the first DestFile= are not valid UTF-8, while Change2 is
    // readable and names an existing file. That file must survive: the list is refused as a whole,
    // not section by section.
    const struct {
        const char* what;
        QByteArray bytes;   // empty: a folder of the list's name
        const ResourceString& reason;
    } cases[] = {
        {"a folder", {}, _strReasonListIsAFolder},
        {"not UTF-8", "[Main]\r\nChangesListCapacity=1\r\n[Change1]\r\nDestFile=\xc7\xe0\xec\xb3\xed\xe0.dat\r\n"
                      "[Change2]\r\nDestFile=g.dat\r\n",
         _strReasonListNotUtf8},
    };
    for (const auto& c : cases) {
        if (c.bytes.isEmpty())
            ASSERT_TRUE(QDir(program.path()).mkdir("complupdate.upd"));
        else
            Write(List(), c.bytes);
        // Stays empty if nothing is thrown, so the comparison below also fails when the error is
        // missing.
        QString message;
        try {
            Apply();
        } catch (const Exception& e) {
            message = e.Message();
        }
        EXPECT_EQ(message.toStdString(),
                  _strPendingListNotRead.toString().arg(QDir::toNativeSeparators(List()), c.reason).toStdString())
            << c.what;
        EXPECT_EQ(ReadAll(Program("g.dat")), "g") << c.what;
        if (c.bytes.isEmpty()) {
            // The folder is removed after the check because the next case writes a file under the
            // same name.
            EXPECT_TRUE(QFileInfo(List()).isDir());
            QDir(program.path()).rmdir("complupdate.upd");
        } else {
            EXPECT_EQ(ReadAll(List()), c.bytes) << c.what;
        }
        EXPECT_TRUE(QDir(backups.path()).isEmpty()) << c.what;
    }
}

}
