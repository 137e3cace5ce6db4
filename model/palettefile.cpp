#include "palettefile.h"

#include "colorcodes.h"
#include "colortext.h"
#include "csscolor.h"
#include "fieldnumbers.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <algorithm>
#include <utility>

namespace PaletteFile {

namespace {

constexpr QStringView GplHeader = u"GIMP Palette";
constexpr QByteArrayView Utf8Bom = "\xEF\xBB\xBF";
constexpr QByteArrayView Utf16LeBom = "\xFF\xFE";
constexpr QByteArrayView Utf16BeBom = "\xFE\xFF";

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\f' || c == u'\v';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// What may not touch a code: the ASCII letters and digits, "_" and "-", of
// which names (CSS identifiers among them) are made.
bool isWordChar(QChar c)
{
    return isDigit(c) || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c == u'-';
}

// Text holds no NUL and no control character but the blanks and line ends.
bool isBinary(QStringView text)
{
    for (const QChar c : text) {
        if ((c < u'\x20' && !isBlank(c) && c != u'\n' && c != u'\r') || c == u'\x7F')
            return true;
    }
    return false;
}

// The bytes as text: UTF-16 after its byte order mark, else UTF-8 (a byte
// order mark left out). UTF-16 that holds a "#" or a digit holds a NUL byte,
// which UTF-8 text never does: bytes that only begin like the mark are UTF-8
// gone wrong, read as such.
QString decoded(QByteArrayView bytes)
{
    for (const auto &[bom, encoding] : {std::pair{Utf16LeBom, QStringConverter::Utf16LE},
                                        std::pair{Utf16BeBom, QStringConverter::Utf16BE}}) {
        if (bytes.startsWith(bom) && bytes.contains('\0')) {
            QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
            return decoder.decode(bytes.sliced(bom.size()));
        }
    }
    if (bytes.startsWith(Utf8Bom))
        bytes = bytes.sliced(Utf8Bom.size());
    return QString::fromUtf8(bytes);
}

QStringView trimmed(QStringView line)
{
    while (!line.isEmpty() && isBlank(line.front()))
        line = line.sliced(1);
    while (!line.isEmpty() && isBlank(line.back()))
        line.chop(1);
    return line;
}

// The lines of a text, one at a time: LF, CR LF and a lone CR each end one.
class Lines
{
public:
    explicit Lines(QStringView text)
        : m_text(text)
    {
    }

    bool atEnd() const { return m_from >= m_text.size(); }
    int number() const { return m_number; }  // of the line last taken, from 1

    QStringView next()
    {
        qsizetype end = m_from;
        while (end < m_text.size() && m_text[end] != u'\n' && m_text[end] != u'\r')
            ++end;
        const QStringView line = m_text.sliced(m_from, end - m_from);
        if (end < m_text.size() && m_text[end] == u'\r' && end + 1 < m_text.size() && m_text[end + 1] == u'\n')
            ++end;
        m_from = end + 1;
        ++m_number;
        return line;
    }

private:
    QStringView m_text;
    qsizetype m_from = 0;
    int m_number = 0;
};

// "R G B" (or "R G B A" with an alpha) and an optional name after a blank;
// nothing for any other line.
std::optional<ColorText::ColorWithAlpha> gplColor(QStringView line, int values, QString *name)
{
    std::array<int, 4> numbers{0, 0, 0, 255};
    qsizetype i = 0;
    for (int c = 0; c < values; ++c) {
        while (i < line.size() && isBlank(line[i]))
            ++i;
        const qsizetype start = i;
        while (i < line.size() && !isBlank(line[i]))
            ++i;
        const auto value = ColorText::DecimalChannel(line.sliced(start, i - start));
        if (!value)
            return std::nullopt;
        numbers[c] = *value;
    }
    *name = trimmed(line.sliced(i)).toString();
    return ColorText::ColorWithAlpha{{numbers[0], numbers[1], numbers[2]}, numbers[3]};
}

QString quoted(QStringView line)
{
    constexpr qsizetype Shown = 40;
    QString text = line.first(std::min(line.size(), Shown)).toString();
    if (line.size() > Shown)
        text += u'…';
    return u'"' + text + u'"';
}

// Said after "holds no colour" when translucent colours were all there was.
QString translucentLeftOut(int translucent)
{
    if (translucent == 0)
        return {};
    //: Follows "the GIMP palette holds no colour" or "it holds no colour code (#RRGGBB or #RGB)".
    return translucent == 1 ? QCoreApplication::translate(
               "PaletteFile", "; %n translucent one (an alpha below 100%) was left out", nullptr, translucent)
                            : QCoreApplication::translate(
                                "PaletteFile", "; %n translucent ones (an alpha below 100%) were left out",
                                nullptr, translucent);
}

// Takes an opaque colour; counts a translucent one.
void take(Content &content, const ColorText::ColorWithAlpha &color, QString name = {})
{
    if (color.alpha < 255)
        ++content.translucent;
    else
        content.colors.append({color.channels, std::move(name)});
}

Content readGpl(Lines lines)
{
    Content content;
    int values = 3;  // numbers a colour line holds: 4 after "Channels: RGBA"
    const auto badLine = [&lines, &values](QStringView line) -> Content {
        const int number = lines.number();
        const QString what =
            values == 3
                ? QCoreApplication::translate("PaletteFile", "line %1 is not a colour of a GIMP palette "
                                                             "(three numbers from 0 to 255, then a name): %2")
                : QCoreApplication::translate("PaletteFile",
                                              "line %1 is not a colour of a GIMP palette with "
                                              "\"Channels: RGBA\" (four numbers from 0 to 255, "
                                              "then a name): %2");
        return {{}, Error{number, what.arg(number).arg(quoted(line))}, 0};
    };
    while (!lines.atEnd()) {
        const QStringView line = trimmed(lines.next());
        if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u"Name:")
            || line.startsWith(u"Columns:"))
            continue;
        if (line.startsWith(u"Channels:")) {
            const QStringView channels = trimmed(line.sliced(9));
            if (channels != u"RGB" && channels != u"RGBA")
                return badLine(line);
            values = int(channels.size());
            continue;
        }
        QString name;
        const auto color = gplColor(line, values, &name);
        if (!color)
            return badLine(line);
        take(content, *color, std::move(name));
    }
    if (content.colors.isEmpty()) {
        content.error =
            Error{0, QCoreApplication::translate("PaletteFile", "the GIMP palette holds no colour")
                         + translucentLeftOut(content.translucent)};
    }
    return content;
}

// Said after "holds no colour" when CMYK codes were all there was.
QString cmykLeftOut(int cmyk)
{
    if (cmyk == 0)
        return {};
    //: Follows "the GIMP palette holds no colour" or "it holds no colour code (#RRGGBB or #RGB)".
    return cmyk == 1 ? QCoreApplication::translate("PaletteFile", "; %n CMYK colour was left out", nullptr, cmyk)
                     : QCoreApplication::translate("PaletteFile", "; %n CMYK colours were left out", nullptr, cmyk);
}

// The colour function whose name begins at `from`, and where it ends.
std::optional<std::pair<ColorText::ColorWithAlpha, qsizetype>> functionAt(QStringView text, qsizetype from)
{
    static constexpr QStringView names[] = {u"rgba(", u"rgb(", u"hsla(", u"hsl("};
    for (const QStringView name : names) {
        if (!text.sliced(from).startsWith(name))
            continue;
        // A function is short: a closing parenthesis far away is another's.
        constexpr qsizetype Longest = 80;
        const qsizetype close = text.sliced(from, std::min(Longest, text.size() - from)).indexOf(u')');
        if (close < 0)
            return std::nullopt;
        const auto color = ColorText::Function(text.sliced(from, close + 1));
        if (!color)
            return std::nullopt;
        return std::pair{*color, from + close + 1};
    }
    return std::nullopt;
}

bool isCmykValue(QStringView text, qsizetype hash)
{
    const QStringView before = text.first(hash);
    return before.endsWith(u"CMYK=\"") || before.endsWith(u"CMYK='");
}

Content readCodes(QStringView text)
{
    Content content;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i > 0 && isWordChar(text[i - 1]))
            continue;
        if (text[i] == u'r' || text[i] == u'h') {
            if (const auto function = functionAt(text, i)) {
                take(content, function->first);
                i = function->second - 1;
            }
            continue;
        }
        if (text[i] != u'#')
            continue;
        // Nine digits are enough to tell a code of eight from a longer word.
        qsizetype digits = 0;
        while (i + 1 + digits < text.size() && digits < 9
               && FieldNumbers::HexDigitValue(text[i + 1 + digits]) >= 0)
            ++digits;
        const qsizetype end = i + 1 + digits;
        if (end < text.size() && isWordChar(text[end]))
            continue;
        const auto color = ColorText::HexadecimalDigits(text.sliced(i + 1, digits));
        if (!color)
            continue;
        if (isCmykValue(text, i))
            ++content.cmyk;
        else
            take(content, *color);
        i = end - 1;
    }
    if (content.colors.isEmpty()) {
        content.error =
            Error{0, QCoreApplication::translate("PaletteFile", "it holds no colour code (#RRGGBB or #RGB)")
                         + translucentLeftOut(content.translucent) + cmykLeftOut(content.cmyk)};
    }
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
        name = name.trimmed();
        // Some readers refuse a palette with an empty name.
        if (name.isEmpty())
            name = QStringLiteral("Tintbox");
        out += "GIMP Palette\nName: " + name.toUtf8() + "\nColumns: 5\n";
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
        return {{}, Error{0, QCoreApplication::translate("PaletteFile", "it is larger than 1 MiB")}};
    const QString text = decoded(bytes);
    if (isBinary(text))
        return {{}, Error{0, QCoreApplication::translate("PaletteFile", "it is not a text file")}};

    // The first line decides the format; the others are read one at a time.
    Lines lines(text);
    if (!lines.atEnd() && trimmed(lines.next()) == GplHeader)
        return readGpl(lines);
    if (claimedGpl) {
        return {{},
                Error{1, QCoreApplication::translate("PaletteFile", "its first line is not \"GIMP Palette\", "
                                                                    "so it is no GIMP palette")}};
    }
    return readCodes(text);
}

} // namespace PaletteFile
