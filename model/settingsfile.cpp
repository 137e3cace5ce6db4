#include "settingsfile.h"

#include "regularfile.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace SettingsFile {
namespace {

// As the library's lock: an owner that is gone gives it up at once, one that
// cannot be told alive after two seconds.
constexpr int StaleLockMilliseconds = 2000;

// The file's text, or nothing when it is there but cannot be read.
std::optional<SettingsText> readText(const QString &name)
{
    if (!QFileInfo::exists(name))
        return SettingsText();
    QByteArray bytes;
    if (RegularFile::read(name, MaxBytes + 1, bytes))
        return std::nullopt;
    return bytes.size() > MaxBytes ? SettingsText() : SettingsText(bytes);
}

} // namespace

QString fileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/tintbox/tintbox.conf");
}

SettingsText read()
{
    return readText(fileName()).value_or(SettingsText());
}

Change tryChange(const std::function<void(SettingsText &)> &changer, int waitMilliseconds)
{
    const QString name = fileName();
    if (RegularFile::whyNotRegular(name))
        return Change::Failed;
    QDir().mkpath(QFileInfo(name).absolutePath());
    QLockFile lock(name + QStringLiteral(".edit.lock"));
    lock.setStaleLockTime(StaleLockMilliseconds);
    if (!lock.tryLock(waitMilliseconds))
        return lock.error() == QLockFile::LockFailedError ? Change::LockBusy : Change::Failed;
    // Read under the lock, so it holds what the last change wrote.
    std::optional<SettingsText> text = readText(name);
    if (!text)
        return Change::Failed;
    changer(*text);
    QSaveFile file(name);
    const bool written = file.open(QIODevice::WriteOnly) && file.write(text->text()) >= 0 && file.commit();
    return written ? Change::Written : Change::Failed;
}

bool change(const std::function<void(SettingsText &)> &changer)
{
    return tryChange(changer) == Change::Written;
}

} // namespace SettingsFile
