#pragma once

#include "colortemplate.h"
#include "pickformat.h"

#include <QObject>

class ColorPick;
class QColor;

// `tintbox --pick`: one pick from the screen without the main window, the
// code printed on standard output, and with --copy put on the clipboard,
// which tintbox-clipboard serves once this program has ended. Failures are
// one line on standard error.
class PickCommand : public QObject
{
    Q_OBJECT

public:
    PickCommand(PickFormat format, bool copy, QObject *parent = nullptr);
    ~PickCommand() override;
    Q_DISABLE_COPY(PickCommand)

    // Prints (and copies) the colour in a saved copy format's template
    // rather than the built-in format.
    void setTemplate(const ColorTemplate &format) { m_template = format; }
    // Picks the mean of a square of this side (odd, 1 to 15) around the pointer.
    void setArea(int area) { m_area = area; }

    // Starts the pick. finished follows, once, with the exit status.
    void start();
    // Gives up a pick that waits on the desktop: finished follows with the
    // status of a cancel. False where nothing waits to be given up.
    bool giveUp();

signals:
    void finished(int exitStatus);

private:
    void take(const QColor &color);
    void fail(const QString &why);
    void finish(int exitStatus);

    PickFormat m_format;
    std::optional<ColorTemplate> m_template;
    bool m_copy;
    int m_area = 1;
    ColorPick *m_pick;
    bool m_finished = false;
};
