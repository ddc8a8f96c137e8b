#pragma once
// Runs one (disabled) test of this test program again in a process of its own, on an offscreen
// screen of the given size and resolution, for what depends on the screen the program starts on.
// Without frames, its windows get none, as under a window manager that draws none (or has not
// drawn it yet).
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QString>

namespace testsupport {

struct TScreenProbe {
    bool Finished = false; // within a minute
    int ExitCode = -1;
    QString Output;        // what it wrote to its standard output; its errors pass through
};

inline TScreenProbe RunOnScreen(int width, int height, int dpi, const QString& test, bool frames = true)
{
    TempFolder folder;
    const QString config = folder.file(QStringLiteral("screen.json"));
    {
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(QStringLiteral(R"({"windowFrameMargins": %4,
                                      "screens": [{"name": "probe", "x": 0, "y": 0, "width": %1, "height": %2,
                                      "logicalDpi": %3, "logicalBaseDpi": 96, "dpr": 1}]})")
                       .arg(width)
                       .arg(height)
                       .arg(dpi)
                       .arg(frames ? QStringLiteral("true") : QStringLiteral("false"))
                       .toUtf8());
    }
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
    // The program lays itself out by the screen's resolution; Qt must not scale it as well.
    env.insert(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"), QStringLiteral("0"));
    probe.setProcessEnvironment(env);
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=") + test, QStringLiteral("--gtest_also_run_disabled_tests")});
    TScreenProbe run;
    run.Finished = probe.waitForFinished(60000);
    run.ExitCode = probe.exitCode();
    run.Output = QString::fromUtf8(probe.readAllStandardOutput());
    return run;
}

} // namespace testsupport
