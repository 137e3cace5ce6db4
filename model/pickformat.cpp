/*
 * Maps the command-line format names to PickFormat values and turns a colour into the text of a
 * format by handing it to the ColorCodes or CssColor function that makes it. The one Formats table
 * drives both the name lookup and the help list, so a format added there shows in both.
 */
#include "pickformat.h"

#include "colorcodes.h"
#include "csscolor.h"

namespace PickFormats {

namespace {

struct Named
{
    const char16_t *name;
    PickFormat format;
};

constexpr Named Formats[] = {
    {u"hex", PickFormat::Hex},     {u"html", PickFormat::Html},   {u"decimal", PickFormat::Decimal},
    {u"rgb", PickFormat::Rgb},     {u"hsl", PickFormat::Hsl},     {u"oklch", PickFormat::Oklch},
    {u"name", PickFormat::Name},
};

} // namespace

std::optional<PickFormat> ofName(QStringView name)
{
    for (const Named &f : Formats) {
        // An exact, case-sensitive match: "HEX" or " hex" gives nothing.
        if (name == QStringView(f.name))
            return f.format;
    }
    return std::nullopt;
}

QString names()
{
    QString list;
    for (const Named &f : Formats) {
        if (!list.isEmpty())
            list += u", ";
        list += QStringView(f.name);
    }
    return list;
}

QString text(PickFormat format, int red, int green, int blue)
{
    switch (format) {
    case PickFormat::Hex:
        return ColorCodes::HexadecimalNotSharpCode(red, green, blue);
    case PickFormat::Html:
        return ColorCodes::HexadecimalCode(red, green, blue);
    case PickFormat::Decimal:
        return ColorCodes::DecimalCode(red, green, blue);
    case PickFormat::Rgb:
        return CssColor::Text(CssColor::Form::Rgb, red, green, blue);
    case PickFormat::Hsl:
        return CssColor::Text(CssColor::Form::Hsl, red, green, blue);
    case PickFormat::Oklch:
        return CssColor::Text(CssColor::Form::Oklch, red, green, blue);
    case PickFormat::Name:
        return CssColor::Text(CssColor::Form::Name, red, green, blue);
    }
    // Reached only for a value outside the enumeration, as each case returns.
    return QString();
}

} // namespace PickFormats
