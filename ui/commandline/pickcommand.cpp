/*
 * Runs one screen pick for the command line. start checks the square side against the desktop's
 * picker, passes it to ColorPick and starts the pick. ColorPick's picked, cancelled and failed
 * signals then lead to take, to finish with the cancel status, and to fail. take adds the colour
 * to the recent colours, formats it, writes it and, if asked, hands it to the clipboard helper.
 * Every path ends in finish, which emits finished only on its first call, through m_finished.
 */
#include "pickcommand.h"

#include "clipboardlauncher.h"
#include "codeoutput.h"
#include "colorpick.h"
#include "exitstatus.h"
#include "recentcolors.h"

#include <QColor>
#include <QCoreApplication>

#include <cstdio>

namespace {

void printLine(std::FILE *stream, const QString &text)
{
    // The text goes out in the local 8-bit encoding with a newline. It is flushed at once, so the
    // line is out even if the program ends right after.
    const QByteArray line = text.toLocal8Bit() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stream);
    std::fflush(stream);
}

} // namespace

PickCommand::PickCommand(PickFormat format, bool copy, QObject *parent)
    : QObject(parent)
    , m_format(format)
    , m_copy(copy)
    , m_pick(new ColorPick(nullptr))
{
    // With this object as its parent, the pick is deleted along with the command.
    m_pick->setParent(this);
    connect(m_pick, &ColorPick::picked, this, &PickCommand::take);
    // A pick given up ends with status 1, with nothing printed.
    connect(m_pick, &ColorPick::cancelled, this, [this] { finish(ExitStatus::Cancelled); });
    connect(m_pick, &ColorPick::failed, this, &PickCommand::fail);
}

PickCommand::~PickCommand() = default;

void PickCommand::start()
{
    // The desktop's picker gives one pixel and nothing of its neighbours: a
    // mean there would be a lie.
    if (m_area > 1 && ColorPick::usesPortal()) {
        fail(QCoreApplication::translate("PickCommand",
                                         "--area above 1 needs an X11 session: on this session the "
                                         "desktop's picker takes a single pixel."));
        return;
    }
    m_pick->setSquare(m_area);
    m_pick->start();
}

bool PickCommand::giveUp()
{
    return m_pick->cancel();
}

void PickCommand::take(const QColor &color)
{
    // The colour is recorded before formatting, so it stays among the recent colours even when the
    // chosen format gives no text for it.
    RecentColors::add({color.red(), color.green(), color.blue()});
    const QString text =
        m_template ? m_template->format(color.red(), color.green(), color.blue()).value_or(QString())
                   : PickFormats::text(m_format, color.red(), color.green(), color.blue());
    // Empty when the template's format returned no value or the built-in format gave an empty
    // text. The message then names the colour in the Html format, and the status is NoName.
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
    // shortcut may run the program with its output closed. As the window's
    // copy commands do, the colour goes along as colour data.
    const QString uncopied =
        m_copy ? ClipboardLauncher::hand(ClipboardLauncher::helperPath(), text,
                                         {uchar(color.red()), uchar(color.green()), uchar(color.blue())})
               : QString();
    // A clipboard failure is reported ahead of an output failure, and either one ends with status
    // Failed. Picked is given only when both came back empty.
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
    // Newlines become spaces, so every failure stays one line on standard error.
    line.replace(u'\n', u' ');
    printLine(stderr, QStringLiteral("tintbox: ") + line);
    finish(ExitStatus::Failed);
}

void PickCommand::finish(int exitStatus)
{
    // Makes later calls do nothing, for example a fail that comes after a cancel has already
    // finished the command.
    if (m_finished)
        return;
    m_finished = true;
    emit finished(exitStatus);
}
