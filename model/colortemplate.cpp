/*
 * Parses a copy template into a list of parts, which are literal runs and brace placeholders, and
 * formats a colour by walking those parts. parse scans the text once. It turns doubled braces into
 * literal ones and hands each braced span to placeholder, which looks the name up in a table and
 * checks its style. Any fault stops parsing and reports a position, a length and a translated
 * reason. format computes HSL, HSV or OKLCH only when a part needs them, and fails as a whole when
 * a name is asked for that the colour lacks.
 */
#include "colortemplate.h"

#include "colorcodes.h"
#include "csscolor.h"

#include <QCoreApplication>

#include <array>

namespace {

// One row of the name table. field holds a ColorTemplate::Field value as an int, cast back in
// placeholder, and the flags say which styles the name accepts.
struct Placeholder
{
    const char16_t *name;
    int field;        // ColorTemplate::Field
    bool channel;     // takes the channel styles
    bool hex;         // takes :X and :x
};

// The fields in the order of ColorTemplate::Field, Literal left out.
constexpr std::array<Placeholder, 14> Placeholders = {{
    {u"r", 1, true, false},       {u"g", 2, true, false},       {u"b", 3, true, false},
    {u"hex", 4, false, true},     {u"hsl.h", 5, false, false},  {u"hsl.s", 6, false, false},
    {u"hsl.l", 7, false, false},  {u"hsv.h", 8, false, false},  {u"hsv.s", 9, false, false},
    {u"hsv.v", 10, false, false}, {u"oklch.l", 11, false, false}, {u"oklch.c", 12, false, false},
    {u"oklch.h", 13, false, false}, {u"name", 14, false, false},
}};

// value / 255 scaled by 10^decimals (times 100 for a percentage), halves up,
// in whole numbers so that no rounding is lost to floating point.
QString ratioText(int value, int decimals, int times)
{
    qint64 unit = 1;
    for (int i = 0; i < decimals; ++i)
        unit *= 10;
    // (2·value·times·unit + 255) / 510 is value·times·unit / 255, rounded halves up. For 128 as a
    // fraction with 3 decimals: 256255 / 510 = 502, so 0.502. As a percentage with 0 decimals:
    // 25855 / 510 = 50. With 9 decimals as a percentage, 2·255·100·10^9 still fits in 64 bits.
    const qint64 scaled = (2 * qint64(value) * times * unit + 255) / 510;
    QString text = QString::number(scaled / unit);
    // The remainder is left-padded to the number of decimals, so scaled 5 with 3 decimals reads
    // 0.005.
    if (decimals > 0)
        text += u'.' + QString::number(scaled % unit).rightJustified(decimals, u'0');
    return text;
}

} // namespace

// text is what lies between the braces, and start is its offset in the whole template, so every
// error is placed in the template's own positions.
std::optional<ColorTemplate::Part> ColorTemplate::placeholder(QStringView text, qsizetype start,
                                                              Error &error)
{
    // The name ends at the first colon, and everything after it is the style, further colons
    // included.
    const qsizetype colon = text.indexOf(u':');
    const QStringView name = colon < 0 ? text : text.left(colon);
    const Placeholder *found = nullptr;
    for (const Placeholder &p : Placeholders) {
        if (name == QStringView(p.name))
            found = &p;
    }
    if (!found) {
        // An empty name, as in {}, still gets length 1, so the fault marks the closing brace and
        // stays inside the text.
        error = {start, qMax<qsizetype>(1, name.size()),
                 QCoreApplication::translate("ColorTemplate", "unknown placeholder \"%1\"").arg(name)};
        return std::nullopt;
    }
    Part part;
    part.field = Field(found->field);
    if (colon < 0)
        return part;
    const QStringView style = text.mid(colon + 1);
    const qsizetype styleStart = start + colon + 1;
    const auto refuse = [&](const QString &why) {
        // Style faults start just after the colon; an empty style, as in {r:}, gets length 1 and
        // marks the closing brace.
        error = {styleStart, qMax<qsizetype>(1, style.size()), why};
        return std::nullopt;
    };
    // {hex} takes only X or x. r, g and b also take d, fN and pN. Every other name refuses any
    // style.
    if (found->hex || found->channel) {
        if (style == u"X")
            part.style = Style::Upper;
        else if (style == u"x")
            part.style = Style::Lower;
        else if (found->hex)
            return refuse(
                QCoreApplication::translate("ColorTemplate", "{hex} takes :X or :x, not \"%1\"").arg(style));
        else if (style == u"d")
            part.style = Style::Plain;
        else if (style.startsWith(u'f') || style.startsWith(u'p')) {
            part.style = style.startsWith(u'f') ? Style::Fraction : Style::Percent;
            // Without a digit, f means three decimals and p means none.
            part.decimals = part.style == Style::Fraction ? 3 : 0;
            const QStringView digits = style.mid(1);
            // At most one digit may follow. QChar::isDigit also accepts digits of other scripts,
            // whose code points lie above '9', so the last test keeps only ASCII 0 to 9.
            if (digits.size() > 1 || (digits.size() == 1 && !digits[0].isDigit())
                || (digits.size() == 1 && digits[0].unicode() > u'9')) {
                return refuse(
                    QCoreApplication::translate("ColorTemplate", "bad decimals \"%1\": %2 takes 0 to 9")
                        .arg(digits, style.left(1)));
            }
            if (digits.size() == 1)
                part.decimals = digits[0].unicode() - u'0';
        } else {
            return refuse(QCoreApplication::translate(
                              "ColorTemplate", "unknown style \"%1\": a channel takes d, X, x, fN or pN")
                              .arg(style));
        }
        return part;
    }
    return refuse(QCoreApplication::translate("ColorTemplate", "{%1} takes no style").arg(name));
}

std::optional<ColorTemplate> ColorTemplate::parse(QStringView text, Error *error)
{
    Error unused;
    // A null error pointer is allowed; faults then go to a local value that is discarded.
    Error &fault = error ? *error : unused;
    // An empty template is refused at position 0 with length 0, the only fault here with no width.
    if (text.isEmpty()) {
        fault = {
            0, 0,
            QCoreApplication::translate("ColorTemplate", "the template is empty: it would copy nothing")};
        return std::nullopt;
    }
    ColorTemplate result;
    QString literal;
    const auto endLiteral = [&] {
        if (literal.isEmpty())
            return;
        Part part;
        part.literal = literal;
        result.m_parts.push_back(std::move(part));
        literal.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A brace followed by the same brace is an escape, and both are consumed: a}}b gives the
        // literal a}b.
        const bool doubled = i + 1 < text.size() && text[i + 1] == c;
        if (c == u'}') {
            // Placeholders are consumed whole below, up to their closing brace, so a single }
            // reached here closes nothing.
            if (!doubled) {
                fault = {i, 1,
                         QCoreApplication::translate(
                             "ColorTemplate", "a \"}\" that closes nothing: write \"}}\" for a brace")};
                return std::nullopt;
            }
            literal += c;
            ++i;
        } else if (c == u'{') {
            if (doubled) {
                literal += c;
                ++i;
                continue;
            }
            const qsizetype close = text.indexOf(u'}', i + 1);
            const qsizetype open = text.indexOf(u'{', i + 1);
            // The placeholder must close before any further {: in {r{g}, the first brace is
            // reported as never closed.
            if (close < 0 || (open >= 0 && open < close)) {
                fault = {i, 1,
                         QCoreApplication::translate(
                             "ColorTemplate", "a \"{\" that is never closed: write \"{{\" for a brace")};
                return std::nullopt;
            }
            // The span between the braces is passed with start i + 1, the offset of its first
            // character.
            const auto part = placeholder(text.mid(i + 1, close - i - 1), i + 1, fault);
            if (!part)
                return std::nullopt;
            // Text gathered before the placeholder is flushed first, so the parts keep the
            // template's order.
            endLiteral();
            result.m_parts.push_back(*part);
            // Setting i to the closing brace lets the loop's ++i step past it.
            i = close;
        } else {
            literal += c;
        }
    }
    // This flushes any trailing text. For #{hex:x}; the parts are the literal #, Hex in lower
    // case, and the literal ;.
    endLiteral();
    return result;
}

// Tracing the parts above, format(255, 99, 71) gives #ff6347;.
std::optional<QString> ColorTemplate::format(int r, int g, int b) const
{
    // Each model function runs at most once, and only when asked for.
    std::optional<CssColor::Whole> hsl, hsv;
    std::optional<CssColor::OklchTexts> oklch;
    const std::array<int, 3> channels{r, g, b};
    QString out;
    for (const Part &part : m_parts) {
        switch (part.field) {
        case Field::Literal:
            out += part.literal;
            break;
        case Field::Red:
        case Field::Green:
        case Field::Blue: {
            // Red, Green and Blue are consecutive in Field, so their distance from Red indexes the
            // channels; the HSL and HSV groups are indexed the same way below.
            const int v = channels[size_t(part.field) - size_t(Field::Red)];
            switch (part.style) {
            case Style::Plain:
                out += ColorCodes::ChannelText(v);
                break;
            case Style::Upper:
                out += ColorCodes::HexadecimalPair(v);
                break;
            case Style::Lower:
                out += ColorCodes::HexadecimalPair(v).toLower();
                break;
            case Style::Fraction:
                out += ratioText(v, part.decimals, 1);
                break;
            case Style::Percent:
                out += ratioText(v, part.decimals, 100);
                break;
            }
            break;
        }
        case Field::Hex: {
            const QString code = ColorCodes::HexadecimalNotSharpCode(r, g, b);
            // Any style other than Lower gives upper-case RRGGBB.
            out += part.style == Style::Lower ? code.toLower() : code;
            break;
        }
        case Field::HslHue:
        case Field::HslSaturation:
        case Field::HslLightness:
            if (!hsl)
                hsl = CssColor::HslOf(r, g, b);
            out += QString::number((*hsl)[size_t(part.field) - size_t(Field::HslHue)]);
            break;
        case Field::HsvHue:
        case Field::HsvSaturation:
        case Field::HsvValue:
            if (!hsv)
                hsv = CssColor::HsvOf(r, g, b);
            out += QString::number((*hsv)[size_t(part.field) - size_t(Field::HsvHue)]);
            break;
        case Field::OklchLightness:
        case Field::OklchChroma:
        case Field::OklchHue:
            if (!oklch)
                oklch = CssColor::OklchTextsOf(r, g, b);
            // The OKLCH parts take CssColor's ready-made texts rather than formatting numbers
            // here.
            out += part.field == Field::OklchLightness ? oklch->lightness
                   : part.field == Field::OklchChroma  ? oklch->chroma
                                                       : oklch->hue;
            break;
        case Field::Name: {
            const QString name = CssColor::Name(r, g, b);
            // An empty name fails the whole format, so no text with a gap is ever returned.
            if (name.isEmpty())
                return std::nullopt;
            out += name;
            break;
        }
        }
    }
    return out;
}
