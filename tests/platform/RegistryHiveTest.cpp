// The hive files between processes: when changes reach the file, a change of the file by
// another process, a writer killed in the middle of a save, and two processes writing at once.
#include "platform/Registry.h"
#include "platform/RegistryHive.h"

#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class RegistryHiveTest : public ::testing::Test {
protected:
    // Gives an empty array when the file cannot be opened, so the checks with contains() then
    // simply find nothing.
    QByteArray userFile() const
    {
        QFile f(hives.userFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Runs the body in a child process and answers its exit status (-signal when killed).
    static int inChild(const std::function<int()>& body)
    {
        // The child starts with a copy of this process's memory, trees included. Whatever it sets
        // there, such as a hook, never reaches the parent.
        const pid_t pid = ::fork();
        if (pid == 0) {
            // 99 stays when the body throws, and none of the bodies returns it. Leaving through
            // _exit skips the fixture's destructor, so the child does not clean up hives the
            // parent still uses.
            int code = 99;
            try {
                code = body();
            } catch (...) {
            }
            ::_exit(code);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        // An exit status is never negative, so the sign tells a kill from a normal end: SIGKILL
        // gives -9.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    testsupport::TempRegistry hives;
};

TEST_F(RegistryHiveTest, UserChangesReachTheFileWhenTheKeyIsClosed)
{
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("Software\\Lazy", true));
    reg.WriteInteger("Late", 1);
    // The user hive is written lazily unless told otherwise, so the change is still in memory
    // while the key is open.
    EXPECT_FALSE(userFile().contains("\"Late\""));
    reg.CloseKey();
    EXPECT_TRUE(userFile().contains("\"Late\"=dword:00000001"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(hives.userFile()).constData(), &st), 0);
    // The mask leaves the permission bits alone; the user's hive is for its owner only.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    reg.SetLazyWrite(false);
    ASSERT_TRUE(reg.OpenKey("Software\\Lazy", false));
    // No CloseKey follows before the file is checked: with lazy writing off, the write itself must
    // have saved.
    reg.WriteInteger("AtOnce", 2);
    EXPECT_TRUE(userFile().contains("\"AtOnce\"=dword:00000002"));
}

TEST_F(RegistryHiveTest, TheMachineHiveAndItsLockStayWritableByTheGroup)
{
    // A mask of 022 takes group write away from newly created files, 0664 becoming 0644. The
    // expected mode therefore holds only if it is set regardless of the mask.
    const mode_t mask = ::umask(022);
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey("Software\\Shared", true));
    reg.WriteInteger("Value", 1);
    reg.CloseKey();
    ::umask(mask);
    for (const QString& file : {hives.machineFile(), hives.machineFile() + ".lock"}) {
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0) << file.toStdString();
        EXPECT_EQ(st.st_mode & 0777, 0664u) << file.toStdString();
    }
}

TEST_F(RegistryHiveTest, ChangeOfTheFileByAnotherProcessIsSeen)
{
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("Software\\Seen", true));
    reg.WriteInteger("Mine", 1);
    reg.CloseKey();
    // The child never calls CloseKey, so its change has to be saved by the destructor when the
    // body returns; _exit comes right after.
    ASSERT_EQ(inChild([] {
                  TRegistry other;
                  if (!other.OpenKey("Software\\Seen", false))
                      return 1;
                  other.WriteString("Theirs", "x");
                  return 0;
              }),
              0);
    // The trees are not forgotten here on purpose: the registry itself must notice that the file
    // changed and read it again.
    ASSERT_TRUE(reg.OpenKey("Software\\Seen", false));
    EXPECT_EQ(reg.ReadString("Theirs"), "x");
    EXPECT_EQ(reg.ReadInteger("Mine"), 1);
}

TEST_F(RegistryHiveTest, WriterKilledBeforeTheRenameLeavesTheOldFileWhole)
{
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("Software\\Crash", true));
    reg.WriteString("Old", "kept");
    reg.CloseKey();
    const QByteArray before = userFile();

    const int status = inChild([] {
        // Kills the child inside its save, at the point before the new file takes the old one's
        // place. The hook is set in the child's memory alone, so the parent can save normally
        // later.
        rz::registry::Hive::setBeforeRenameHook([] { ::raise(SIGKILL); });
        TRegistry doomed;
        // Makes WriteString save at once, so the kill comes inside that call and the return below
        // is not reached.
        doomed.SetLazyWrite(false);
        doomed.OpenKey("Software\\Crash", false);
        doomed.WriteString("New", QString(5000, QLatin1Char('z')));
        return 0;
    });
    ASSERT_EQ(status, -SIGKILL);
    EXPECT_EQ(userFile(), before);
    // The unfinished temporary file stays behind, which proves that the child did get as far as
    // writing.
    EXPECT_FALSE(QDir(hives.folder()).entryList({"user.reg.tmp-*"}, QDir::Files).isEmpty());

    testsupport::TempRegistry::forgetTrees();
    ASSERT_TRUE(reg.OpenKey("Software\\Crash", false));
    EXPECT_EQ(reg.ReadString("Old"), "kept");
    EXPECT_FALSE(reg.ValueExists("New"));
    // The hive goes on working; the dead writer's lock went with it.
    reg.WriteString("After", "ok");
    reg.CloseKey();
    EXPECT_TRUE(userFile().contains("\"After\"=\"ok\""));
    // The next successful save also clears away the temporary file of the dead writer.
    EXPECT_TRUE(QDir(hives.folder()).entryList({"user.reg.tmp-*"}, QDir::Files).isEmpty());
}

TEST_F(RegistryHiveTest, TwoProcessesWritingOneHiveLoseNothing)
{
    const int rounds = 40;
    // Builds the body of one child. The prefix is captured by value because the inner lambda
    // outlives the call that made it.
    auto writer = [rounds](const QString& prefix) {
        return [rounds, prefix] {
            for (int i = 0; i < rounds; ++i) {
                // A new object each round makes the child open, change and save the hive forty
                // times, so the saves of the two processes interleave.
                TRegistry reg;
                if (!reg.OpenKey("Software\\Race", true))
                    return 1;
                reg.WriteInteger(prefix + QString::number(i), i);
                reg.CloseKey();
            }
            return 0;
        };
    };
    const pid_t a = ::fork();
    if (a == 0)
        ::_exit(writer("A")());
    const pid_t b = ::fork();
    if (b == 0)
        ::_exit(writer("B")());
    int statusA = 0, statusB = 0;
    ::waitpid(a, &statusA, 0);
    ::waitpid(b, &statusB, 0);
    ASSERT_TRUE(WIFEXITED(statusA) && WEXITSTATUS(statusA) == 0);
    ASSERT_TRUE(WIFEXITED(statusB) && WEXITSTATUS(statusB) == 0);

    // The parent must see what the children left in the file, not a tree of its own.
    testsupport::TempRegistry::forgetTrees();
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("Software\\Race", false));
    QStringList names;
    reg.GetValueNames(names);
    // If one process saved over a state it had not reread, names of the other would be missing
    // from the 80.
    EXPECT_EQ(names.size(), 2 * rounds);
    for (int i = 0; i < rounds; ++i) {
        EXPECT_EQ(reg.ReadInteger("A" + QString::number(i)), i);
        EXPECT_EQ(reg.ReadInteger("B" + QString::number(i)), i);
    }
}

}
