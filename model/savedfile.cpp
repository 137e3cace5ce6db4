#include "savedfile.h"

#include "regularfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sys/stat.h>

namespace SavedFile {

std::optional<QString> write(const QString &fileName, const QByteArray &content)
{
    // A new file renamed over a device or a named pipe would put a plain file
    // in its place, and one renamed over a file of several names (hard links)
    // would part it from the others: neither is what a save means.
    if (auto why = RegularFile::whyNotRegular(fileName))
        return why;
    struct stat status {};
    if (::stat(QFile::encodeName(fileName).constData(), &status) == 0 && status.st_nlink > 1) {
        return QCoreApplication::translate("SavedFile", "it has %1 hard links, and a save would split them")
            .arg(status.st_nlink);
    }

    // Replacing the file through a new one would also overwrite a file the user
    // has write-protected; refuse as a plain write would (also for root).
    const QFileInfo info(fileName);
    // WriteUser says what this process may do, which for root is anything; the
    // owner, group and other bits say what the file allows.
    constexpr auto anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup
                              | QFileDevice::WriteOther;
    if (info.exists() && (!info.isWritable() || !(info.permissions() & anyWrite)))
        return QCoreApplication::translate("SavedFile", "the file is write-protected");

    QSaveFile file(fileName);
    // Unbuffered, so that a full disk or a file-size limit fails write() itself:
    // a buffered write that fails only when commit() flushes it goes unnoticed
    // there (Qt 6.4), and an empty file would replace the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    if (file.write(content) != content.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return why;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace SavedFile
