// Palettes for other tools: each format written byte for byte, the reader's
// edge cases and hostile input, and the round trip.

#include "palettefile.h"

#include <QTest>

using PaletteFile::Channels;
using PaletteFile::Format;

// Both types must be metatypes before addColumn and QFETCH can carry them.
Q_DECLARE_METATYPE(Channels)
Q_DECLARE_METATYPE(PaletteFile::Format)

namespace {

// In GIMP output, three of these are written with a colour name and {1, 2, 3} with its code, as
// the write rows show.
const QList<Channels> Four = {{255, 99, 71}, {1, 2, 3}, {0, 0, 0}, {255, 255, 255}};

QList<Channels> channelsOf(const PaletteFile::Content &content)
{
    QList<Channels> channels;
    for (const PaletteFile::Color &color : content.colors)
        channels << color.channels;
    return channels;
}

QStringList namesOf(const PaletteFile::Content &content)
{
    QStringList names;
    for (const PaletteFile::Color &color : content.colors)
        names << color.name;
    return names;
}

// The text as UTF-16 with its byte order mark, as Windows programs save it.
QByteArray utf16(const QString &text, bool bigEndian)
{
    // The byte order mark comes first. Each UTF-16 unit is then split into two bytes, the high
    // byte first for big endian and the low byte first for little endian.
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

// n different colours, in a palette of the given format.
QList<Channels> manyColors(int n)
{
    QList<Channels> colors;
    for (int i = 0; i < n; ++i)
        colors << Channels{i % 256, (i * 7) % 256, (i / 256) % 256};
    return colors;
}

} // namespace

class tst_PaletteFile : public QObject
{
    Q_OBJECT

private slots:
    void formatOfName_data();
    void formatOfName();
    void write_data();
    void write();
    void read_data();
    void read();
    void refused_data();
    void refused();
    void leftOutAndCounted_data();
    void leftOutAndCounted();
    void roundTrip_data();
    void roundTrip();
};

void tst_PaletteFile::formatOfName_data()
{
    QTest::addColumn<QString>("name");
    // An int column lets one number stand for "no format", which a Format column could not.
    QTest::addColumn<int>("format"); // -1: none

    QTest::newRow("gpl") << "favourites.gpl" << int(Format::Gpl);
    QTest::newRow("GPL") << "/tmp/A.GPL" << int(Format::Gpl);
    QTest::newRow("css") << "colours.css" << int(Format::Css);
    QTest::newRow("txt") << "codes.Txt" << int(Format::Text);
    QTest::newRow("none") << "palette" << -1;
    QTest::newRow("other") << "palette.png" << -1;
    // The ending must be the last suffix, and it is matched without regard to case, as the "GPL"
    // and "Txt" rows show.
    QTest::newRow("ending inside the name") << "a.gpl.bak" << -1;
}

void tst_PaletteFile::formatOfName()
{
    QFETCH(QString, name);
    QFETCH(int, format);
    const auto found = PaletteFile::formatOfName(name);
    // formatOfName returns an optional, which is mapped to -1 when empty so it can be compared
    // with the column.
    QCOMPARE(found ? int(*found) : -1, format);
}

void tst_PaletteFile::write_data()
{
    QTest::addColumn<Format>("format");
    QTest::addColumn<QList<Channels>>("colors");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("expected");

    // GIMP rows right-align each channel in three columns with one space between, then add a tab
    // and a name. A colour with a known name gets that name, and any other colour gets its #RRGGBB
    // code. The header always says "Columns: 5".
    QTest::newRow("gpl") << Format::Gpl << Four << "favourites"
                         << QByteArray("GIMP Palette\nName: favourites\nColumns: 5\n"
                                       "255  99  71\ttomato\n"
                                       "  1   2   3\t#010203\n"
                                       "  0   0   0\tblack\n"
                                       "255 255 255\twhite\n");
    QTest::newRow("gpl, no colour") << Format::Gpl << QList<Channels>{} << "empty"
                                    << QByteArray("GIMP Palette\nName: empty\nColumns: 5\n");
    // Each line break, tab and CR in the name becomes a space. That is why "\r é" turns into two
    // spaces before é, and é is written as the UTF-8 bytes C3 A9.
    QTest::newRow("gpl, a name with line breaks and tabs")
        << Format::Gpl << QList<Channels>{{0, 255, 255}} << "two\nlines\tand\r é"
        << QByteArray("GIMP Palette\nName: two lines and  \xC3\xA9\nColumns: 5\n  0 255 255\taqua\n");
    // A name that is empty, or that is only blanks once breaks become spaces, is replaced by
    // "Tintbox".
    QTest::newRow("gpl, an empty name") << Format::Gpl << QList<Channels>{{0, 0, 0}} << ""
                                        << QByteArray("GIMP Palette\nName: Tintbox\nColumns: 5\n  0   0   0\tblack\n");
    QTest::newRow("gpl, a name of blanks and line breaks")
        << Format::Gpl << QList<Channels>{} << " \n\t " << QByteArray("GIMP Palette\nName: Tintbox\nColumns: 5\n");
    // CSS and text output ignore the name. They write upper-case codes, and CSS numbers its
    // properties from 1.
    QTest::newRow("css") << Format::Css << Four << "ignored"
                         << QByteArray(":root {\n"
                                       "  --tintbox-1: #FF6347;\n"
                                       "  --tintbox-2: #010203;\n"
                                       "  --tintbox-3: #000000;\n"
                                       "  --tintbox-4: #FFFFFF;\n"
                                       "}\n");
    QTest::newRow("css, no colour") << Format::Css << QList<Channels>{} << "" << QByteArray(":root {\n}\n");
    QTest::newRow("txt") << Format::Text << Four << "ignored"
                         << QByteArray("#FF6347\n#010203\n#000000\n#FFFFFF\n");
}

void tst_PaletteFile::write()
{
    QFETCH(Format, format);
    QFETCH(QList<Channels>, colors);
    QFETCH(QString, name);
    QFETCH(QByteArray, expected);
    // The output is compared byte for byte, so spacing and the final newline are part of the
    // contract.
    QCOMPARE(PaletteFile::write(format, colors, name), expected);
}

void tst_PaletteFile::read_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // claimedGpl tells read whether the caller expects a GIMP palette. Even when it is false, the
    // "GIMP Palette" header is still recognised, as a later row shows.
    QTest::addColumn<bool>("claimedGpl");
    QTest::addColumn<QList<Channels>>("colors");
    QTest::addColumn<QStringList>("names");

    const QList<Channels> two = {{255, 99, 71}, {1, 2, 3}};
    QTest::newRow("gpl")
        << QByteArray("GIMP Palette\nName: x\nColumns: 5\n255  99  71\ttomato\n  1   2   3\t#010203\n")
        << true << two << QStringList{"tomato", "#010203"};
    // Comment lines, blank or blank-only lines and "Name:" headers are skipped. A colour with
    // nothing after its numbers, even with a trailing blank, gets an empty name.
    QTest::newRow("gpl, CR LF, comments, blanks, no name")
        << QByteArray("GIMP Palette\r\n# a comment\r\n\r\n   \r\nName: x\r\n#\r\n255 99 71\r\n1 2 3 \r\n")
        << true << two << QStringList{"", ""};
    QTest::newRow("gpl, lone CR line ends") << QByteArray("GIMP Palette\r255 99 71 a\r1 2 3 b\r") << true
                                            << two << QStringList{"a", "b"};
    // Tabs separate numbers like spaces do. The name is trimmed at both ends but keeps its inner
    // runs of blanks.
    QTest::newRow("gpl, names with blanks and tabs")
        << QByteArray("GIMP Palette\n255\t99\t71\t Dark  red   tone \n1 2 3  Mid  grey\n") << true << two
        << QStringList{"Dark  red   tone", "Mid  grey"};
    QTest::newRow("gpl, UTF-8 byte order mark and name")
        << QByteArray("\xEF\xBB\xBFGIMP Palette\n255 99 71 Tomate \xC3\xA9t\xC3\xA9\n1 2 3\n") << true << two
        << QStringList{QString::fromUtf8("Tomate été"), ""};
    // Bytes that are not valid UTF-8 each become U+FFFD. The single byte E9 gives one replacement,
    // and FF FE give two.
    QTest::newRow("gpl, a name that is not UTF-8")
        << QByteArray("GIMP Palette\n255 99 71 caf\xE9\n1 2 3 \xFF\xFE\n") << true << two
        << QStringList{QString::fromUtf8("caf\uFFFD"), QString::fromUtf8("\uFFFD\uFFFD")};
    QTest::newRow("gpl found by its header whatever the name")
        << QByteArray("GIMP Palette\n255 99 71\n1 2 3\n") << false << two << QStringList{"", ""};
    // Leading zeros are read as decimal, so 099 is 99.
    QTest::newRow("gpl, leading zeros") << QByteArray("GIMP Palette\n255 099 071\n001 002 003\n") << true
                                        << two << QStringList{"", ""};

    // With "Channels: RGBA", a fourth number of 255 marks the colour opaque, and it is kept as
    // RGB.
    QTest::newRow("gpl, Channels: RGBA and opaque colours")
        << QByteArray("GIMP Palette\nChannels: RGBA\n#\n255  99  71 255\ttomato\n  1   2   3 255\n") << true << two
        << QStringList{"tomato", ""};
    QTest::newRow("gpl, Channels: RGB") << QByteArray("GIMP Palette\nChannels: RGB\n255 99 71\n1 2 3\n") << true
                                        << two << QStringList{"", ""};
    // A UTF-16 byte order mark switches decoding for GIMP palettes and for plain codes alike.
    QTest::newRow("gpl, UTF-16 LE with its byte order mark")
        << utf16(QStringLiteral("GIMP Palette\r\n255 99 71 Tomate \u00e9t\u00e9\r\n1 2 3\r\n"), false) << true
        << two << QStringList{QString::fromUtf8("Tomate été"), ""};
    QTest::newRow("codes, UTF-16 BE with its byte order mark")
        << utf16(QStringLiteral(":root { --a: #FF6347; --b: #010203; }\n"), true) << false << two
        << QStringList{"", ""};
    QTest::newRow("codes, UTF-16 LE with its byte order mark")
        << utf16(QStringLiteral("#ff6347\n#010203\n"), false) << false << two << QStringList{"", ""};
    // Eight- and four-digit codes are accepted when their alpha is full. #F00F doubles each digit
    // to give {255, 0, 0}.
    QTest::newRow("opaque #RRGGBBAA and #RGBA") << QByteArray("#FF6347ff #F00F") << false
                                                << QList<Channels>{{255, 99, 71}, {255, 0, 0}}
                                                << QStringList{"", ""};
    QTest::newRow("css custom properties")
        << QByteArray(":root {\n  --tintbox-1: #FF6347;\n  --tintbox-2: #010203;\n}\n") << false << two
        << QStringList{"", ""};
    QTest::newRow("txt, lower and upper case, CR LF")
        << QByteArray("#ff6347\r\n#010203\r\n") << false << two << QStringList{"", ""};
    // #RGB doubles each digit, so #0f0 is {0, 255, 0}. Upper- and lower-case digits are both
    // accepted.
    QTest::newRow("#RGB") << QByteArray("#F00 #0f0\n#00F") << false
                          << QList<Channels>{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}}
                          << QStringList{"", "", ""};
    // Codes are found next to punctuation such as ':', '(', quotes and '.'. #abc gives {170, 187,
    // 204} and #DEF gives {221, 238, 255}.
    QTest::newRow("codes in prose and style sheets")
        << QByteArray("a { color:#FF6347 } b{background:#010203;}\n(#abc), '#DEF'.")
        << false
        << QList<Channels>{{255, 99, 71}, {1, 2, 3}, {170, 187, 204}, {221, 238, 255}}
        << QStringList{"", "", "", ""};
    // Of all the candidates in this row, exactly one yields a colour.
    QTest::newRow("not codes: selectors, 5, 7 and 9 digits, words")
        << QByteArray("div#add #ff6347x #abc-d #12345 #1234567 #123456789 x#123456 ##FF6347")
        << false << QList<Channels>{{255, 99, 71}} << QStringList{""};
    // Bytes that are not UTF-8 around the codes do not stop them from being found.
    QTest::newRow("codes among bytes that are not UTF-8")
        << QByteArray("\xFF\xFE#FF6347\xE9#010203\x80") << false << two << QStringList{"", ""};
    // The input is produced by write in text form, and read must keep all 500 colours in order
    // with empty names.
    QTest::newRow("more colours than any library holds")
        << PaletteFile::write(Format::Text, manyColors(500), u"") << false << manyColors(500)
        << QStringList(500, QString());
    // Both comma and space syntax are read, and hsl is converted to RGB. For hsla(120, 100%, 25%,
    // 1), the chroma is (1 - |2 × 0.25 - 1|) × 1 = 0.5, and the green channel is 0.5 × 255 =
    // 127.5, which gives 128.
    QTest::newRow("style sheet with colour functions")
        << QByteArray(".a { color: rgb(255, 99, 71) }\n.b { color: hsl(240 100% 50%); }\n"
                      ".c{color:rgba(1 2 3 / 1)}\n.d { color: hsla(120, 100%, 25%, 1) }")
        << false << QList<Channels>{{255, 99, 71}, {0, 0, 255}, {1, 2, 3}, {0, 128, 0}}
        << QStringList{"", "", "", ""};
    // Every function form in this row is refused, so the plain code is the only colour found.
    QTest::newRow("not functions: glued, upper case, other blanks, unclosed")
        << QByteArray("xrgb(1, 2, 3) RGB(4, 5, 6) rgb(7,8,9) my-hsl(9 100% 64%) #010203 rgb(1 2 3")
        << false << QList<Channels>{{1, 2, 3}} << QStringList{""};
    // The input is exactly MaxBytes long, eight code bytes plus padding, and it is still accepted.
    // The refused row adds one byte more.
    QTest::newRow("a full MiB")
        << (QByteArray("#FF6347\n") + QByteArray(PaletteFile::MaxBytes - 8, ' ')) << false
        << QList<Channels>{{255, 99, 71}} << QStringList{""};
}

void tst_PaletteFile::read()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, claimedGpl);
    QFETCH(QList<Channels>, colors);
    QFETCH(QStringList, names);

    const PaletteFile::Content content = PaletteFile::read(bytes, claimedGpl);
    // On failure, QVERIFY2 prints the reader's own message.
    QVERIFY2(!content.error, content.error ? qPrintable(content.error->what) : "");
    QCOMPARE(channelsOf(content), colors);
    QCOMPARE(namesOf(content), names);
}

void tst_PaletteFile::refused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("claimedGpl");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("what");

    QTest::newRow("empty") << QByteArray() << false << 0 << "it holds no colour code (#RRGGBB or #RGB)";
    QTest::newRow("text without a code") << QByteArray("red green #GGHHII\n") << false << 0
                                         << "it holds no colour code (#RRGGBB or #RGB)";
    // MaxBytes + 1 bytes is refused for size even though a valid code comes first.
    QTest::newRow("over 1 MiB, codes in it")
        << (QByteArray("#FF6347\n") + QByteArray(PaletteFile::MaxBytes - 7, ' ')) << false << 0
        << "it is larger than 1 MiB";
    QTest::newRow("2 MiB") << QByteArray(2 * PaletteFile::MaxBytes, '#') << false << 0
                           << "it is larger than 1 MiB";
    // The length is given explicitly because the literal holds a NUL, at which the const char *
    // constructor would stop.
    QTest::newRow("NUL bytes") << QByteArray("#FF6347\0#010203", 15) << false << 0
                               << "it is not a text file";
    // The PNG signature holds control bytes, so the input is refused as not text even though a
    // code follows.
    QTest::newRow("a PNG's first bytes") << QByteArray("\x89PNG\r\n\x1A\n#FF6347") << false << 0
                                         << "it is not a text file";
    QTest::newRow("gpl without its header") << QByteArray("255 99 71 tomato\n") << true << 1
                                            << "its first line is not \"GIMP Palette\", so it is no GIMP palette";
    QTest::newRow("gpl, header only") << QByteArray("GIMP Palette\nName: x\nColumns: 5\n# none\n") << true
                                      << 0 << "the GIMP palette holds no colour";
    const QString bad = QStringLiteral("line %1 is not a colour of a GIMP palette "
                                       "(three numbers from 0 to 255, then a name): %2");
    QTest::newRow("gpl, a value over 255")
        << QByteArray("GIMP Palette\n1 2 3\n\n256 0 0 x\n") << true << 4 << bad.arg(4).arg("\"256 0 0 x\"");
    // The CR of a CR LF ending is not part of the quoted line, and the line number still advances.
    QTest::newRow("gpl, two values") << QByteArray("GIMP Palette\r\n1 2\r\n") << true << 2
                                     << bad.arg(2).arg("\"1 2\"");
    QTest::newRow("gpl, a code") << QByteArray("GIMP Palette\nFF6347 tomato\n") << true << 2
                                 << bad.arg(2).arg("\"FF6347 tomato\"");
    QTest::newRow("gpl, a sign") << QByteArray("GIMP Palette\n1 -2 3\n") << true << 2
                                 << bad.arg(2).arg("\"1 -2 3\"");
    QTest::newRow("gpl, a name glued on") << QByteArray("GIMP Palette\n1 2 3red\n") << true << 2
                                          << bad.arg(2).arg("\"1 2 3red\"");
    // An unknown "Channels:" value is reported like a malformed colour line, at its own line.
    QTest::newRow("gpl, unknown channels") << QByteArray("GIMP Palette\nChannels: CMYK\n1 2 3\n") << true << 2
                                           << bad.arg(2).arg("\"Channels: CMYK\"");
    // After "Channels: RGBA", a colour line with only three numbers is refused, and the message
    // names the four-number form.
    QTest::newRow("gpl, Channels: RGBA and three numbers")
        << QByteArray("GIMP Palette\nChannels: RGBA\n1 2 3 255\n1 2 3\n") << true << 4
        << QStringLiteral("line 4 is not a colour of a GIMP palette with \"Channels: RGBA\" "
                          "(four numbers from 0 to 255, then a name): \"1 2 3\"");
    // A NUL is refused after UTF-16 decoding too, not only as a raw byte.
    QTest::newRow("UTF-16 holding NUL") << utf16(QStringLiteral("#FF6347\u0000"), false) << false << 0
                                        << "it is not a text file";
    // A bad line of 60 characters is quoted as its first 40 characters followed by an ellipsis.
    QTest::newRow("gpl, a long bad line shown cut")
        << QByteArray("GIMP Palette\n" + QByteArray(60, 'x')) << true << 2
        << bad.arg(2).arg(u'"' + QString(40, u'x') + QString::fromUtf8("…\""));
}

void tst_PaletteFile::refused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, claimedGpl);
    QFETCH(int, line);
    QFETCH(QString, what);

    const PaletteFile::Content content = PaletteFile::read(bytes, claimedGpl);
    QVERIFY(content.error);
    QCOMPARE(content.error->line, line);
    QCOMPARE(content.error->what, what);
    // A refused file yields no colours, even if some lines before the error were valid.
    QVERIFY(content.colors.isEmpty());
}

void tst_PaletteFile::leftOutAndCounted_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("claimedGpl");
    QTest::addColumn<QList<Channels>>("colors");
    QTest::addColumn<int>("translucent");
    QTest::addColumn<int>("cmyk");
    QTest::addColumn<QString>("error"); // empty: none

    // #FF634780, #F008 and #FFFFFF00 have an alpha below full, so they are counted as translucent
    // and left out. Because opaque codes remain, there is no error.
    QTest::newRow("codes among translucent ones")
        << QByteArray("#FF634780 #010203 #F008 #FFFFFF00 #000F") << false << QList<Channels>{{1, 2, 3}, {0, 0, 0}}
        << 3 << 0
        << "";
    // When nothing opaque is left, the error adds the count of translucent codes. Both upper- and
    // lower-case alpha digits are counted.
    QTest::newRow("only translucent codes")
        << QByteArray(":root {\n  --blackA1: #0000330f;\n  --blackA2: #0000330F;\n}\n") << false
        << QList<Channels>{} << 2 << 0
        << "it holds no colour code (#RRGGBB or #RGB); 2 translucent ones (an alpha below 100%) were left out";
    // With a count of one, the message uses the singular "one ... was".
    QTest::newRow("one translucent code alone") << QByteArray("#FFF8") << false << QList<Channels>{} << 1 << 0
                                                << "it holds no colour code (#RRGGBB or #RGB); 1 translucent one "
                                                   "(an alpha below 100%) was left out";
    // Only an alpha of exactly 255 is kept, so 254 and 0 both count as translucent. The colour
    // with alpha 0 and no name is still counted.
    QTest::newRow("gpl, Channels: RGBA, some translucent")
        << QByteArray("GIMP Palette\nChannels: RGBA\n255 99 71 255 a\n1 2 3 254 b\n0 0 0 0\n") << true
        << QList<Channels>{{255, 99, 71}} << 2 << 0
        << "";
    QTest::newRow("gpl, all translucent")
        << QByteArray("GIMP Palette\nChannels: RGBA\n1 2 3 0\n") << true << QList<Channels>{} << 1 << 0
        << "the GIMP palette holds no colour; 1 translucent one (an alpha below 100%) was left out";
    // Functions follow the same rule. An alpha of 0.5 or 0 is left out, while a slash form of 100%
    // counts as opaque.
    QTest::newRow("translucent functions")
        << QByteArray("rgba(1, 2, 3, 0.5) hsla(0 0% 0% / 0) rgb(4 5 6) rgba(7 8 9 / 100%)") << false
        << QList<Channels>{{4, 5, 6}, {7, 8, 9}} << 2 << 0 << "";
    // Codes in CMYK attributes, quoted with either kind of quote, are counted as CMYK and are not
    // read as #RRGGBBAA. The RGB attribute is taken as a colour.
    QTest::newRow("swatches: CMYK inks left out, RGB taken")
        << QByteArray("<SCRIBUSCOLORS>\n<COLOR NAME=\"Black\" CMYK=\"#000000ff\" Spot=\"0\"/>\n"
                      "<COLOR NAME=\"Red\" RGB=\"#ff0000\"/>\n<COLOR NAME=\"Paper\" CMYK='#00000000'/>\n")
        << false << QList<Channels>{{255, 0, 0}} << 0 << 2 << "";
    QTest::newRow("swatches: CMYK inks alone")
        << QByteArray("<COLOR NAME=\"Black\" CMYK=\"#000000ff\"/>") << false << QList<Channels>{} << 0 << 1
        << "it holds no colour code (#RRGGBB or #RGB); 1 CMYK colour was left out";
}

void tst_PaletteFile::leftOutAndCounted()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, claimedGpl);
    QFETCH(QList<Channels>, colors);
    QFETCH(int, translucent);
    QFETCH(int, cmyk);
    QFETCH(QString, error);

    const PaletteFile::Content content = PaletteFile::read(bytes, claimedGpl);
    QCOMPARE(channelsOf(content), colors);
    QCOMPARE(content.translucent, translucent);
    QCOMPARE(content.cmyk, cmyk);
    // An empty QString stands for no error, matching the empty error column.
    QCOMPARE(content.error ? content.error->what : QString(), error);
}

void tst_PaletteFile::roundTrip_data()
{
    QTest::addColumn<Format>("format");
    QTest::newRow("gpl") << Format::Gpl;
    QTest::newRow("css") << Format::Css;
    QTest::newRow("txt") << Format::Text;
}

void tst_PaletteFile::roundTrip()
{
    QFETCH(Format, format);
    // Every value of each channel, and colours with names and without.
    QList<Channels> colors;
    // Red and green each take every value from 0 to 255, and so does blue, because 37 is odd and v
    // × 37 mod 256 runs through all 256 values.
    for (int v = 0; v < 256; ++v)
        colors << Channels{v, 255 - v, (v * 37) % 256};
    // These two come after the 256 generated colours, at indices 256 and 257, and GIMP output
    // gives them names.
    colors << Channels{255, 99, 71} << Channels{0, 255, 255};

    const QByteArray bytes = PaletteFile::write(format, colors, u"round trip");
    // Only GIMP output is read as a claimed GIMP palette. The other formats go through the code
    // search.
    const PaletteFile::Content content = PaletteFile::read(bytes, format == Format::Gpl);
    QVERIFY(!content.error);
    QCOMPARE(channelsOf(content), colors);
    if (format == Format::Gpl) {
        QCOMPARE(content.colors.at(256).name, QStringLiteral("tomato"));
        // Index 1 is {1, 254, 37}, which has no colour name, so GIMP output names it by its code.
        // 37 is hex 25, giving #01FE25.
        QCOMPARE(content.colors.at(1).name, QStringLiteral("#01FE25"));
    }
    // Written again, the same bytes.
    QCOMPARE(PaletteFile::write(format, channelsOf(content), u"round trip"), bytes);
}

// The tests need no application object, unlike the loupe tests, which run under
// QTEST_GUILESS_MAIN.
QTEST_APPLESS_MAIN(tst_PaletteFile)
#include "tst_palettefile.moc"
