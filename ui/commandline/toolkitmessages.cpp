#include "toolkitmessages.h"

#include "exitstatus.h"

#include <QByteArray>
#include <QList>
#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <unistd.h>

namespace ToolkitMessages {

namespace {

struct Kept
{
    QtMsgType type;
    QByteArray category;
    QString message;
};

QtMessageHandler previous = nullptr;
// The toolkit's threads (the X connection's, the bus's) write messages too.
std::mutex keeping;
QList<Kept> kept;

QString firstLine(const QString &text)
{
    return text.section(u'\n', 0, 0).trimmed();
}

// Set from hold() until release() or drop().
bool holding = false;

// Ends the program as a failed pick: one line naming the cause, which the
// last warning gives ("could not connect to display :9"), and status 2.
[[noreturn]] void giveUp(const QString &fallback)
{
    QString cause = fallback;
    for (auto it = kept.crbegin(); it != kept.crend(); ++it) {
        if (it->type == QtWarningMsg || it->type == QtCriticalMsg) {
            cause = firstLine(it->message);
            break;
        }
    }
    const QByteArray line = "tintbox: " + cause.toLocal8Bit() + '\n';
    std::fflush(stdout);
    ssize_t written = ::write(STDERR_FILENO, line.constData(), size_t(line.size()));
    Q_UNUSED(written);
    ::_exit(ExitStatus::Failed);
}

void keep(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const std::lock_guard lock(keeping);
    if (type != QtFatalMsg) {
        // A toolkit that warns on and on is not kept in memory without end.
        constexpr qsizetype MaxKept = 200;
        if (kept.size() == MaxKept)
            kept.removeFirst();
        kept.append({type, QByteArray(context.category), message});
        return;
    }
    // The fatal message only says that the toolkit gave up.
    giveUp(firstLine(message));
}

// The toolkit ends the program with exit(1) when its connection to the
// display breaks ("Did the X11 server die?"): during a pick that is a
// failure, not a pick given up.
void exitedWhileHolding()
{
    const std::lock_guard lock(keeping);
    if (holding)
        giveUp(QCoreApplication::translate("ToolkitMessages", "The connection to the display broke."));
}

} // namespace

void hold()
{
    static const bool watching = std::atexit(exitedWhileHolding) == 0;
    Q_UNUSED(watching);
    {
        const std::lock_guard lock(keeping);
        holding = true;
    }
    previous = qInstallMessageHandler(keep);
}

void release()
{
    qInstallMessageHandler(previous);
    const std::lock_guard lock(keeping);
    holding = false;
    for (const Kept &message : std::as_const(kept)) {
        const QMessageLogContext context(nullptr, 0, nullptr,
                                         message.category.isEmpty() ? nullptr : message.category.constData());
        if (previous)
            previous(message.type, context, message.message);
        else
            std::fputs(qPrintable(message.message + u'\n'), stderr);
    }
    kept.clear();
}

void drop()
{
    qInstallMessageHandler(previous);
    const std::lock_guard lock(keeping);
    holding = false;
    kept.clear();
}

} // namespace ToolkitMessages
