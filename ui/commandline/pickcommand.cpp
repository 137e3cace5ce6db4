#include "pickcommand.h"

#include "clipboardserver.h"
#include "codeoutput.h"
#include "colorpick.h"
#include "exitstatus.h"
#include "recentcolors.h"

#include <QColor>

#include <cstdio>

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
    RecentColors::add({color.red(), color.green(), color.blue()});
    const QString text =
        m_template ? m_template->format(color.red(), color.green(), color.blue()).value_or(QString())
                   : PickFormats::text(m_format, color.red(), color.green(), color.blue());
    if (text.isEmpty()) {
        printLine(stderr, QStringLiteral("tintbox: ")
                              + tr("the colour %1 has no CSS name.")
                                    .arg(PickFormats::text(PickFormat::Html, color.red(), color.green(),
                                                           color.blue())));
        finish(ExitStatus::NoName);
        return;
    }
    const QString unwritten = CodeOutput::write(text);
    // A copy asked for is made even where the output is lost: a desktop
    // shortcut may run the program with its output closed.
    // As the window's copy commands put it: the CSS forms and the user's own
    // formats with the colour as colour data, the codes as text alone.
    const bool withColor = m_template || isCss(m_format);
    const QString uncopied = m_copy ? ClipboardServer::hand(text, withColor ? color : QColor()) : QString();
    if (!uncopied.isEmpty())
        fail(tr("Cannot put the code on the clipboard: %1").arg(uncopied));
    else if (!unwritten.isEmpty())
        fail(unwritten);
    else
        finish(ExitStatus::Picked);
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
