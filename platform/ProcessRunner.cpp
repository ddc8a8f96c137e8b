#include "platform/ProcessRunner.h"

#include <QDeadlineTimer>
#include <QProcess>

#include <algorithm>

namespace platform {

ProcessRun RunProcess(const QString& program, const QStringList& arguments, const ProcessOptions& options)
{
    ProcessRun run;
    if (program.isEmpty()) {
        run.errorText = QStringLiteral("No program given");
        return run;
    }
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (!options.workFolder.isEmpty())
        process.setWorkingDirectory(options.workFolder);
    // The program's output is of no use here and must never fill a pipe and stall it.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QIODevice::NotOpen);
    if (!process.waitForStarted(-1)) {
        run.errorText = process.errorString();
        return run;
    }

    const QDeadlineTimer deadline(options.timeoutMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever)
                                                        : QDeadlineTimer(options.timeoutMs));
    const int step = options.idle ? std::max(1, options.idleIntervalMs) : -1;
    for (;;) {
        int wait = step;
        if (!deadline.isForever()) {
            const qint64 left = deadline.remainingTime();
            wait = step < 0 ? int(left) : int(std::min<qint64>(left, step));
        }
        if (process.waitForFinished(wait))
            break;
        if (process.state() == QProcess::NotRunning)
            break;
        if (deadline.hasExpired()) {
            process.kill();
            process.waitForFinished(-1);
            run.outcome = ProcessRun::Outcome::TimedOut;
            return run;
        }
        if (options.idle)
            options.idle();
        if (options.stopRequested && options.stopRequested()) {
            process.kill();
            process.waitForFinished(-1);
            run.outcome = ProcessRun::Outcome::Stopped;
            return run;
        }
    }
    if (process.exitStatus() == QProcess::CrashExit) {
        run.outcome = ProcessRun::Outcome::Crashed;
        run.errorText = process.errorString();
        return run;
    }
    run.outcome = ProcessRun::Outcome::Finished;
    run.exitCode = process.exitCode();
    return run;
}

QStringList SplitCommandLine(const QString& commandLine)
{
    return QProcess::splitCommand(commandLine);
}

}
