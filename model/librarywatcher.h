#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

// Tells when a library file may have changed from outside: written in place,
// replaced by a rename (as an atomic save does, which leaves a watch on the
// old file behind), removed or created. The folder is watched for the renames
// and creations, the file for writes in place. The events of one save come in
// a burst; they are told once, a moment after the last of them.
class LibraryWatcher : public QObject
{
    Q_OBJECT

public:
    static constexpr int SettleMilliseconds = 50;

    explicit LibraryWatcher(const QString &fileName, QObject *parent = nullptr);
    Q_DISABLE_COPY(LibraryWatcher)

signals:
    void changed();

private:
    void watchFile();
    void somethingChanged();

    QString m_fileName;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
};
