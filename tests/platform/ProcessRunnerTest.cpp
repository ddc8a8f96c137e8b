/*
 * Starts small shell scripts through RunProcess and checks the outcome, exit code and error text
 * that come back. Effects that the result can't show are read from files which a script leaves in
 * a temporary work folder. A finish with any exit code is kept apart from a time-out, a crash and
 * a failed start. The splitting of a command line is checked on its own, without starting
 * anything.
 */
#include <gtest/gtest.h>

#include "platform/ProcessRunner.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QFileInfo>

using platform::ProcessOptions;
using platform::ProcessRun;
using platform::RunProcess;

namespace {
const QString Shell = QStringLiteral("/bin/sh");

// A missing file gives an empty list, so a script that wrote nothing fails the comparison. Empty
// lines are dropped, which removes the one after the last line break.
QStringList ReadLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}
}

TEST(ProcessRunner, ExitCodeOfTheProgramIsReported)
{
    for (int code : {0, 1, 7, 255}) {
        const ProcessRun run = RunProcess(Shell, {QStringLiteral("-c"), QStringLiteral("exit %1").arg(code)});
        EXPECT_EQ(run.outcome, ProcessRun::Outcome::Finished) << code;
        EXPECT_TRUE(run.finished());
        EXPECT_EQ(run.exitCode, code);
    }
}

TEST(ProcessRunner, ArgumentsReachTheProgramUntouchedInItsWorkFolder)
{
    testsupport::TempFolder folder;
    // If a shell ever read these again, two of them would create the file "injected" in the work
    // folder.
    const QStringList arguments = {QStringLiteral("file name.bmp"), QStringLiteral("$(touch injected)"),
                                   QStringLiteral("a;touch injected"), QStringLiteral("\"quoted\""),
                                   QStringLiteral("Документ")};
    // The script writes its working folder and each argument on a line of its own.
    QStringList call = {QStringLiteral("-c"), QStringLiteral("pwd > out; for a in \"$@\"; do printf '%s\\n' \"$a\" >> out; done"),
                        QStringLiteral("sh")};
    // After -c and the script, the shell takes "sh" as $0, so "$@" holds exactly the arguments
    // added here.
    call += arguments;
    ProcessOptions options;
    options.workFolder = folder.path();
    const ProcessRun run = RunProcess(Shell, call, options);
    ASSERT_TRUE(run.finished());
    // The canonical path is compared because the temporary folder may be reached through a
    // symbolic link, which pwd can resolve.
    EXPECT_EQ(ReadLines(folder.file(QStringLiteral("out"))), QStringList{QFileInfo(folder.path()).canonicalFilePath()} + arguments);
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("injected"))));
}

TEST(ProcessRunner, WaitThatRunsOutStopsTheProgram)
{
    testsupport::TempFolder folder;
    ProcessOptions options;
    options.timeoutMs = 200;
    options.workFolder = folder.path();
    // Were it left running, the program would leave its mark after the wait.
    const ProcessRun run = RunProcess(Shell, {QStringLiteral("-c"), QStringLiteral("sleep 1; touch late")}, options);
    EXPECT_EQ(run.outcome, ProcessRun::Outcome::TimedOut);
    EXPECT_FALSE(run.finished());
    // The first script would touch its file one second after its start. It is stopped at about 0.2
    // s, and 1.5 s more goes well past that moment.
    const ProcessRun after = RunProcess(Shell, {QStringLiteral("-c"), QStringLiteral("sleep 1.5")});
    ASSERT_TRUE(after.finished());
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("late"))));
}

TEST(ProcessRunner, IdleCallbackRunsWhileTheProgramRuns)
{
    int calls = 0;
    ProcessOptions options;
    options.idleIntervalMs = 20;
    options.idle = [&calls] { ++calls; };
    const ProcessRun run = RunProcess(Shell, {QStringLiteral("-c"), QStringLiteral("sleep 0.5")}, options);
    EXPECT_TRUE(run.finished());
    // Half a second at 20 ms leaves room for about 25 calls, but only one is demanded, so a loaded
    // machine doesn't fail the test.
    EXPECT_GT(calls, 0);
}

TEST(ProcessRunner, MissingProgramAndCrashAreNotAFinish)
{
    const ProcessRun missing = RunProcess(QStringLiteral("/nonexistent/codec"), {});
    EXPECT_EQ(missing.outcome, ProcessRun::Outcome::FailedToStart);
    EXPECT_FALSE(missing.errorText.isEmpty());
    EXPECT_EQ(RunProcess(QString(), {}).outcome, ProcessRun::Outcome::FailedToStart);

    // $$ is the shell's own process number. Signal 9 can't be caught, so the process ends by a
    // signal and has no exit code to report.
    const ProcessRun crashed = RunProcess(Shell, {QStringLiteral("-c"), QStringLiteral("kill -9 $$")});
    EXPECT_EQ(crashed.outcome, ProcessRun::Outcome::Crashed);
}

TEST(ProcessRunner, CommandLineSplitsOnBlanksAndQuotesOnly)
{
    EXPECT_EQ(platform::SplitCommandLine(QStringLiteral("codec \"in file.bmp\" out.jpg")),
              (QStringList{QStringLiteral("codec"), QStringLiteral("in file.bmp"), QStringLiteral("out.jpg")}));
    // Characters special to a shell stay ordinary text, since no shell reads the line.
    EXPECT_EQ(platform::SplitCommandLine(QStringLiteral("codec a;b $(x) >y")),
              (QStringList{QStringLiteral("codec"), QStringLiteral("a;b"), QStringLiteral("$(x)"), QStringLiteral(">y")}));
    EXPECT_TRUE(platform::SplitCommandLine(QStringLiteral("   ")).isEmpty());
}
