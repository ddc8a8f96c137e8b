// The wait for an outside program to let go of a file original: a process of the user that holds
// the file open keeps it; an office lock file beside it keeps it only while a live process still
// holds the file or its lock file, or was started on the file; a lock file that an editor left
// behind when it died holds nothing, and the wait ends.
#include "originals/store/Originalfilewait.h"
#include "support/TempFolder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

class FileWait : public ::testing::Test {
protected:
    void SetUp() override
    {
        file_ = folder_.file(QStringLiteral("Doc0a1b2c3d.odt"));
        lock_ = folder_.file(QStringLiteral(".~lock.Doc0a1b2c3d.odt#"));
        write(file_);
    }

    static void write(const QString& name)
    {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("content");
    }

    // A shell, with no child of its own, that stays alive with the given arguments until its
    // input ends; with `held` set it opens that file first. It has said so before the test goes on.
    using Program = std::unique_ptr<QProcess, void (*)(QProcess*)>;
    static Program start(const QStringList& arguments, const QString& held = QString(), const QString& folder = QString())
    {
        Program process(new QProcess, [](QProcess* p) {
            p->closeWriteChannel();
            p->waitForFinished(5000);
            delete p;
        });
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HELD"), held);
        process->setProcessEnvironment(env);
        if (!folder.isEmpty())
            process->setWorkingDirectory(folder);
        const QString script = held.isEmpty() ? QStringLiteral("echo ready; read line")
                                              : QStringLiteral("exec 3<\"$HELD\"; echo ready; read line");
        process->start(QStringLiteral("/bin/sh"), QStringList{QStringLiteral("-c"), script, QStringLiteral("editor")}
                                                      + arguments);
        EXPECT_TRUE(process->waitForReadyRead(5000)) << process->errorString().toStdString();
        return process;
    }

    testsupport::TempFolder folder_;
    QString file_;
    QString lock_;
};

TEST_F(FileWait, TheLockFileHoldsTheFileOnlyWhileALiveProcessStandsBehindIt)
{
    enum Holder { Nobody, StartedOnTheFile, StartedOnItsNameInItsFolder, KeepsTheLockOpen, KeepsTheFileOpen };
    struct Case {
        const char* what;
        bool lock;
        Holder holder;
        bool held;
    };
    const Case cases[] = {
        {"nothing at all", false, Nobody, false},
        {"a lock file left behind by an editor that died", true, Nobody, false},
        {"a lock file and the program started on the file", true, StartedOnTheFile, true},
        {"a lock file and the program started on the file's name in its folder", true, StartedOnItsNameInItsFolder,
         true},
        {"a lock file that a program keeps open", true, KeepsTheLockOpen, true},
        {"a program that keeps the file open, without a lock file", false, KeepsTheFileOpen, true},
        {"a program started on the file that has closed it and left no lock file", false, StartedOnTheFile, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(lock_);
        if (c.lock)
            write(lock_);
        Program holder(nullptr, [](QProcess*) {});
        switch (c.holder) {
        case Nobody: break;
        case StartedOnTheFile: holder = start({file_}); break;
        case StartedOnItsNameInItsFolder: holder = start({QFileInfo(file_).fileName()}, {}, folder_.path()); break;
        case KeepsTheLockOpen: holder = start({}, lock_); break;
        case KeepsTheFileOpen: holder = start({}, file_); break;
        }
        EXPECT_EQ(IsFileHeldOpen(file_), c.held);
    }
}

// The editor dies without removing its lock file: the wait goes on while it lives and ends once
// it is gone, with the file and the lock file still there.
TEST_F(FileWait, TheWaitEndsWhenTheEditorDiesLeavingItsLockFile)
{
    write(lock_);
    Program editor = start({file_});
    QTimer::singleShot(600, editor.get(), [&] { editor->kill(); });
    // Should the wait outlive the editor, the file goes away and ends it.
    bool outlived = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        outlived = true;
        QFile::remove(lock_);
        QFile::remove(file_);
    });
    guard.start(5000);
    QElapsedTimer waited;
    waited.start();
    WaitForFileRelease(file_);
    EXPECT_GE(waited.elapsed(), 600);
    EXPECT_FALSE(outlived) << "the wait outlived the editor";
    EXPECT_TRUE(QFileInfo::exists(lock_));
}

} // namespace
