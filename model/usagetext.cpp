#include "usagetext.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// A line of the text: its indent, its words (translated) and the blank the
// window's text has after some of them.
QString line(int indent, const char *words, bool blankAfter = false)
{
    return QString(indent, u' ') + QCoreApplication::translate("UsageText", words)
           + (blankAfter ? QStringLiteral(" ") : QString());
}

}  // namespace

QString UsageText()
{
    const QString dashes(59, u'-');
    const QStringList lines = {
        dashes + QString(27, u' '),
        QStringLiteral("                   Tintbox3.5"),
        line(8, QT_TRANSLATE_NOOP("UsageText", "Copyright (C) 2026 The Tintbox developers")),
        dashes,
        line(0, QT_TRANSLATE_NOOP("UsageText", "[How to use]")),
        line(6, QT_TRANSLATE_NOOP("UsageText", "How to use Tintbox is very simple.")),
        line(6, QT_TRANSLATE_NOOP("UsageText", "Follow the advice below, and you can use smoothly.")),
        QString(),
        line(9, QT_TRANSLATE_NOOP("UsageText", "1.Select your favourite color from sample color."), true),
        line(9, QT_TRANSLATE_NOOP("UsageText", "2.Slide each scroll bar to change a little.")),
        line(9, QT_TRANSLATE_NOOP("UsageText", "3.Click the 'Add to Library' button to save the color.")),
        // "favoutite" and "color cord" are the window's own words; keep them.
        //: The first half of a sentence; the next line ends it.
        line(9, QT_TRANSLATE_NOOP("UsageText", "4.On the favoutite color of Library, right-click"), true),
        //: The end of the sentence begun on the line before.
        line(12, QT_TRANSLATE_NOOP("UsageText", "to copy or delete the color.")),
        QString(),
        //: The first half of a sentence; the next line ends it.
        line(6, QT_TRANSLATE_NOOP("UsageText", "Moreover, you can find your favorite color,"), true),
        //: The end of the sentence begun on the line before.
        line(6, QT_TRANSLATE_NOOP("UsageText", "by inputting the color cord directly.")),
        QString(),
        line(6, QT_TRANSLATE_NOOP("UsageText", "Enjoy Tintbox!      Thank you."), true),
    };
    return lines.join(QStringLiteral("\r\n"));
}
