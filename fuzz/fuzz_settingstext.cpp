// Feeds arbitrary bytes to the settings file's reader and checks what must
// hold: the text written back reads back to itself (one write repairs the
// file for good), and any text value, read from the bytes as UTF-16 code units
// (NULs and control characters among them), is escaped and read back
// unchanged.

#include "settingstext.h"

#include <QString>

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QByteArray written = SettingsText(bytes).text();
    require(SettingsText(written).text() == written, "the text written back reads back to itself");

    // UTF-8 in the file holds no lone surrogate.
    const QString value(reinterpret_cast<const QChar *>(data), qsizetype(size / 2));
    if (!value.isValidUtf16())
        return 0;
    require(SettingsText::unescaped(SettingsText::escaped(value)) == value, "a value reads back as written");
    SettingsText text;
    text.setValue(QStringLiteral("Group"), QStringLiteral("1/key"), value);
    require(SettingsText(text.text()).value(u"Group", u"1/key") == value, "a value set reads back from the file");
    return 0;
}
