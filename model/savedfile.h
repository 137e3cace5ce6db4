#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Writes a whole file in one step: the new content replaces the file only
// once all of it is written, so the file holds the old content or the new,
// never a part. A file the user has write-protected is refused, as a plain
// write would refuse it (also for root), and so is a name that is no regular
// file (a device, a named pipe, a folder) or a file with other names (hard
// links), which a new file in its place would replace or part. Symbolic links
// are followed: the file they lead to is written.
namespace SavedFile {

// What went wrong, in words for the user; nothing when the file was written.
std::optional<QString> write(const QString &fileName, const QByteArray &content);

} // namespace SavedFile
