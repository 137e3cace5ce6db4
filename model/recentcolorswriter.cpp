/*
 * Queues recent-colour changes under one mutex for a single thread, started by the first push,
 * that writes them to the settings file. run() copies the whole queue, writes it with the mutex
 * released and then drops only that many entries, so changes pushed meanwhile wait for the next
 * round. flush() waits on m_done for an empty queue; the destructor flushes, then sets m_ending
 * and joins.
 */
#include "recentcolorswriter.h"

#include "settingsfile.h"

#include <QCoreApplication>

RecentColorsWriter &RecentColorsWriter::instance()
{
    static RecentColorsWriter writer;
    return writer;
}

RecentColorsWriter::~RecentColorsWriter()
{
    flush();
    {
        const std::lock_guard lock(m_mutex);
        m_ending = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void RecentColorsWriter::push(const Change &change)
{
    {
        const std::lock_guard lock(m_mutex);
        m_pending.append(change);
        if (!m_thread.joinable()) {
            // Started under the mutex, so two first pushes cannot start two threads.
            m_thread = std::thread([this] { run(); });
            // A window closed right after a copy still writes it.
            if (QCoreApplication::instance())
                qAddPostRoutine([] { instance().flush(); });
        }
    }
    m_wake.notify_all();
}

QList<RecentColors::Color> RecentColorsWriter::withPending(QList<RecentColors::Color> list) const
{
    const std::lock_guard lock(m_mutex);
    return applied(std::move(list), m_pending);
}

void RecentColorsWriter::flush()
{
    std::unique_lock lock(m_mutex);
    m_flushing = true;
    m_done.wait(lock, [this] { return m_pending.isEmpty(); });
    m_flushing = false;
}

QList<RecentColors::Color> RecentColorsWriter::applied(QList<RecentColors::Color> list,
                                                       const QList<Change> &changes)
{
    // An empty change wipes what came before: A, none, B gives just B.
    for (const Change &change : changes)
        list = change ? RecentColors::added(std::move(list), *change) : QList<RecentColors::Color>();
    return list;
}

void RecentColorsWriter::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_ending || !m_pending.isEmpty(); });
        if (m_pending.isEmpty())
            return;
        const QList<Change> batch = m_pending;
        lock.unlock();
        const SettingsFile::Change result = SettingsFile::tryChange(
            [&batch](SettingsText &file) { RecentColors::write(file, applied(RecentColors::read(file), batch)); });
        lock.lock();
        // Only a lock held elsewhere is worth waiting for, and not past a flush.
        if (result != SettingsFile::Change::LockBusy || m_flushing)
            m_pending.remove(0, batch.size());
        // A busy lock keeps the batch, and the loop tries again at once, each try waiting up to
        // the default lock wait.
        if (m_pending.isEmpty())
            m_done.notify_all();
    }
}
