#include "palettefile.h"

#include "colorcodes.h"
#include "csscolor.h"

#include <algorithm>
#include <limits>

namespace PaletteFile {

namespace {

constexpr QByteArrayView GplHeader = "GIMP Palette";
constexpr QByteArrayView Utf8Bom = "\xEF\xBB\xBF";

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\f' || c == '\v';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// What may not touch a code: the ASCII letters and digits, "_" and "-", of
// which names (CSS identifiers among them) are made.
bool isWordByte(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-';
}

// Text holds no NUL and no control character but the blanks and line ends.
bool isBinary(QByteArrayView bytes)
{
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && !isBlank(c) && c != '\n' && c != '\r') || u == 0x7F)
            return true;
    }
    return false;
}

QByteArrayView trimmed(QByteArrayView line)
{
    while (!line.isEmpty() && isBlank(line.front()))
        line = line.sliced(1);
    while (!line.isEmpty() && isBlank(line.back()))
        line.chop(1);
    return line;
}

// The lines of the text: LF, CR LF and a lone CR each end one.
QList<QByteArrayView> linesOf(QByteArrayView text)
{
    QList<QByteArrayView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r')
            continue;
        lines.append(text.sliced(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.sliced(start));
    return lines;
}

// "R G B" and an optional name after a blank; nothing for any other line.
std::optional<Color> gplColor(QByteArrayView line)
{
    Color color;
    qsizetype i = 0;
    for (int c = 0; c < 3; ++c) {
        while (i < line.size() && isBlank(line[i]))
            ++i;
        const qsizetype start = i;
        int value = 0;
        while (i < line.size() && isDigit(line[i]) && i - start < 4)
            value = value * 10 + (line[i++] - '0');
        if (i == start || i - start > 3 || value > 255)
            return std::nullopt;
        if (i < line.size() && !isBlank(line[i]))
            return std::nullopt;
        color.channels[c] = value;
    }
    color.name = QString::fromUtf8(trimmed(line.sliced(i)));
    return color;
}

QString quoted(QByteArrayView line)
{
    constexpr qsizetype Shown = 40;
    QString text = QString::fromUtf8(line.first(std::min(line.size(), Shown)));
    if (line.size() > Shown)
        text += u'…';
    return u'"' + text + u'"';
}

Content readGpl(const QList<QByteArrayView> &lines)
{
    Content content;
    for (qsizetype n = 1; n < lines.size(); ++n) {
        const QByteArrayView line = trimmed(lines[n]);
        if (line.isEmpty() || line.startsWith('#') || line.startsWith("Name:")
            || line.startsWith("Columns:"))
            continue;
        const auto color = gplColor(line);
        if (!color) {
            const int number = int(std::min<qsizetype>(n + 1, std::numeric_limits<int>::max()));
            return {{},
                    Error{number, QStringLiteral("line %1 is not a colour of a GIMP palette "
                                                 "(three numbers from 0 to 255, then a name): %2")
                                      .arg(number)
                                      .arg(quoted(line))}};
        }
        content.colors.append(*color);
    }
    if (content.colors.isEmpty())
        content.error = Error{0, QStringLiteral("the GIMP palette holds no colour")};
    return content;
}

Content readCodes(QByteArrayView text)
{
    Content content;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '#' || (i > 0 && isWordByte(text[i - 1])))
            continue;
        qsizetype digits = 0;
        while (i + 1 + digits < text.size() && hexValue(text[i + 1 + digits]) >= 0 && digits < 7)
            ++digits;
        const qsizetype end = i + 1 + digits;
        if ((digits != 6 && digits != 3) || (end < text.size() && isWordByte(text[end])))
            continue;
        Color color;
        for (int c = 0; c < 3; ++c) {
            color.channels[c] = digits == 6
                                    ? 16 * hexValue(text[i + 1 + 2 * c]) + hexValue(text[i + 2 + 2 * c])
                                    : 17 * hexValue(text[i + 1 + c]);
        }
        content.colors.append(color);
        i = end - 1;
    }
    if (content.colors.isEmpty())
        content.error = Error{0, QStringLiteral("it holds no colour code (#RRGGBB or #RGB)")};
    return content;
}

} // namespace

std::optional<Format> formatOfName(QStringView fileName)
{
    if (fileName.endsWith(u".gpl", Qt::CaseInsensitive))
        return Format::Gpl;
    if (fileName.endsWith(u".css", Qt::CaseInsensitive))
        return Format::Css;
    if (fileName.endsWith(u".txt", Qt::CaseInsensitive))
        return Format::Text;
    return std::nullopt;
}

QByteArray write(Format format, std::span<const Channels> colors, QStringView paletteName)
{
    QByteArray out;
    switch (format) {
    case Format::Gpl: {
        QString name = paletteName.toString();
        for (QChar &ch : name) {
            if (ch.category() == QChar::Other_Control || ch == QChar::LineSeparator
                || ch == QChar::ParagraphSeparator)
                ch = u' ';
        }
        out += "GIMP Palette\nName: " + name.trimmed().toUtf8() + "\nColumns: 5\n";
        for (const auto &[r, g, b] : colors) {
            QString label = CssColor::Name(r, g, b);
            if (label.isEmpty())
                label = ColorCodes::HexadecimalCode(r, g, b);
            out += QStringLiteral("%1 %2 %3\t%4\n")
                       .arg(r, 3)
                       .arg(g, 3)
                       .arg(b, 3)
                       .arg(label)
                       .toUtf8();
        }
        break;
    }
    case Format::Css: {
        out += ":root {\n";
        int number = 0;
        for (const auto &[r, g, b] : colors) {
            out += QStringLiteral("  --tintbox-%1: %2;\n")
                       .arg(++number)
                       .arg(ColorCodes::HexadecimalCode(r, g, b))
                       .toLatin1();
        }
        out += "}\n";
        break;
    }
    case Format::Text:
        for (const auto &[r, g, b] : colors)
            out += ColorCodes::HexadecimalCode(r, g, b).toLatin1() + '\n';
        break;
    }
    return out;
}

Content read(QByteArrayView bytes, bool claimedGpl)
{
    if (bytes.size() > MaxBytes)
        return {{}, Error{0, QStringLiteral("it is larger than 1 MiB")}};
    if (isBinary(bytes))
        return {{}, Error{0, QStringLiteral("it is not a text file")}};
    QByteArrayView text = bytes;
    if (text.startsWith(Utf8Bom))
        text = text.sliced(Utf8Bom.size());

    const QList<QByteArrayView> lines = linesOf(text);
    const bool gpl = !lines.isEmpty() && trimmed(lines.first()) == GplHeader;
    if (gpl)
        return readGpl(lines);
    if (claimedGpl) {
        return {{}, Error{1, QStringLiteral("its first line is not \"GIMP Palette\", "
                                            "so it is no GIMP palette")}};
    }
    return readCodes(text);
}

} // namespace PaletteFile
