#pragma once
// A bench's main: the application its windows (or its engine alone) need, the bench's own run,
// and a failure printed on the error stream, which ends the bench with 1; for a bench of windows,
// its schema database started inside it.
#include "BenchStart.h"
#include "platform/SysUtils.h"

#include <QApplication>
#include <QByteArray>

#include <cstdio>
#include <exception>
#include <functional>

// The count of records the bench's first argument asks for, or count without one.
inline int BenchCount(int argc, char** argv, int count)
{
    const int asked = argc > 1 ? QByteArray(argv[1]).toInt() : 0;
    return asked > 0 ? asked : count;
}

// Offscreen: the bench paints nothing on a display unless QT_QPA_PLATFORM names one.
enum class BenchDisplay { Given, Offscreen };

template <class App = QApplication>
int RunBench(int argc, char** argv, const std::function<int()>& run, BenchDisplay display = BenchDisplay::Given)
{
    if (display == BenchDisplay::Offscreen && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    try {
        return run();
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", e.Message().toUtf8().constData());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    return 1;
}

// The main of a bench of windows (see RunBench): its schema database started inside, then run on
// it.
template <class App = QApplication>
int RunSchemaBench(int argc, char** argv, const char* databaseFile, const std::function<int(SchemaBenchRun&)>& run,
                   BenchDisplay display = BenchDisplay::Given)
{
    return RunBench<App>(
        argc, argv,
        [&] {
            SchemaBenchRun started(databaseFile);
            return run(started);
        },
        display);
}
