/*
 * Turns SIGINT, SIGTERM and SIGHUP into the received signal in the event loop. The constructor
 * makes a non-blocking, close-on-exec pipe, watches its read end with a QSocketNotifier and
 * installs onSignal, which writes the signal number as one byte. readPipe then drains the pipe.
 * The pipe ends are shared by the whole file, and the destructor puts back the default handling
 * before it closes them.
 */
#include "stopsignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace {

const int Handled[] = {SIGINT, SIGTERM, SIGHUP};
// The handler may only write: the number goes through a pipe to the event loop.
int pipeEnds[2] = {-1, -1};

extern "C" void onSignal(int signalNumber)
{
    // errno is kept and restored, because the write may change it under the code the signal
    // interrupted.
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &number, 1);
    errno = saved;
}

} // namespace

StopSignals::StopSignals(QObject *parent)
    : QObject(parent)
{
    // If the pipe cannot be made, no handler is installed and m_notifier stays null, so the
    // destructor does nothing.
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &StopSignals::readPipe);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : Handled)
        ::sigaction(number, &action, nullptr);
}

StopSignals::~StopSignals()
{
    if (!m_notifier)
        return;
    for (const int number : Handled)
        std::signal(number, SIG_DFL);
    delete m_notifier;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void StopSignals::endAsIfUncaught(int signalNumber)
{
    std::signal(signalNumber, SIG_DFL);
    ::raise(signalNumber);
    // Reached only if raise returns. 128 plus the signal number is the shell's convention, so
    // SIGINT (2) gives 130.
    std::_Exit(128 + signalNumber);
}

void StopSignals::readPipe()
{
    unsigned char number = 0;
    // The loop runs until the non-blocking read finds the pipe empty. Several signals that arrive
    // before one wake-up are each emitted.
    while (::read(pipeEnds[0], &number, 1) == 1)
        emit received(number);
}
