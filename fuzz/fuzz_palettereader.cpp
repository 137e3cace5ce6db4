// Feeds arbitrary bytes to the palette reader, both as a file that claims to
// be a GIMP palette and as any text, and checks what must hold whatever the
// bytes are: a refusal takes no colour and says why, every colour read is in
// range, and what was read is written and read back the same. The bytes may
// be UTF-8 or UTF-16 after its byte order mark (the line count below, on the
// bytes, is then an upper bound).

#include "palettefile.h"

#include <QByteArrayView>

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

qsizetype lineCount(QByteArrayView data)
{
    qsizetype n = 1;
    for (qsizetype i = 0; i < data.size(); ++i) {
        if (data[i] == '\n' || (data[i] == '\r' && (i + 1 == data.size() || data[i + 1] != '\n')))
            ++n;
    }
    return n;
}

QList<PaletteFile::Channels> channelsOf(const PaletteFile::Content &content)
{
    QList<PaletteFile::Channels> channels;
    for (const PaletteFile::Color &color : content.colors)
        channels << color.channels;
    return channels;
}

void check(QByteArrayView data, const PaletteFile::Content &content)
{
    require(content.translucent >= 0 && content.translucent <= data.size(), "translucent colours are counted");
    if (content.error) {
        require(content.colors.isEmpty(), "a refused file gives no colour");
        require(!content.error->what.isEmpty(), "a refusal says why");
        require(content.error->line >= 0 && content.error->line <= lineCount(data), "a refusal names a line of the file");
        return;
    }
    require(!content.colors.isEmpty(), "a file read holds a colour");
    require(data.size() <= PaletteFile::MaxBytes, "a file over the limit is refused");
    for (const PaletteFile::Color &color : content.colors) {
        for (const int channel : color.channels)
            require(channel >= 0 && channel <= 255, "channels are 0 to 255");
        require(!color.name.contains(u'\n') && !color.name.contains(u'\r'), "a name is on one line");
    }
    // Written in each format and read again, the same colours.
    const QList<PaletteFile::Channels> colors = channelsOf(content);
    for (const auto format : {PaletteFile::Format::Gpl, PaletteFile::Format::Css, PaletteFile::Format::Text}) {
        const QByteArray written = PaletteFile::write(format, colors, content.colors.constFirst().name);
        const PaletteFile::Content again = PaletteFile::read(written, format == PaletteFile::Format::Gpl);
        require(!again.error.has_value(), "a written palette reads back");
        require(channelsOf(again) == colors, "colours survive a round trip");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const PaletteFile::Content claimed = PaletteFile::read(bytes, true);
    const PaletteFile::Content any = PaletteFile::read(bytes, false);
    check(bytes, claimed);
    check(bytes, any);
    // A file read as a GIMP palette reads the same whatever its name says.
    if (!claimed.error)
        require(!any.error && any.colors == claimed.colors && any.translucent == claimed.translucent,
                "a GIMP palette is found by its header");
    return 0;
}
