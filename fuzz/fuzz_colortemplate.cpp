// Feeds arbitrary text to the template parser of the copy formats, read from
// the bytes as UTF-8 and as UTF-16 code units, and checks what must hold: a
// fault lies inside the text and says why; a template formats every colour
// to some text (or to nothing only for a CSS name the colour lacks); a text
// without braces is copied as it stands.

#include "colortemplate.h"

#include <QString>
#include <QStringView>

#include <array>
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
    ColorTemplate::Error error;
    const auto parsed = ColorTemplate::parse(text, &error);
    if (!parsed) {
        require(error.position >= 0 && error.length >= 0, "a fault has a place");
        require(error.position + error.length <= text.size(), "a fault lies inside the text");
        require(!error.reason.isEmpty(), "a fault says why");
        return;
    }
    const bool braces = text.contains(u'{') || text.contains(u'}');
    for (const auto &[r, g, b] : {std::array{0, 0, 0}, std::array{255, 255, 255},
                                  std::array{255, 99, 71}, std::array{1, 128, 254}}) {
        const auto copied = parsed->format(r, g, b);
        if (!copied) {
            require(text.contains(QStringLiteral("{name}")), "only a name goes missing");
            continue;
        }
        require(!copied->isEmpty(), "a template never copies an empty text");
        if (!braces)
            require(*copied == text, "a text without braces is copied as it stands");
    }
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
