// The texts that name a colour, dropped or copied: the accepted forms, the
// refused ones, and the program's own codes read back.

#include "colorcodes.h"
#include "csscolor.h"
#include "colortext.h"

#include <QTest>

using Channels = std::array<int, 3>;

// Registers the channel triple (and, on the next line, its optional) so both can travel through
// QTest columns.
Q_DECLARE_METATYPE(Channels)
Q_DECLARE_METATYPE(std::optional<Channels>)

class tst_ColorText : public QObject
{
    Q_OBJECT

private slots:
    void accepted_data();
    void accepted();
    void refused_data();
    void refused();
    void ownCodesReadBack();
    void copied_data();
    void copied();
    void hexadecimalDigits_data();
    void hexadecimalDigits();
    void functionAlphaAndHue_data();
    void functionAlphaAndHue();
};

// Dropped trims blanks, tabs and line ends around the text. It reads six hex digits with or
// without '#' in any case, and rgb() with either ", " or single blanks. rgba/hsla pass only with
// an opaque alpha. For the hsla row, lightness 25 % at full saturation gives a chroma of 0.5, and
// 0.5·255 = 127.5 becomes 128 for green.
void tst_ColorText::accepted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Channels>("channels");

    QTest::newRow("#RRGGBB") << "#FF6347" << Channels{255, 99, 71};
    QTest::newRow("#rrggbb") << "#ff6347" << Channels{255, 99, 71};
    QTest::newRow("#mixed case") << "#fF63aB" << Channels{255, 99, 171};
    QTest::newRow("RRGGBB") << "05A0FF" << Channels{5, 160, 255};
    QTest::newRow("rrggbb") << "05a0ff" << Channels{5, 160, 255};
    QTest::newRow("black") << "#000000" << Channels{0, 0, 0};
    QTest::newRow("white") << "FFFFFF" << Channels{255, 255, 255};
    QTest::newRow("rgb with commas") << "rgb(255, 99, 71)" << Channels{255, 99, 71};
    QTest::newRow("rgb with blanks") << "rgb(255 99 71)" << Channels{255, 99, 71};
    QTest::newRow("rgb zeros") << "rgb(0 0 0)" << Channels{0, 0, 0};
    QTest::newRow("rgb leading zeros") << "rgb(007, 099, 255)" << Channels{7, 99, 255};
    QTest::newRow("blanks around") << "  #FF6347  " << Channels{255, 99, 71};
    QTest::newRow("line end after") << "FF6347\n" << Channels{255, 99, 71};
    QTest::newRow("CR LF and tab around") << "\t rgb(1, 2, 3)\r\n" << Channels{1, 2, 3};
    QTest::newRow("rgba opaque") << "rgba(1, 2, 3, 1)" << Channels{1, 2, 3};
    QTest::newRow("rgba 100%") << "rgba(1 2 3 / 100%)" << Channels{1, 2, 3};
    QTest::newRow("hsl as copied") << "hsl(9 100% 64%)" << Channels{255, 99, 71};
    QTest::newRow("hsla opaque with commas") << "hsla(120deg, 100%, 25%, 1.0)" << Channels{0, 128, 0};
}

// Dropped gives an optional triple. An accepted text must yield exactly the listed channels.
void tst_ColorText::accepted()
{
    QFETCH(QString, text);
    QFETCH(Channels, channels);
    const auto read = ColorText::Dropped(text);
    QVERIFY(read);
    QCOMPARE(*read, channels);
}

// The refused rows fix the strict grammar. Function names must be lower case, with no blank right
// inside the bracket and exactly one blank between values. Values are whole numbers 0–255 of at
// most three digits, with no sign, fraction or percent. There is no short or eight-digit hex, no
// translucent alpha, no colour names, and nothing may follow the colour. Decimal codes are refused
// here, unlike in Copied below.
void tst_ColorText::refused_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << "";
    QTest::newRow("blanks only") << "   ";
    QTest::newRow("a word") << "hello";
    QTest::newRow("# alone") << "#";
    QTest::newRow("five digits") << "#12345";
    QTest::newRow("seven digits") << "#1234567";
    QTest::newRow("three-digit short form") << "#F63";
    QTest::newRow("eight digits with alpha") << "#FF6347FF";
    QTest::newRow("not hexadecimal") << "#GG6347";
    QTest::newRow("two signs") << "##FF6347";
    QTest::newRow("blank inside") << "#FF 6347";
    QTest::newRow("0x prefix") << "0xFF6347";
    QTest::newRow("full-width digits") << QStringLiteral("#ＦＦ６３４７");
    QTest::newRow("two codes") << "#FF6347 #000000";
    QTest::newRow("code and a word") << "#FF6347 tomato";
    QTest::newRow("decimal code") << "255,99,71";
    QTest::newRow("padded decimal code") << "255,099,071";
    QTest::newRow("rgb over 255") << "rgb(256 0 0)";
    QTest::newRow("rgb four digits") << "rgb(0255 0 0)";
    QTest::newRow("rgb negative") << "rgb(-1 0 0)";
    QTest::newRow("rgb sign") << "rgb(+1 0 0)";
    QTest::newRow("rgb fraction") << "rgb(1.5 0 0)";
    QTest::newRow("rgb percent") << "rgb(100% 0% 0%)";
    QTest::newRow("rgb two values") << "rgb(1 2)";
    QTest::newRow("rgb four values") << "rgb(1 2 3 4)";
    QTest::newRow("rgb alpha") << "rgb(1 2 3 / 0.5)";
    QTest::newRow("rgb commas without blanks") << "rgb(1,2,3)";
    QTest::newRow("rgb separators mixed") << "rgb(1, 2 3)";
    QTest::newRow("rgb two blanks") << "rgb(1  2 3)";
    QTest::newRow("rgb blank inside brackets") << "rgb( 1 2 3)";
    QTest::newRow("rgb empty value") << "rgb(1, , 3)";
    QTest::newRow("rgb unclosed") << "rgb(1 2 3";
    QTest::newRow("rgb upper case") << "RGB(1 2 3)";
    QTest::newRow("rgba translucent") << "rgba(1, 2, 3, 0.5)";
    QTest::newRow("rgba without alpha") << "rgba(1, 2, 3)";
    QTest::newRow("rgba alpha over 1") << "rgba(1 2 3 / 2)";
    QTest::newRow("rgba slash without blanks") << "rgba(1 2 3/1)";
    QTest::newRow("rgb then more") << "rgb(1 2 3) x";
    QTest::newRow("hsl without percent") << "hsl(9 100 64)";
    QTest::newRow("hsl over 100%") << "hsl(9 101% 64%)";
    QTest::newRow("hsl negative hue") << "hsl(-9 100% 64%)";
    QTest::newRow("hsl in turns") << "hsl(0.5turn 100% 64%)";
    QTest::newRow("colour name") << "tomato";
}

// Refusal is compared against nullopt itself, so a wrong colour and a missing colour are told
// apart in the failure message.
void tst_ColorText::refused()
{
    QFETCH(QString, text);
    QCOMPARE(ColorText::Dropped(text), std::nullopt);
}

void tst_ColorText::ownCodesReadBack()
{
    // Every colour the copy commands write as #RRGGBB, RRGGBB or rgb() names
    // itself again: each channel through all its values, the others apart.
    for (int v = 0; v < 256; ++v) {
        // The three mixes give each channel the full 0–255 run while the other two follow
        // different formulas. That makes 256 × 3 colours, each read in three texts.
        const Channels colours[3] = {{v, 255 - v, (v * 7) % 256},
                                     {(v * 13) % 256, v, 255 - v},
                                     {255 - v, (v * 31) % 256, v}};
        for (const auto &[r, g, b] : colours) {
            const Channels expected{r, g, b};
            const QString texts[3] = {ColorCodes::HexadecimalCode(r, g, b),
                                      ColorCodes::HexadecimalNotSharpCode(r, g, b),
                                      CssColor::RgbFunction(r, g, b)};
            for (const QString &text : texts) {
                const auto read = ColorText::Dropped(text);
                QVERIFY2(read, qPrintable(text));
                QCOMPARE(*read, expected);
            }
        }
    }
}

// Copied differs from Dropped in both directions. It reads the "R,G,B" and padded slot captions,
// which Dropped refuses. It refuses surrounding blanks and rgb(), which Dropped accepts. The empty
// slot's caption is refused, so an empty slot is never pasted as black.
void tst_ColorText::copied_data()
{
    // A null channel list: the text is no colour, and goes without colour data.
    QTest::addColumn<QString>("text");
    // An empty optional in a row is the expected "not a colour" result.
    QTest::addColumn<std::optional<Channels>>("channels");

    QTest::newRow("RRGGBB") << "05A0FF" << std::optional(Channels{5, 160, 255});
    QTest::newRow("#RRGGBB") << "#05a0ff" << std::optional(Channels{5, 160, 255});
    QTest::newRow("R,G,B") << "5,160,255" << std::optional(Channels{5, 160, 255});
    QTest::newRow("slot caption, padded") << "005,160,255" << std::optional(Channels{5, 160, 255});
    QTest::newRow("empty slot's caption") << "     0,0,0" << std::optional<Channels>();
    QTest::newRow("half-typed pair") << "#ff0000f" << std::optional<Channels>();
    QTest::newRow("field left at 12a") << "12a,0,0" << std::optional<Channels>();
    QTest::newRow("four values") << "1,2,3,4" << std::optional<Channels>();
    QTest::newRow("empty value") << "1,,3" << std::optional<Channels>();
    QTest::newRow("over 255") << "256,0,0" << std::optional<Channels>();
    QTest::newRow("blanks around") << " #05A0FF" << std::optional<Channels>();
    QTest::newRow("rgb()") << "rgb(5 160 255)" << std::optional<Channels>();
}

// Comparing the optionals checks presence and channels in one step.
void tst_ColorText::copied()
{
    QFETCH(QString, text);
    QFETCH(std::optional<Channels>, channels);
    QCOMPARE(ColorText::Copied(text), channels);
}

// The digits come without '#'. Three or four digits are short forms in which each digit is
// doubled: "f0A" gives ff, 00, aa = 255, 0, 170, and the alpha digit 8 gives 0x88 = 136. Without
// an alpha, 255 is expected. In refused rows the channel column is not compared.
void tst_ColorText::hexadecimalDigits_data()
{
    // Alpha -1: the digits are no colour.
    QTest::addColumn<QString>("digits");
    QTest::addColumn<Channels>("channels");
    QTest::addColumn<int>("alpha");

    QTest::newRow("RRGGBB") << "05a0FF" << Channels{5, 160, 255} << 255;
    QTest::newRow("RGB, each digit twice") << "f0A" << Channels{255, 0, 170} << 255;
    QTest::newRow("RRGGBBAA") << "05A0FF80" << Channels{5, 160, 255} << 128;
    QTest::newRow("RRGGBBAA, opaque") << "000000ff" << Channels{0, 0, 0} << 255;
    QTest::newRow("RGBA") << "F008" << Channels{255, 0, 0} << 136;
    QTest::newRow("RGBA, transparent") << "fff0" << Channels{255, 255, 255} << 0;
    QTest::newRow("five digits") << "12345" << Channels{} << -1;
    QTest::newRow("seven digits") << "1234567" << Channels{} << -1;
    QTest::newRow("nine digits") << "123456789" << Channels{} << -1;
    QTest::newRow("none") << "" << Channels{} << -1;
    QTest::newRow("not hexadecimal") << "12345G" << Channels{} << -1;
    QTest::newRow("a blank inside") << "12 456" << Channels{} << -1;
    QTest::newRow("the #") << "#12345" << Channels{} << -1;
}

// Channels and alpha are compared only when digits were accepted, matching the alpha -1
// convention.
void tst_ColorText::hexadecimalDigits()
{
    QFETCH(QString, digits);
    QFETCH(Channels, channels);
    QFETCH(int, alpha);
    const auto color = ColorText::HexadecimalDigits(digits);
    QCOMPARE(color.has_value(), alpha >= 0);
    if (color) {
        QCOMPARE(color->channels, channels);
        QCOMPARE(color->alpha, alpha);
    }
}

// Alpha becomes 0–255: 0.5·255 = 127.5 gives 128, .25 gives 63.75 and so 64, 40 % gives 102, and
// 0.2 gives 51. Hue wraps by whole turns, so 360 is red and 480 is 120, green. For hsl(210.5 50.5%
// 40.25%), chroma 0.4065 and m 0.1992 give 50.8, 101.8 and 154.5, which become 51, 102 and 154.
void tst_ColorText::functionAlphaAndHue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Channels>("channels");
    QTest::addColumn<int>("alpha");

    QTest::newRow("half") << "rgba(255, 99, 71, 0.5)" << Channels{255, 99, 71} << 128;
    QTest::newRow("fraction without a zero") << "rgba(0 0 0 / .25)" << Channels{0, 0, 0} << 64;
    QTest::newRow("percent") << "rgba(0 0 0 / 40%)" << Channels{0, 0, 0} << 102;
    QTest::newRow("transparent") << "rgba(1, 2, 3, 0)" << Channels{1, 2, 3} << 0;
    QTest::newRow("hsla") << "hsla(240 100% 50% / 0.2)" << Channels{0, 0, 255} << 51;
    QTest::newRow("hue 360 is red") << "hsl(360, 100%, 50%)" << Channels{255, 0, 0} << 255;
    QTest::newRow("hue past a turn") << "hsl(480deg 100% 50%)" << Channels{0, 255, 0} << 255;
    QTest::newRow("fractional hue and percents") << "hsl(210.5 50.5% 40.25%)" << Channels{51, 102, 154} << 255;
    QTest::newRow("grey") << "hsl(77 0% 50%)" << Channels{128, 128, 128} << 255;
}

// The whole ColorWithAlpha is compared, so channels and alpha must both match, and an empty result
// fails too.
void tst_ColorText::functionAlphaAndHue()
{
    QFETCH(QString, text);
    QFETCH(Channels, channels);
    QFETCH(int, alpha);
    QCOMPARE(ColorText::Function(text), std::optional(ColorText::ColorWithAlpha{channels, alpha}));
}

QTEST_APPLESS_MAIN(tst_ColorText)
#include "tst_colortext.moc"
