/*
 * Keeps descriptors 0 to 2 occupied from the start and writes the picked code to standard output,
 * with a reason when that fails. guard runs once, early, and puts /dev/null on any closed standard
 * descriptor. It records a closed output in closedAtStart, which write checks before trying.
 */
#include "codeoutput.h"

#include <QCoreApplication>
#include <QString>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace CodeOutput {

namespace {

bool closedAtStart = false;

bool isClosed(int fd)
{
    // Only EBADF from F_GETFD counts as closed; any other result is treated as open.
    return ::fcntl(fd, F_GETFD) == -1 && errno == EBADF;
}

} // namespace

void guard()
{
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (!isClosed(fd))
            continue;
        if (fd == STDOUT_FILENO)
            closedAtStart = true;
        // The lowest free number: this one, as the lower ones are open.
        const int null = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        // If open fails, the number stays closed. If open returns another number, it is moved onto
        // fd and the extra copy closed.
        if (null >= 0 && null != fd) {
            ::dup2(null, fd);
            ::close(null);
        }
    }
}

QString write(const QString &line)
{
    if (closedAtStart)
        return QCoreApplication::translate("CodeOutput", "Cannot write the code: standard output is closed.");
    const QByteArray bytes = line.toLocal8Bit() + '\n';
    // Cleared so that a failure which sets no errno is reported as EIO.
    errno = 0;
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size())
        && std::fflush(stdout) == 0)
        return QString();
    const int error = errno;
    // Resets the stream's error flag so that a later write is tried afresh.
    std::clearerr(stdout);
    return QCoreApplication::translate("CodeOutput", "Cannot write the code to standard output: %1.")
        .arg(QString::fromLocal8Bit(std::strerror(error ? error : EIO)));
}

} // namespace CodeOutput
