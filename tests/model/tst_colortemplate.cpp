// The template language of the copy formats: every placeholder and style on
// black, white, tomato and a colour whose fractions round at the decimals
// asked for; templates that spell the built-in forms against those forms;
// and the faults, with where they are.
//
// Expected texts were worked out by hand: a fraction is the channel over
// 255 rounded half up (99/255 = 0.38824, 1/255 = 0.0039216, 254/255 =
// 0.99608), HSV's saturation is the chroma over the largest channel, and
// the hsl() and oklch() numbers are those the CSS forms write.

#include "colortemplate.h"
#include "csscolor.h"
#include "pickformat.h"

#include <QTest>

namespace {

// One colour as three channels of 0 to 255. It is carried through a QTest column as a whole, which
// needs the metatype declaration below.
struct Rgb
{
    int r, g, b;
};

const Rgb Black{0, 0, 0};
const Rgb White{255, 255, 255};
const Rgb Tomato{255, 99, 71};
// Its fractions sit near rounding edges. 128/255 is 0.50196, so two decimals give "0.00 0.50 1.00"
// and none give "0 1 1". The colour also has no CSS name.
const Rgb Rounding{1, 128, 254};

} // namespace

// Registers Rgb with Qt's metatype system so addColumn<Rgb> and QFETCH can store and return it.
// The macro stands outside the anonymous namespace, at global scope, as it requires.
Q_DECLARE_METATYPE(Rgb)

class tst_ColorTemplate : public QObject
{
    Q_OBJECT

private slots:
    void placeholders_data();
    void placeholders();
    void builtInForms_data();
    void builtInForms();
    void faults_data();
    void faults();
};

void tst_ColorTemplate::placeholders_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Rgb>("colour");
    // A null expected string is distinct from an empty one. The row lambda makes it from a null
    // pointer, and the test reads it as "format gives no value".
    QTest::addColumn<QString>("expected");  // null: the colour has nothing to copy

    // The texts go through fromUtf8 so the non-ASCII row keeps its guillemets and check mark.
    const auto row = [](const char *name, const char *text, Rgb colour, const char *expected) {
        QTest::newRow(name) << QString::fromUtf8(text) << colour
                            << (expected ? QString::fromUtf8(expected) : QString());
    };
    const char *const channels = "{r} {g} {b}";
    row("decimal, black", channels, Black, "0 0 0");
    row("decimal, white", channels, White, "255 255 255");
    row("decimal, tomato", channels, Tomato, "255 99 71");
    row("decimal, d style", "{r:d} {g:d} {b:d}", Rounding, "1 128 254");
    row("hex upper", "{r:X}{g:X}{b:X}", Rounding, "0180FE");
    row("hex lower", "{r:x}{g:x}{b:x}", Tomato, "ff6347");
    row("hex whole, black", "{hex}", Black, "000000");
    row("hex whole, lower", "{hex:x}", Tomato, "ff6347");
    row("hex whole, upper", "{hex:X}", White, "FFFFFF");
    row("fraction, black", "{r:f3} {g:f3} {b:f3}", Black, "0.000 0.000 0.000");
    row("fraction, white", "{r:f3} {g:f3} {b:f3}", White, "1.000 1.000 1.000");
    row("fraction, tomato", "{r:f3} {g:f3} {b:f3}", Tomato, "1.000 0.388 0.278");
    // A bare f means three decimals: 1/255 gives 0.004, 128/255 gives 0.502, and 254/255 gives
    // 0.996.
    row("fraction, default 3", "{r:f} {g:f} {b:f}", Rounding, "0.004 0.502 0.996");
    row("fraction, 2 rounds up to 1", "{r:f2} {g:f2} {b:f2}", Rounding, "0.00 0.50 1.00");
    row("fraction, 0", "{r:f0} {g:f0} {b:f0}", Rounding, "0 1 1");
    row("fraction, 9", "{r:f9}", Rounding, "0.003921569");
    // A bare p means whole percents. For tomato, 99/255 is 38.82 % and becomes 39, and 71/255 is
    // 27.84 % and becomes 28.
    row("percent, default 0", "{r:p} {g:p} {b:p}", Tomato, "100 39 28");
    row("percent, 1", "{r:p1} {g:p1} {b:p1}", Rounding, "0.4 50.2 99.6");
    row("percent, 0 rounds up", "{r:p0} {g:p0} {b:p0}", Rounding, "0 50 100");
    row("percent, white", "{r:p2}", White, "100.00");
    row("hsl, black", "{hsl.h} {hsl.s} {hsl.l}", Black, "0 0 0");
    row("hsl, white", "{hsl.h} {hsl.s} {hsl.l}", White, "0 0 100");
    row("hsl, tomato", "{hsl.h} {hsl.s} {hsl.l}", Tomato, "9 100 64");
    // Worked for (1, 128, 254): the largest channel is 254 and the smallest 1, so lightness is
    // 255/510 = 50 %. Saturation is (253/255)/1 = 99 %. The hue is 60·(4 + (1−128)/253) = 209.9,
    // which becomes 210.
    row("hsl, rounding", "{hsl.h} {hsl.s} {hsl.l}", Rounding, "210 99 50");
    row("hsv, black", "{hsv.h} {hsv.s} {hsv.v}", Black, "0 0 0");
    row("hsv, white", "{hsv.h} {hsv.s} {hsv.v}", White, "0 0 100");
    // HSV saturation is the chroma 184 over the largest channel 255, or 72 %. The hue is
    // 60·(99−71)/184 = 9.1, which becomes 9.
    row("hsv, tomato", "{hsv.h} {hsv.s} {hsv.v}", Tomato, "9 72 100");
    // Here saturation is 253/254 = 99.6 % and value is 254/255 = 99.6 %. Both round to 100.
    row("hsv, rounding", "{hsv.h} {hsv.s} {hsv.v}", Rounding, "210 100 100");
    row("oklch, black", "{oklch.l} {oklch.c} {oklch.h}", Black, "0 0 0");
    row("oklch, white", "{oklch.l} {oklch.c} {oklch.h}", White, "100 0 0");
    row("oklch, tomato", "{oklch.l} {oklch.c} {oklch.h}", Tomato, "69.6 0.196 32.3");
    row("name, tomato", "{name}", Tomato, "tomato");
    row("name, black", "{name}", Black, "black");
    row("name, white", "{name}", White, "white");
    row("no name: nothing", "is {name}", Rounding, nullptr);
    // A doubled brace stands for one literal brace, so "{{{r}}}" becomes "{", then 255, then "}".
    row("braces", "{{{r}}} }}{{", Tomato, "{255} }{");
    row("no placeholder", "just text", Tomato, "just text");
    row("example Qt", "QColor({r}, {g}, {b})", Tomato, "QColor(255, 99, 71)");
    row("example Android", "0xFF{hex}", Tomato, "0xFFFF6347");
    row("example SwiftUI", "Color(red: {r:f3}, green: {g:f3}, blue: {b:f3})", Tomato,
        "Color(red: 1.000, green: 0.388, blue: 0.278)");
    row("example shader", "vec3({r:f3}, {g:f3}, {b:f3})", Tomato, "vec3(1.000, 0.388, 0.278)");
    row("example Tailwind", "bg-[#{hex}]", Tomato, "bg-[#FF6347]");
    row("not ASCII", "«{name}» ✓", Tomato, "«tomato» ✓");
}

// parse gives an empty result on failure and fills error. QVERIFY2 prints its reason, so a
// template that should parse shows why it did not.
void tst_ColorTemplate::placeholders()
{
    QFETCH(QString, text);
    QFETCH(Rgb, colour);
    QFETCH(QString, expected);

    // Given a template
    ColorTemplate::Error error;
    const auto parsed = ColorTemplate::parse(text, &error);
    QVERIFY2(parsed, qPrintable(error.reason));

    // When it formats the colour
    const auto copied = parsed->format(colour.r, colour.g, colour.b);

    // Then it gives the text, or nothing for a name the colour lacks
    QCOMPARE(copied.has_value(), !expected.isNull());
    if (copied)
        QCOMPARE(*copied, expected);
}

void tst_ColorTemplate::builtInForms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("format");

    // The format is kept as an int in the column and cast back to PickFormat in the test.
    QTest::newRow("hex") << "{hex}" << int(PickFormat::Hex);
    QTest::newRow("html") << "#{hex}" << int(PickFormat::Html);
    QTest::newRow("html by channels") << "#{r:X}{g:X}{b:X}" << int(PickFormat::Html);
    QTest::newRow("decimal") << "{r},{g},{b}" << int(PickFormat::Decimal);
    QTest::newRow("rgb") << "rgb({r} {g} {b})" << int(PickFormat::Rgb);
    QTest::newRow("hsl") << "hsl({hsl.h} {hsl.s}% {hsl.l}%)" << int(PickFormat::Hsl);
    QTest::newRow("oklch") << "oklch({oklch.l}% {oklch.c} {oklch.h})" << int(PickFormat::Oklch);
    QTest::newRow("name") << "{name}" << int(PickFormat::Name);
}

void tst_ColorTemplate::builtInForms()
{
    QFETCH(QString, text);
    QFETCH(int, format);
    const auto parsed = ColorTemplate::parse(text);
    QVERIFY(parsed);

    // Every named colour, and a grid through the whole cube with its edges
    QList<Rgb> colours;
    // The named colours are unpacked from 0xRRGGBB. The grid steps 15, 17 and 5 all divide 255, so
    // 0 and 255 are hit on every axis: 18·16·52 = 14976 grid colours.
    for (const CssColor::NamedColor &named : CssColor::NamedColors())
        colours.append({int(named.rgb >> 16), int((named.rgb >> 8) & 0xFF), int(named.rgb & 0xFF)});
    for (int r = 0; r <= 255; r += 15)
        for (int g = 0; g <= 255; g += 17)
            for (int b = 0; b <= 255; b += 5)
                colours.append({r, g, b});

    for (const Rgb &c : colours) {
        const QString builtIn = PickFormats::text(PickFormat(format), c.r, c.g, c.b);
        // A template result with no value counts as empty text here. The name row therefore also
        // requires the built-in name form to be empty for a colour without a name.
        const QString copied = parsed->format(c.r, c.g, c.b).value_or(QString());
        // QFAIL stops at the first colour that differs and names its channels with both texts.
        if (copied != builtIn) {
            QFAIL(qPrintable(QStringLiteral("%1 %2 %3: \"%4\", built in \"%5\"")
                                 .arg(c.r).arg(c.g).arg(c.b).arg(copied, builtIn)));
        }
    }
}

// Position and length mark the span the error points at, in characters of the template.
// "rgb({red})" marks "red" from 5 for 3. In "rgb({r} {g} {b" it marks the opening brace at 12. In
// "x{}" it marks the closing brace at 2. In "{x} }" only the first error, at 1, is reported, not
// the stray brace at 4.
void tst_ColorTemplate::faults_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("reason");  // a part of it

    QTest::newRow("unknown placeholder") << "rgb({red})" << 5 << 3 << "unknown placeholder \"red\"";
    QTest::newRow("empty placeholder") << "x{}" << 2 << 1 << "unknown placeholder";
    QTest::newRow("unclosed at the end") << "rgb({r} {g} {b" << 12 << 1 << "never closed";
    QTest::newRow("unclosed before another") << "{r{g}" << 0 << 1 << "never closed";
    QTest::newRow("lone closing brace") << "a}b{r}" << 1 << 1 << "closes nothing";
    QTest::newRow("two digits of decimals") << "{r:f12}" << 3 << 3 << "bad decimals \"12\"";
    QTest::newRow("letter for decimals") << "{g:px}" << 3 << 2 << "bad decimals \"x\"";
    QTest::newRow("unknown channel style") << "{b:q}" << 3 << 1 << "unknown style \"q\"";
    QTest::newRow("fraction of hex") << "{hex:f3}" << 5 << 2 << "{hex} takes :X or :x";
    QTest::newRow("style on name") << "0x{name:X}" << 8 << 1 << "{name} takes no style";
    QTest::newRow("empty template") << "" << 0 << 0 << "empty";
    QTest::newRow("first fault counts") << "{x} }" << 1 << 1 << "unknown placeholder \"x\"";
}

// The reason is matched by containment, so a row gives only the part that identifies the error.
void tst_ColorTemplate::faults()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(int, length);
    QFETCH(QString, reason);

    ColorTemplate::Error error;
    QVERIFY(!ColorTemplate::parse(text, &error));
    QCOMPARE(error.position, position);
    QCOMPARE(error.length, length);
    QVERIFY2(error.reason.contains(reason), qPrintable(error.reason));
}

QTEST_APPLESS_MAIN(tst_ColorTemplate)
#include "tst_colortemplate.moc"
