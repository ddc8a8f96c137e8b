#pragma once
// Starts an outside program and waits for it, for the converters and editors the system hands
// files to. The program and its arguments go to the system as they are: no shell sees them,
// so a file name with blanks, quotes or ";" stays one argument and runs nothing else.
#include <QString>
#include <QStringList>

#include <functional>

namespace platform {

struct ProcessRun {
    enum class Outcome {
        Finished,      // the program ended by itself; `exitCode` is its exit code
        Crashed,       // the program was ended by a signal
        TimedOut,      // the wait ran out; the program has been stopped
        FailedToStart, // no such program, or it may not be run
        Stopped,       // the caller asked to stop it; the program has been ended
    };
    Outcome outcome = Outcome::FailedToStart;
    int exitCode = -1;
    QString errorText;   // the system's reason when the program did not start or crashed

    bool finished() const { return outcome == Outcome::Finished; }
};

struct ProcessOptions {
    QString workFolder;          // empty: the current folder
    int timeoutMs = -1;          // -1: wait however long it takes
    // Called between waits of `idleIntervalMs` while the program runs, so the caller can
    // repaint its windows; the program's input and output are not touched.
    std::function<void()> idle;
    int idleIntervalMs = 250;
    // Asked after each idle call; true ends the program and the wait.
    std::function<bool()> stopRequested;
};

// Runs `program` with `arguments` and waits until it ends or the wait runs out.
ProcessRun RunProcess(const QString& program, const QStringList& arguments,
                      const ProcessOptions& options = {});

// Splits a command line into the program and its arguments: blanks separate, double quotes
// group (three double quotes stand for one literal quote). Nothing else in the text is
// special: no variables, redirections or command separators. Empty for a blank text.
QStringList SplitCommandLine(const QString& commandLine);

}
