/*
 * Writes each paste to its pipe without blocking. add writes at once and keeps only an unfinished
 * paste. A poll loop waits on the pipes from addWaits until nextDeadline, then serve writes more
 * and drops each paste that is done, failed or past its deadline. Every pipe taken is closed once,
 * when its paste is dropped or in the destructor.
 */
#include "pastes.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

Pastes::Pastes(std::chrono::milliseconds timeLimit)
    : m_timeLimit(timeLimit)
{
}

Pastes::~Pastes()
{
    for (const Paste &paste : m_pastes)
        ::close(paste.fd);
}

void Pastes::add(int fd, std::string bytes)
{
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    Paste paste{fd, std::move(bytes), 0, Clock::now() + m_timeLimit};
    if (write(paste))
        m_pastes.push_back(std::move(paste));
    else
        ::close(fd);
}

void Pastes::addWaits(std::vector<pollfd> &waits) const
{
    for (const Paste &paste : m_pastes)
        waits.push_back({paste.fd, POLLOUT, 0});
}

void Pastes::serve()
{
    const Clock::time_point now = Clock::now();
    const auto finished = [now](Paste &paste) {
        if (write(paste) && now < paste.deadline)
            return false;
        ::close(paste.fd);
        return true;
    };
    m_pastes.erase(std::remove_if(m_pastes.begin(), m_pastes.end(), finished), m_pastes.end());
}

Pastes::Clock::time_point Pastes::nextDeadline() const
{
    Clock::time_point next = Clock::time_point::max();
    for (const Paste &paste : m_pastes)
        next = std::min(next, paste.deadline);
    return next;
}

bool Pastes::write(Paste &paste)
{
    // EINTR retries the write, and EAGAIN means the pipe is full, so the paste waits for POLLOUT;
    // a zero or any other error ends the paste as failed.
    while (paste.written < paste.bytes.size()) {
        const ssize_t n = ::write(paste.fd, paste.bytes.data() + paste.written, paste.bytes.size() - paste.written);
        if (n > 0)
            paste.written += size_t(n);
        else if (n < 0 && errno == EINTR)
            continue;
        else
            return n < 0 && errno == EAGAIN;
    }
    return false;
}
