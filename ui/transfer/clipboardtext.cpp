/*
 * Each call builds a new QMimeData and hands it to the clipboard. The one-text form adds colour
 * data only when ColorText::Copied reads channels from the text.
 */
#include "clipboardtext.h"

#include "colortext.h"

#include <QClipboard>
#include <QColor>
#include <QGuiApplication>
#include <QMimeData>

namespace ClipboardText {

void put(const QString &text)
{
    auto *data = new QMimeData;
    data->setText(text);
    if (const auto channels = ColorText::Copied(text))
        data->setColorData(QColor((*channels)[0], (*channels)[1], (*channels)[2]));
    QGuiApplication::clipboard()->setMimeData(data);
}

void put(const QString &text, const QColor &color)
{
    auto *data = new QMimeData;
    data->setText(text);
    data->setColorData(color);
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace ClipboardText
