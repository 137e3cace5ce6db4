#include "regularfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RegularFile {

namespace {

// A kind of file, said in "it is %1, not a regular file".
QString kindOf(mode_t mode)
{
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("RegularFile", "a named pipe (FIFO)");
    if (S_ISCHR(mode))
        return QCoreApplication::translate("RegularFile", "a character device");
    if (S_ISBLK(mode))
        return QCoreApplication::translate("RegularFile", "a block device");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("RegularFile", "a socket");
    if (S_ISDIR(mode))
        return QCoreApplication::translate("RegularFile", "a folder");
    return QCoreApplication::translate("RegularFile", "something else");
}

// Said of the file of this name, whose status (links followed) is `status`.
QString notRegular(const QString &fileName, const struct stat &status)
{
    const QFileInfo info(fileName);
    if (info.isSymLink()) {
        //: %1 is where a link leads, %2 a kind of file such as "a folder".
        return QCoreApplication::translate("RegularFile", "it leads to \"%1\", %2, not a regular file")
            .arg(info.canonicalFilePath(), kindOf(status.st_mode));
    }
    //: %1 is a kind of file such as "a folder".
    return QCoreApplication::translate("RegularFile", "it is %1, not a regular file")
        .arg(kindOf(status.st_mode));
}

} // namespace

std::optional<QString> whyNotRegular(const QString &fileName)
{
    struct stat status {};
    if (::stat(QFile::encodeName(fileName).constData(), &status) != 0 || S_ISREG(status.st_mode))
        return std::nullopt;
    return notRegular(fileName, status);
}

std::optional<QString> read(const QString &fileName, qsizetype maxBytes, QByteArray &bytes)
{
    const QByteArray path = QFile::encodeName(fileName);
    struct stat status {};
    // Looked at before it is opened: opening a device may already act on it.
    if (::stat(path.constData(), &status) != 0)
        return qt_error_string(errno);
    if (!S_ISREG(status.st_mode))
        return notRegular(fileName, status);
    // Without blocking, and looked at again, for a file replaced in between.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return qt_error_string(errno);
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        const int error = errno;
        ::close(fd);
        return S_ISREG(status.st_mode) ? qt_error_string(error) : notRegular(fileName, status);
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return file.errorString();
    }
    bytes = file.read(maxBytes);
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    return std::nullopt;
}

} // namespace RegularFile
