#include "settingsfile.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace SettingsFile {
namespace {

// The organisation and the application name make the folder and the file.
QSettings open()
{
    return QSettings(QStringLiteral("tintbox"), QStringLiteral("tintbox"));
}

// As the library's lock: an owner that is gone gives it up at once, one that
// cannot be told alive after two seconds.
constexpr int StaleLockMilliseconds = 2000;
constexpr int LockWaitMilliseconds = 3000;

} // namespace

QString fileName()
{
    return open().fileName();
}

void read(const std::function<void(const QSettings &)> &reader)
{
    const QSettings settings = open();
    reader(settings);
}

bool change(const std::function<void(QSettings &)> &changer)
{
    const QString name = fileName();
    QDir().mkpath(QFileInfo(name).absolutePath());
    QLockFile lock(name + QStringLiteral(".edit.lock"));
    lock.setStaleLockTime(StaleLockMilliseconds);
    if (!lock.tryLock(LockWaitMilliseconds))
        return false;
    // Made under the lock, so it reads what the last change wrote.
    QSettings settings = open();
    if (settings.status() == QSettings::FormatError)
        settings.clear();
    changer(settings);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace SettingsFile
