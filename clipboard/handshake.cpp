#include "handshake.h"

#include <string>

#include <fcntl.h>
#include <unistd.h>

void Handshake::owned()
{
    answer("ok");
}

int Handshake::failed(std::string_view why)
{
    answer(why);
    return 1;
}

void Handshake::answer(std::string_view line)
{
    if (m_answered)
        return;
    m_answered = true;
    const std::string text = std::string(line) + '\n';
    // The starter may be gone: a write to its pipe must not end this program.
    ssize_t written = ::write(STDOUT_FILENO, text.data(), text.size());
    (void)written;
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0) {
        ::dup2(null, STDOUT_FILENO);
        ::close(null);
    }
}
