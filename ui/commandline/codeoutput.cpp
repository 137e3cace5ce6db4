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

} // namespace

void guard()
{
    if (::fcntl(STDOUT_FILENO, F_GETFD) != -1 || errno != EBADF)
        return;
    closedAtStart = true;
    const int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0 && null != STDOUT_FILENO) {
        ::dup2(null, STDOUT_FILENO);
        ::close(null);
    }
}

QString write(const QString &line)
{
    if (closedAtStart)
        return QCoreApplication::translate("CodeOutput", "Cannot write the code: standard output is closed.");
    const QByteArray bytes = line.toLocal8Bit() + '\n';
    errno = 0;
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size())
        && std::fflush(stdout) == 0)
        return QString();
    const int error = errno;
    std::clearerr(stdout);
    return QCoreApplication::translate("CodeOutput", "Cannot write the code to standard output: %1.")
        .arg(QString::fromLocal8Bit(std::strerror(error ? error : EIO)));
}

} // namespace CodeOutput
