// Feeds arbitrary bytes to the library file reader, the colour of a decimal
// code and the parsing of a whole library, and checks what must hold whatever
// the bytes are. A broken invariant aborts, which libFuzzer reports as a crash.

#include "colorcodes.h"
#include "library.h"
#include "libraryreader.h"
#include "libraryslot.h"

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

void checkColor(QByteArrayView code)
{
    if (const auto color = ColorOfDecimalCode(code))
        require(*color < (1u << 24), "a swatch colour fits in 24 bits");
}

qsizetype lineEnds(QByteArrayView data)
{
    qsizetype n = 0;
    for (qsizetype i = 0; i < data.size(); ++i) {
        if (data[i] == '\n' || (data[i] == '\r' && (i + 1 == data.size() || data[i + 1] != '\n')))
            ++n;
    }
    return n;
}

void fuzzReader(QByteArrayView data)
{
    LibraryReader reader(data);
    const qsizetype maxLine = lineEnds(data) + 1;
    qsizetype fields = 0;
    qsizetype bytes = 0;
    int lastLine = 1;
    while (const auto field = reader.readField()) {
        ++fields;
        bytes += field->size();
        // Every field consumes at least one byte, so reading ends.
        require(fields <= data.size(), "no more fields than bytes");
        require(bytes <= data.size(), "fields are taken from the data");
        require(reader.line() >= lastLine && reader.line() <= maxLine, "line numbers advance in range");
        require(reader.error().isEmpty(), "no error while fields are read");
        lastLine = reader.line();
        // Every field is tried as a decimal code, not only every second one:
        // a file shifted by one field puts any field in that place.
        checkColor(*field);
    }
    require(!reader.error().isEmpty(), "reading stops only with an error");
    require(reader.line() >= lastLine && reader.line() <= maxLine, "error line in range");
    require(!reader.readField().has_value(), "the error stays");
}

bool hasQuote(const Library &library)
{
    for (int i = 0; i < library.LibraryCount(); ++i) {
        if (library.slot(i).hexCode.contains('"') || library.slot(i).decimalCode.contains('"'))
            return true;
    }
    return false;
}

void fuzzLibrary(QByteArrayView data)
{
    Library library(QStringLiteral("/nonexistent/color.lib"));
    const auto error = library.loadContent(data);
    const int count = library.LibraryCount();
    require(count >= 0 && count <= Library::SlotCount, "LibraryCount within 0 to 20");
    if (error) {
        require(error->line >= 1 && error->line <= lineEnds(data) + 1, "error names a line of the file");
        require(!error->what.isEmpty(), "error says what is wrong");
    } else if (count < Library::SlotCount) {
        require(library.LoadedDecimal(count) == ColorCodes::EmptyDecimalCode,
                "a short library ends at an end marker");
    }
    for (int i = 0; i < Library::SlotCount; ++i) {
        const LibrarySlot &slot = library.slot(i);
        if (i < count) {
            require(!slot.isEmpty(), "counted slots are filled");
            const auto color = ColorOfDecimalCode(slot.decimalCode);
            require(color.has_value() && *color == slot.color, "swatch is the colour of the decimal code");
            require(slot.color < (1u << 24), "a swatch colour fits in 24 bits");
            require(slot.hexCode == library.LoadedHex(i), "slot shows the hex code read");
        } else {
            require(slot == LibrarySlot::empty(), "slots beyond the count are empty");
        }
    }

    // What was read is written back so that it reads the same, unless a code
    // holds a double quote, which the format cannot carry.
    if (error || hasQuote(library))
        return;
    const QByteArray written = library.fileContent();
    Library again(QStringLiteral("/nonexistent/color.lib"));
    require(!again.loadContent(written).has_value(), "a written library reads back");
    require(again.LibraryCount() == count, "count survives a round trip");
    for (int i = 0; i < Library::SlotCount; ++i)
        require(again.slot(i) == library.slot(i), "slots survive a round trip");
    require(again.fileContent() == written, "a second write gives the same bytes");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    fuzzReader(bytes);
    checkColor(bytes);
    fuzzLibrary(bytes);
    return 0;
}
