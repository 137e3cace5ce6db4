#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Files the user names for reading or writing must be regular files: opening
// a named pipe blocks until another program writes to it, a device never ends
// (/dev/zero) or is replaced by a save (/dev/null). Symbolic links are
// followed, and what they lead to is checked.
namespace RegularFile {

// Why the file of this name is no regular file, in words for the user ("it is
// a named pipe (FIFO), not a regular file"); nothing when it is one, or when
// nothing of that name can be looked at (a new name).
std::optional<QString> whyNotRegular(const QString &fileName);

// Reads at most maxBytes bytes of a regular file into `bytes`, without
// blocking on a file of another kind; what went wrong, in words for the user.
std::optional<QString> read(const QString &fileName, qsizetype maxBytes, QByteArray &bytes);

} // namespace RegularFile
