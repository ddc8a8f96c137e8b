#pragma once
// SIGTERM and SIGINT as a request to end the program, answered in the main thread. The signal
// handler only writes the signal's number into a pipe; a socket notifier of the main thread
// reads it and emits `requested`, so the program ends through its own code, never inside the
// handler.
//
// The embedded Firebird engine installs handlers of its own for both signals at its first
// attachment (they drop every attachment and leave the program running without its database),
// so the program's handlers are installed after that, and installing them again replaces the
// engine's whenever it has put them back.
#include <QObject>

class QSocketNotifier;

namespace platform {

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    // The one instance of the process; lives in the main thread.
    static TerminationSignals& Instance();

    // Puts the handlers in place of whatever handles SIGTERM and SIGINT now. Call from the main
    // thread; again after something else took the signals over.
    void Install();
    // True once a signal has come (the first is kept).
    bool Requested() const { return signal_ != 0; }
    int Signal() const { return signal_; }

signals:
    // Emitted once, for the first signal that came.
    void requested(int signal);

private:
    TerminationSignals();
    void readSignal();

    QSocketNotifier* notifier_ = nullptr;
    int signal_ = 0;
};

}
