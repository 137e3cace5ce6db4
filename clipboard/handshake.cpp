/*
 * Sends the starter a single answer line. answer() writes only once and then points standard
 * output at /dev/null. owned() and failed() go through it, while lost() falls back to standard
 * error once an answer has already been given.
 */
#include "handshake.h"

#include "handoff.h"

#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Whoever reads may be gone: a failed write must not end this program.
void writeLine(int fd, std::string_view line)
{
    const std::string text = std::string(line) + '\n';
    // The result is ignored; with SIGPIPE ignored in main, a gone reader makes the write fail
    // instead of ending the program.
    [[maybe_unused]] const ssize_t written = ::write(fd, text.data(), text.size());
}

} // namespace

void Handshake::owned()
{
    answer(HandOff::HeldLine);
}

int Handshake::failed(std::string_view why)
{
    answer(why);
    return 1;
}

int Handshake::lost(std::string_view why)
{
    if (m_answered)
        writeLine(STDERR_FILENO, "tintbox-clipboard: " + std::string(why));
    else
        answer(why);
    return 1;
}

void Handshake::answer(std::string_view line)
{
    if (m_answered)
        return;
    m_answered = true;
    writeLine(STDOUT_FILENO, line);
    // Replacing standard output closes this program's write end of the answer pipe, so the
    // starter's reader sees end-of-file.
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0) {
        ::dup2(null, STDOUT_FILENO);
        ::close(null);
    }
}
