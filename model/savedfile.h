#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Writes a whole file in one step: the new content replaces the file only
// once all of it is written, so the file holds the old content or the new,
// never a part. A file the user has write-protected is refused, as a plain
// write would refuse it (also for root).
namespace SavedFile {

// What went wrong, in words for the user; nothing when the file was written.
std::optional<QString> write(const QString &fileName, const QByteArray &content);

} // namespace SavedFile
