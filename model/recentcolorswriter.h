#pragma once

#include "recentcolors.h"

#include <QList>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

// Writes the recent colours' changes to the settings file on a thread of its
// own, so that a copy never waits for the file's lock or the disk. Changes
// are written in their order, those made meanwhile together; while another
// program holds the lock they wait and are tried again, and a read shows
// them already. Before the program ends, flush() writes what is left.
class RecentColorsWriter
{
public:
    // A colour to put first, or none to empty the list.
    using Change = std::optional<RecentColors::Color>;

    RecentColorsWriter() = default;
    ~RecentColorsWriter();
    Q_DISABLE_COPY(RecentColorsWriter)

    // The one writer of this program. Its first change has flush() run as the
    // application object ends.
    static RecentColorsWriter &instance();

    void push(const Change &change);
    // The list with the changes not yet written made to it.
    QList<RecentColors::Color> withPending(QList<RecentColors::Color> list) const;
    // Waits until every change is written, or given up after one more wait
    // for the lock.
    void flush();

    static QList<RecentColors::Color> applied(QList<RecentColors::Color> list,
                                              const QList<Change> &changes);

private:
    void run();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;  // a change pushed, or the end
    std::condition_variable m_done;  // changes written or given up
    QList<Change> m_pending;
    bool m_flushing = false;
    bool m_ending = false;
    std::thread m_thread;
};
