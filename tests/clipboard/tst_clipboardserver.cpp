/*
 * Checks the clipboard helper from three sides. Offer gives a code's text under each text type
 * name and, when it has a colour, Qt's colour data. HandOff reads a #RRGGBB argument and encodes
 * and decodes the request tintbox writes on the helper's standard input. The built helper itself
 * is started at SERVER_PATH as a process. Each slot pairs a _data table with one check; the
 * process rows give the helper an environment with no display it can reach, then read its exit
 * code and its single line of standard output.
 */
#include "handoff.h"
#include "offer.h"

#include <QProcess>
#include <QTest>

#include <cstdint>
#include <cstring>

using Rgb = Offer::Rgb;
// Lets std::optional<Rgb> be a QTest column and a QFETCH type, which the colour rows of two tables
// need.
Q_DECLARE_METATYPE(std::optional<Rgb>)

class TestClipboardServer : public QObject
{
    Q_OBJECT

private slots:
    void offersTheTextUnderEveryTextName_data();
    void offersTheTextUnderEveryTextName();
    void offersQtColourDataOnlyWithAColour_data();
    void offersQtColourDataOnlyWithAColour();
    void readsOnlyAFullHexColour_data();
    void readsOnlyAFullHexColour();
    void readsARequestAsWritten_data();
    void readsARequestAsWritten();
    void refusesARequestNotWhole_data();
    void refusesARequestNotWhole();
    void answersInOneLineWhereNoDisplayIsReached_data();
    void answersInOneLineWhereNoDisplayIsReached();
};

// The last two rows must be refused: an HTML type, and a name cut off before "=utf-8", so a name
// matches only as a whole and never by its prefix.
void TestClipboardServer::offersTheTextUnderEveryTextName_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("offered");
    QTest::newRow("utf-8 MIME type") << "text/plain;charset=utf-8" << true;
    QTest::newRow("MIME type") << "text/plain" << true;
    QTest::newRow("UTF8_STRING") << "UTF8_STRING" << true;
    QTest::newRow("STRING") << "STRING" << true;
    QTest::newRow("TEXT") << "TEXT" << true;
    QTest::newRow("html") << "text/html" << false;
    QTest::newRow("a prefix of a name") << "text/plain;charset" << false;
}

void TestClipboardServer::offersTheTextUnderEveryTextName()
{
    QFETCH(QString, type);
    QFETCH(bool, offered);

    // Given a CSS code with its colour
    const Offer offer("rgb(255 99 71)", Rgb{255, 99, 71});

    // When the form is asked for
    const auto data = offer.data(type.toStdString());

    // Then the text comes under each text name, and only those are listed
    QCOMPARE(data.has_value(), offered);
    if (offered)
        QCOMPARE(*data, std::string("rgb(255 99 71)"));
    const auto &types = offer.types();
    // An offered name must be listed exactly once, so a type listed twice fails as surely as one
    // left out.
    QCOMPARE(std::count(types.begin(), types.end(), type.toStdString()), offered ? 1 : 0);
}

void TestClipboardServer::offersQtColourDataOnlyWithAColour_data()
{
    QTest::addColumn<std::optional<Rgb>>("color");
    QTest::addColumn<QList<int>>("channels");
    // Each 8-bit channel becomes 16 bits by repeating its byte, that is times 257: 0xD2 gives
    // 0xD2D2 (210 × 257 = 53970); alpha is 0xFFFF in every row.
    QTest::newRow("chocolate") << std::optional<Rgb>(Rgb{0xD2, 0x69, 0x1E}) << QList<int>{0xD2D2, 0x6969, 0x1E1E, 0xFFFF};
    QTest::newRow("black") << std::optional<Rgb>(Rgb{0, 0, 0}) << QList<int>{0, 0, 0, 0xFFFF};
    QTest::newRow("white") << std::optional<Rgb>(Rgb{255, 255, 255}) << QList<int>{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
    // Without a colour the type must be neither listed nor served, so the empty channel list
    // stands for both.
    QTest::newRow("no colour") << std::optional<Rgb>() << QList<int>();
}

void TestClipboardServer::offersQtColourDataOnlyWithAColour()
{
    QFETCH(std::optional<Rgb>, color);
    QFETCH(QList<int>, channels);

    // Given a code with or without its colour
    const Offer offer("#D2691E", color);

    // When Qt's colour data is asked for
    const auto data = offer.data("application/x-color");
    const auto &types = offer.types();
    const bool listed = std::find(types.begin(), types.end(), "application/x-color") != types.end();

    // Then it is four 16-bit channels, red, green, blue and an opaque alpha,
    // in the machine's order, as Qt reads them
    QCOMPARE(listed, !channels.isEmpty());
    QCOMPARE(data.has_value(), !channels.isEmpty());
    if (!data)
        return;
    // Eight bytes are four 16-bit channels; memcpy reads them in the host's byte order, the order
    // the expected values are written in.
    QCOMPARE(data->size(), size_t(8));
    std::uint16_t got[4];
    std::memcpy(got, data->data(), sizeof got);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(int(got[i]), channels[i]);
}

void TestClipboardServer::readsOnlyAFullHexColour_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    // The colour columns are fetched only for valid rows; the invalid rows carry zeros that are
    // never read.
    QTest::newRow("lower case") << "#d2691e" << true << 0xD2 << 0x69 << 0x1E;
    QTest::newRow("upper case") << "#FF6347" << true << 255 << 99 << 71;
    QTest::newRow("no hash") << "FF6347" << false << 0 << 0 << 0;
    QTest::newRow("short form") << "#F63" << false << 0 << 0 << 0;
    QTest::newRow("not hexadecimal") << "#FF634G" << false << 0 << 0 << 0;
    // Seven hex digits, one more than #RRGGBB allows.
    QTest::newRow("too long") << "#FF63470" << false << 0 << 0 << 0;
    QTest::newRow("empty") << "" << false << 0 << 0 << 0;
}

void TestClipboardServer::readsOnlyAFullHexColour()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);

    // When the colour argument is read
    const auto color = HandOff::parseColor(text.toStdString());

    // Then only #RRGGBB is a colour
    QCOMPARE(color.has_value(), valid);
    if (valid) {
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        QCOMPARE(*color, (Rgb{uchar(red), uchar(green), uchar(blue)}));
    }
}

void TestClipboardServer::readsARequestAsWritten_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<std::optional<Rgb>>("color");
    QTest::newRow("a code with its colour") << QByteArray("#D2691E") << std::optional<Rgb>(Rgb{0xD2, 0x69, 0x1E});
    QTest::newRow("without a colour") << QByteArray("210,105,30") << std::optional<Rgb>();
    // The explicit size 13 keeps the bytes after the embedded NUL: "Color(\n 1 2" is 11 bytes,
    // then the NUL and "x"; without it the array would end at the NUL.
    QTest::newRow("lines, blanks and a NUL")
        << QByteArray("Color(\n 1 2\0x", 13) << std::optional<Rgb>(Rgb{0, 0, 0});
    // An empty code must still come back as a request with empty text, not as a failed read.
    QTest::newRow("empty") << QByteArray() << std::optional<Rgb>(Rgb{255, 255, 255});
    // 2 << 20 is 2,097,152 bytes.
    QTest::newRow("two megabytes") << QByteArray(2 << 20, 'x') << std::optional<Rgb>(Rgb{1, 2, 3});
}

void TestClipboardServer::readsARequestAsWritten()
{
    QFETCH(QByteArray, text);
    QFETCH(std::optional<Rgb>, color);

    // Given a request as tintbox writes it
    const std::string request = HandOff::encode(text.toStdString(), color);

    // When the helper reads it
    const auto read = HandOff::decode(request);

    // Then it has the code byte for byte and the colour
    QVERIFY(read.has_value());
    QCOMPARE(read->text, text.toStdString());
    QCOMPARE(read->color, color);
}

void TestClipboardServer::refusesARequestNotWhole_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::newRow("nothing") << QByteArray();
    QTest::newRow("no header line") << QByteArray("7 #FF6347");
    // Here the header declares 7 bytes and a colour; "cut short" carries 6 and "bytes after the
    // code" 8, and both must be refused, so the length has to match exactly.
    QTest::newRow("cut short") << QByteArray("7 #FF6347\n#FF634");
    QTest::newRow("bytes after the code") << QByteArray("7 #FF6347\n#FF63470");
    QTest::newRow("no length") << QByteArray(" #FF6347\n");
    QTest::newRow("a length that is none") << QByteArray("7a\n#FF6347");
    QTest::newRow("a signed length") << QByteArray("+7\n#FF6347");
    // Twenty nines are more than a 64-bit count can hold, and the row must still be refused.
    QTest::newRow("a length past any code") << QByteArray("99999999999999999999\n");
    QTest::newRow("a colour that is none") << QByteArray("7 tomato\n#FF6347");
    // A blank after the length with nothing behind it is refused just like a colour that is not
    // #RRGGBB.
    QTest::newRow("a blank and no colour") << QByteArray("7 \n#FF6347");
}

void TestClipboardServer::refusesARequestNotWhole()
{
    QFETCH(QByteArray, input);

    // When the helper reads an input that is not one whole request
    const auto read = HandOff::decode(std::string_view(input.constData(), size_t(input.size())));

    // Then it has no code to serve
    QVERIFY(!read.has_value());
}

void TestClipboardServer::answersInOneLineWhereNoDisplayIsReached_data()
{
    // tomato is one whole request for #FF6347 with its colour; chopped(1) drops its last byte so
    // the code falls one short of the length its header declares.
    const QByteArray tomato = QByteArray::fromStdString(HandOff::encode("#FF6347", Rgb{255, 99, 71}));
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("answer");
    // Exit status 1 goes with a display the helper cannot reach, 64 with a request not whole or a
    // wrong command line; in the last row the expected output is empty because the usage goes to
    // standard error.
    QTest::newRow("no display at all") << QStringList() << QStringList() << tomato << 1
                                       << "cannot connect to the X server (DISPLAY is not set)";
    QTest::newRow("no X server") << QStringList{"DISPLAY=:9999"} << QStringList() << tomato << 1
                                 << "cannot connect to the X server :9999";
    // XDG_RUNTIME_DIR names a folder that does not exist, so no socket for the named Wayland
    // display can be found in it.
    QTest::newRow("no Wayland compositor")
        << QStringList{"WAYLAND_DISPLAY=tintbox-test-none", "XDG_RUNTIME_DIR=/nonexistent"} << QStringList()
        << tomato << 1 << "cannot connect to the Wayland display tintbox-test-none";
    QTest::newRow("a request cut short") << QStringList{"DISPLAY=:9999"} << QStringList() << tomato.chopped(1)
                                         << 64 << "tintbox-clipboard was not given the whole code";
    QTest::newRow("no request") << QStringList{"DISPLAY=:9999"} << QStringList() << QByteArray() << 64
                                << "tintbox-clipboard was not given the whole code";
    QTest::newRow("the code as an argument") << QStringList() << QStringList{"#FF6347"} << tomato << 64 << "";
}

void TestClipboardServer::answersInOneLineWhereNoDisplayIsReached()
{
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(int, status);
    QFETCH(QString, answer);

    // Given an environment that names no display it can reach
    QProcess server;
    // The environment starts empty instead of from the test's own, so no DISPLAY or
    // WAYLAND_DISPLAY of the running session reaches the helper; only PATH and the row's variables
    // are set.
    QProcessEnvironment variables;
    variables.insert("PATH", "/usr/bin:/bin");
    for (const QString &variable : std::as_const(environment))
        variables.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    server.setProcessEnvironment(variables);

    // When it is started and given the request
    server.start(SERVER_PATH, arguments);
    QVERIFY(server.waitForStarted());
    server.write(input);
    // Closing the write channel gives the helper end of input; a helper reading to the end would
    // otherwise wait out the 10-second limit.
    server.closeWriteChannel();
    QVERIFY(server.waitForFinished(10000));

    // Then it answers why in one line on standard output and ends; a wrong
    // command line is a usage error on standard error
    QCOMPARE(server.exitStatus(), QProcess::NormalExit);
    QCOMPARE(server.exitCode(), status);
    // A non-empty answer must be exactly one line with its newline; an empty one means nothing at
    // all on standard output.
    QCOMPARE(QString::fromUtf8(server.readAllStandardOutput()), answer.isEmpty() ? QString() : answer + u'\n');
    if (answer.isEmpty())
        QVERIFY(server.readAllStandardError().startsWith("usage: tintbox-clipboard"));
}

QTEST_GUILESS_MAIN(TestClipboardServer)
#include "tst_clipboardserver.moc"
