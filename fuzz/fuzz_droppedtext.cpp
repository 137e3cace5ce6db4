// Feeds arbitrary text to the parser of dropped colour texts, read from the
// bytes as UTF-8 and as UTF-16 code units (lone surrogates and NULs among
// them), and checks what must hold: channels in range, white space around the
// text changes nothing, and the forms the parser names read as the same
// colour.

#include "colorcodes.h"
#include "colortext.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

void fuzzText(QStringView text)
{
    const auto dropped = ColorText::Dropped(text);
    const auto copied = ColorText::Copied(text);
    if (copied) {
        for (const int channel : *copied)
            require(channel >= 0 && channel <= 255, "copied channels are 0 to 255");
        // The hexadecimal codes the copy commands write are also taken as drops.
        if (!text.contains(u','))
            require(dropped == copied, "a copied hexadecimal code drops as the same colour");
    }
    // Around the text, white space changes nothing.
    const QString padded = QStringLiteral(" \t") + text.toString() + QStringLiteral("\r\n");
    require(ColorText::Dropped(padded) == dropped, "white space around a dropped text changes nothing");
    if (!dropped)
        return;
    const auto [r, g, b] = *dropped;
    for (const int channel : *dropped)
        require(channel >= 0 && channel <= 255, "dropped channels are 0 to 255");
    // An accepted text is short: six digits, or rgb() with three values.
    require(text.trimmed().size() <= 21, "an accepted text is one of the short forms");
    // Every form the parser names reads as the same colour.
    require(ColorText::Dropped(ColorCodes::HexadecimalCode(r, g, b)) == dropped, "#RRGGBB reads back");
    require(ColorText::Dropped(ColorCodes::HexadecimalNotSharpCode(r, g, b)) == dropped, "RRGGBB reads back");
    require(ColorText::Dropped(QStringLiteral("rgb(%1, %2, %3)").arg(r).arg(g).arg(b)) == dropped,
            "rgb(R, G, B) reads back");
    require(ColorText::Dropped(QStringLiteral("rgb(%1 %2 %3)").arg(r).arg(g).arg(b)) == dropped,
            "rgb(R G B) reads back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const char *bytes = reinterpret_cast<const char *>(data);
    fuzzText(QString::fromUtf8(bytes, qsizetype(size)));
    QString units(qsizetype(size / 2), Qt::Uninitialized);
    for (std::size_t i = 0; i + 1 < size; i += 2)
        units[qsizetype(i / 2)] = QChar(char16_t(data[i] | (data[i + 1] << 8)));
    fuzzText(units);
    return 0;
}
