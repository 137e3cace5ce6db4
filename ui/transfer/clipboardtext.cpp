#include "clipboardtext.h"

#include "fieldnumbers.h"

#include <QClipboard>
#include <QColor>
#include <QGuiApplication>
#include <QMimeData>

#include <optional>

namespace {

std::optional<QColor> colorOfHex(QStringView hex)
{
    if (hex.size() != 6)
        return std::nullopt;
    int channel[3];
    for (int c = 0; c < 3; ++c) {
        const auto v = FieldNumbers::ChannelOfHexadecimalPair(hex.sliced(2 * c, 2));
        if (!v)
            return std::nullopt;
        channel[c] = *v;
    }
    return QColor(channel[0], channel[1], channel[2]);
}

std::optional<QColor> colorOfDecimal(QStringView text)
{
    const auto parts = text.split(u',');
    if (parts.size() != 3)
        return std::nullopt;
    int channel[3];
    for (int c = 0; c < 3; ++c) {
        const QStringView part = parts[c];
        if (part.isEmpty() || part.size() > 3)
            return std::nullopt;
        int value = 0;
        for (const QChar ch : part) {
            if (!ch.isDigit() || ch.unicode() > u'9')
                return std::nullopt;
            value = value * 10 + (ch.unicode() - u'0');
        }
        if (value > 255)
            return std::nullopt;
        channel[c] = value;
    }
    return QColor(channel[0], channel[1], channel[2]);
}

std::optional<QColor> colorOfText(const QString &text)
{
    if (text.startsWith(u'#'))
        return colorOfHex(QStringView(text).sliced(1));
    if (text.contains(u','))
        return colorOfDecimal(text);
    return colorOfHex(text);
}

} // namespace

namespace ClipboardText {

void put(const QString &text)
{
    auto *data = new QMimeData;
    data->setText(text);
    if (const auto color = colorOfText(text))
        data->setColorData(*color);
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
