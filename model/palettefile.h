#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <span>

// Palettes that other tools read and write: GIMP's palette (also read by
// Inkscape, Krita, Scribus and Aseprite), CSS custom properties, and plain
// text with one code a line.
namespace PaletteFile {

enum class Format { Gpl, Css, Text };

using Channels = std::array<int, 3>;  // red, green, blue, 0 to 255

// The format the ending of a file name selects, of any case: .gpl, .css, .txt.
std::optional<Format> formatOfName(QStringView fileName);

// The palette of the given colours, in their order. A GIMP palette names
// each colour by its CSS name where it has one, else by its #RRGGBB; its
// Name: line is paletteName, with line breaks and other control characters
// made blanks, or "Tintbox" when that leaves nothing. Line ends are LF.
QByteArray write(Format format, std::span<const Channels> colors, QStringView paletteName);

// A palette larger than this is refused unread.
inline constexpr qsizetype MaxBytes = 1024 * 1024;

struct Color
{
    Channels channels{};
    // The colour's name in a GIMP palette, for display only; empty elsewhere.
    QString name;

    friend bool operator==(const Color &, const Color &) = default;
};

} // namespace PaletteFile

// Moved in memory as bytes when a list of them grows.
Q_DECLARE_TYPEINFO(PaletteFile::Color, Q_RELOCATABLE_TYPE);

namespace PaletteFile {

struct Error
{
    int line = 0;  // the line concerned, 0 for the whole file
    QString what;  // in words for the user
};

struct Content
{
    QList<Color> colors;
    std::optional<Error> error;  // set: no colour is taken
    // Colours left out because their alpha is below 255: the library keeps
    // opaque colours alone. Also counted when the file is refused.
    int translucent = 0;
    // Codes left out because they are CMYK inks (CMYK="#CCMMYYKK"), not RGB.
    int cmyk = 0;
};

// Reads a palette. Content that begins with the GIMP header is a GIMP
// palette, and so must be a file that claims to be one (claimedGpl, from its
// name): comments and blank lines are skipped, the Name: and Columns: lines
// are allowed, and every other line must be "R G B" with an optional name;
// after a "Channels: RGBA" line, "R G B A" with an optional name.
// Any other text yields each #RRGGBB, #RGB, #RRGGBBAA and #RGBA code in it,
// of either case, where no ASCII letter, digit, "_" or "-" stands on either
// side, and each colour function that ColorText::Function() reads
// (rgb(), rgba(), hsl(), hsla()) where none stands before its name. A code
// that is the value of a CMYK attribute (Scribus's CMYK="#CCMMYYKK") is no
// colour of RGB: it is left out and counted in `cmyk`. A colour whose alpha
// is below 255 (FF, F, or below 1 in a function) is left out and counted in
// `translucent`. Refused whole: more than MaxBytes, a NUL or another control
// character that text does not hold (binary), a GIMP palette with a bad
// line, no colour at all. The text is UTF-8, or UTF-16 when it begins with
// its byte order mark (either byte order) and holds a NUL byte, as UTF-16
// holding any ASCII character does; what does not decode is read as U+FFFD.
Content read(QByteArrayView bytes, bool claimedGpl);

} // namespace PaletteFile
