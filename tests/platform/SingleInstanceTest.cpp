/*
 * Checks across real processes that one holder at a time owns an instance name, and that a later
 * start wakes the holder and ends. The test process plays one side and a probe program, run
 * through QProcess, plays the other. The probe reports by printed lines and its exit status, and
 * activation reaches the test process as a signal. Waiting for the probe's first line before going
 * on fixes which side got the name first.
 */
#include <gtest/gtest.h>

#include "platform/SingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QUuid>

namespace {

// Every test uses a name of its own, so a client running on the machine is never involved.
QString FreshName()
{
    // The Id128 form is 32 hex digits without braces or dashes, so the name can be part of a file
    // name.
    return QStringLiteral("RzTestInstance-") + QUuid::createUuid().toString(QUuid::Id128);
}

class ProbeProcess {
public:
    explicit ProbeProcess(const QString& name)
    {
        process_.setProgram(QStringLiteral(RZ_SINGLE_INSTANCE_PROBE));
        process_.setArguments({name});
        process_.start();
    }
    // Ends a probe that still runs when a test stops early; destroying a QProcess with a live
    // child is to be avoided, so the end is waited for.
    ~ProbeProcess()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }
    // Waits for the next line the probe prints.
    QString readLine()
    {
        // A line may arrive in pieces, so it waits until a whole one is there. After 20 seconds
        // without output the result is a null string, which matches no expected line.
        while (!process_.canReadLine())
            if (!process_.waitForReadyRead(20000))
                return {};
        return QString::fromLatin1(process_.readLine()).trimmed();
    }
    int exitCode()
    {
        process_.waitForFinished(20000);
        // -1 stands for a crash or kill, which would otherwise leave an exit code that means
        // nothing.
        return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
    }
    void crash()
    {
        process_.kill();
        process_.waitForFinished();
    }
    QProcess& process() { return process_; }

private:
    QProcess process_;
};

}

TEST(SingleInstance, LaterStartInAnotherProcessActivatesThisOneAndEnds)
{
    const QString name = FreshName();
    platform::SingleInstance first(name);
    ASSERT_TRUE(first.acquire());
    // The spy has to listen before the probe starts, or the signal could be missed. Its wait()
    // runs the event loop in which the request arrives.
    QSignalSpy activated(&first, &platform::SingleInstance::activationRequested);

    ProbeProcess second(name);
    ASSERT_TRUE(activated.wait(20000));
    EXPECT_EQ(second.exitCode(), 3);
    EXPECT_EQ(activated.count(), 1);
}

TEST(SingleInstance, RunningInstanceInAnotherProcessIsAskedToActivate)
{
    const QString name = FreshName();
    ProbeProcess first(name);
    ASSERT_EQ(first.readLine(), QStringLiteral("first"));

    platform::SingleInstance second(name);
    EXPECT_FALSE(second.acquire());
    EXPECT_FALSE(second.isPrimary());
    EXPECT_EQ(first.readLine(), QStringLiteral("activated"));
    EXPECT_EQ(first.exitCode(), 0);
}

TEST(SingleInstance, LockAndSocketOfACrashedInstanceDoNotBlockTheNextStart)
{
    const QString name = FreshName();
    {
        ProbeProcess crashed(name);
        ASSERT_EQ(crashed.readLine(), QStringLiteral("first"));
        // A kill runs no destructor in the probe, so its lock file and socket are left behind.
        crashed.crash();
    }
    // What the crash left behind.
    ASSERT_TRUE(QFileInfo::exists(platform::SingleInstance::lockFilePath(name)));
    ASSERT_TRUE(QFileInfo::exists(QDir::tempPath() + u'/' + platform::SingleInstance::serverName(name)));

    platform::SingleInstance next(name);
    ASSERT_TRUE(next.acquire());
    QSignalSpy activated(&next, &platform::SingleInstance::activationRequested);
    ProbeProcess later(name);
    ASSERT_TRUE(activated.wait(20000));
    EXPECT_EQ(later.exitCode(), 3);
}

TEST(SingleInstance, NameIsFreedWhenTheInstanceEnds)
{
    const QString name = FreshName();
    {
        platform::SingleInstance first(name);
        ASSERT_TRUE(first.acquire());
        EXPECT_TRUE(first.acquire());   // asking again keeps it
    }
    // The block above destroyed the first holder, which has to release the name for this to
    // succeed.
    platform::SingleInstance next(name);
    EXPECT_TRUE(next.acquire());
}
