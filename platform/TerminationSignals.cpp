/*
 * Carries termination signals from the handler to Qt's event loop through a non-blocking pipe. The
 * constructor opens the pipe and its notifier, Install sets the handlers, and readSignal turns the
 * first byte received into the requested signal. The pipe must exist before a handler can run.
 */
#include "platform/TerminationSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

int pipeEnds[2] = {-1, -1};

// Async-signal-safe: one byte per signal, dropped when the pipe is full (one is enough).
void onSignal(int signal)
{
    // The write may change errno under the code that the signal interrupted, so it is put back.
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &number, 1);
    errno = saved;
}

void installFor(int signal)
{
    struct sigaction current {};
    // Leaves the handler alone when it is already in place, which makes repeated installation
    // harmless.
    if (::sigaction(signal, nullptr, &current) == 0 && !(current.sa_flags & SA_SIGINFO)
        && current.sa_handler == &onSignal)
        return;
    struct sigaction action {};
    action.sa_handler = &onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}

}

TerminationSignals& TerminationSignals::Instance()
{
    static TerminationSignals* instance = new TerminationSignals;
    return *instance;
}

TerminationSignals::TerminationSignals()
{
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);
}

void TerminationSignals::Install()
{
    if (!notifier_)
        return;   // without the pipe the signals keep their present handling
    installFor(SIGTERM);
    installFor(SIGINT);
}

void TerminationSignals::readSignal()
{
    unsigned char numbers[16];
    ssize_t n = 0;
    int first = 0;
    // Empties the pipe, since leftover bytes would activate the notifier again.
    while ((n = ::read(pipeEnds[0], numbers, sizeof numbers)) > 0)
        if (!first)
            first = numbers[0];
    if (!first || signal_ != 0)
        return;
    signal_ = first;
    emit requested(first);
}

}
