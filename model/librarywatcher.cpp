#include "librarywatcher.h"

#include <QFileInfo>

LibraryWatcher::LibraryWatcher(const QString &fileName, QObject *parent)
    : QObject(parent)
    , m_fileName(QFileInfo(fileName).absoluteFilePath())
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleMilliseconds);
    connect(&m_settle, &QTimer::timeout, this, &LibraryWatcher::changed);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &LibraryWatcher::somethingChanged);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this,
            &LibraryWatcher::somethingChanged);
    m_watcher.addPath(QFileInfo(m_fileName).absolutePath());
    watchFile();
}

void LibraryWatcher::watchFile()
{
    // A watch follows the file it was set on, not its name: after a rename
    // over it the old watch may linger on the replaced file until that is
    // gone. Set afresh, it is on the file the name now stands for.
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    if (QFileInfo::exists(m_fileName))
        m_watcher.addPath(m_fileName);
}

void LibraryWatcher::somethingChanged()
{
    watchFile();
    m_settle.start();
}
