#include "usagetext.h"

#include <QStringList>

QString UsageText()
{
    const QString dashes(59, u'-');
    const QStringList lines = {
        dashes + QString(27, u' '),
        QStringLiteral("                   Tintbox3.5"),
        QStringLiteral("        Copyright (C) 2026 The Tintbox developers"),
        dashes,
        QStringLiteral("[How to use]"),
        QStringLiteral("      How to use Tintbox is very simple."),
        QStringLiteral("      Follow the advice below, and you can use smoothly."),
        QString(),
        QStringLiteral("         1.Select your favourite color from sample color. "),
        QStringLiteral("         2.Slide each scroll bar to change a little."),
        QStringLiteral("         3.Click the 'Add to Library' button to save the color."),
        // "favoutite" and "color cord" are the window's own words; keep them.
        QStringLiteral("         4.On the favoutite color of Library, right-click "),
        QStringLiteral("            to copy or delete the color."),
        QString(),
        QStringLiteral("      Moreover, you can find your favorite color, "),
        QStringLiteral("      by inputting the color cord directly."),
        QString(),
        QStringLiteral("      Enjoy Tintbox!      Thank you. "),
    };
    return lines.join(QStringLiteral("\r\n"));
}
