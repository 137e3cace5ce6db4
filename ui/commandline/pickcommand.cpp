#include "pickcommand.h"

#include "clipboardmanager.h"
#include "clipboardtext.h"
#include "colorpick.h"
#include "exitstatus.h"

#include <QClipboard>
#include <QColor>
#include <QGuiApplication>

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace {

void printLine(std::FILE *stream, const QString &text)
{
    const QByteArray line = text.toLocal8Bit() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stream);
    std::fflush(stream);
}

bool isCss(PickFormat format)
{
    return format != PickFormat::Hex && format != PickFormat::Html && format != PickFormat::Decimal;
}

} // namespace

PickCommand::PickCommand(PickFormat format, bool copy, QObject *parent)
    : QObject(parent)
    , m_format(format)
    , m_copy(copy)
    , m_pick(new ColorPick(nullptr))
{
    m_pick->setParent(this);
    connect(m_pick, &ColorPick::picked, this, &PickCommand::take);
    connect(m_pick, &ColorPick::cancelled, this, [this] { finish(ExitStatus::Cancelled); });
    connect(m_pick, &ColorPick::failed, this, &PickCommand::fail);
}

PickCommand::~PickCommand() = default;

void PickCommand::start()
{
    m_pick->start();
}

bool PickCommand::giveUp()
{
    return m_pick->cancel();
}

void PickCommand::take(const QColor &color)
{
    const QString text = PickFormats::text(m_format, color.red(), color.green(), color.blue());
    if (text.isEmpty()) {
        printLine(stderr, QStringLiteral("tintbox: the colour %1 has no CSS name.")
                              .arg(PickFormats::text(PickFormat::Html, color.red(), color.green(),
                                                     color.blue())));
        finish(ExitStatus::NoName);
        return;
    }
    printLine(stdout, text);
    if (!m_copy) {
        finish(ExitStatus::Picked);
        return;
    }
    // As the window's copy commands put it: the codes with their colour data.
    if (isCss(m_format))
        ClipboardText::put(text, color);
    else
        ClipboardText::put(text);
    if (!serveClipboard())
        finish(ExitStatus::Picked);
}

bool PickCommand::serveClipboard()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Held elsewhere (the platform keeps it), or handed to the clipboard
    // manager as the program ends.
    if (!clipboard->ownsClipboard() || ClipboardManager::runs())
        return false;
    // The code is printed; whoever reads it must not wait for the clipboard.
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0) {
        ::dup2(null, STDOUT_FILENO);
        ::close(null);
    }
    connect(clipboard, &QClipboard::changed, this, [this, clipboard](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard && !clipboard->ownsClipboard())
            finish(ExitStatus::Picked);
    });
    return true;
}

void PickCommand::fail(const QString &why)
{
    QString line = why;
    line.replace(u'\n', u' ');
    printLine(stderr, QStringLiteral("tintbox: ") + line);
    finish(ExitStatus::Failed);
}

void PickCommand::finish(int exitStatus)
{
    if (m_finished)
        return;
    m_finished = true;
    emit finished(exitStatus);
}
