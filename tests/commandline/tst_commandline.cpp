// The command line: what each set of arguments asks for, and what the built
// program answers with, on which stream and with which exit status. The
// program runs on the offscreen platform without a session bus, where a pick
// has no portal to ask.

#include "commandlineoptions.h"
#include "exitstatus.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Lets the two enums be QTest columns and QFETCH types in parse_data.
Q_DECLARE_METATYPE(CommandLineRequest::Kind)
Q_DECLARE_METATYPE(PickFormat)

class tst_CommandLine : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void exitStatus_data();
    void exitStatus();
    void toolkitOptionsStillOpenTheWindow_data();
    void toolkitOptionsStillOpenTheWindow();
};

// Each row names the request parse should build from its arguments: the kind, format, copy flag,
// error text and area.
void tst_CommandLine::parse_data()
{
    using Kind = CommandLineRequest::Kind;
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<PickFormat>("format");
    QTest::addColumn<bool>("copy");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("area");

    // The defaults keep the common rows short: HTML format, no copy, no error, area 1. "tintbox"
    // is put in front of every argument list as the program's name, so parse is given the full
    // list as a program receives it.
    const auto row = [](const char *name, const QStringList &arguments, Kind kind,
                        PickFormat format = PickFormat::Html, bool copy = false, const QString &error = {},
                        int area = 1) {
        QTest::newRow(name) << (QStringList{"tintbox"} + arguments) << kind << format << copy << error << area;
    };
    row("nothing", {}, Kind::Window);
    // The toolkit's own options, with their values, are passed over and leave the request a
    // window, whether written with one dash or two.
    row("the toolkit's options", {"-platform", "offscreen", "-style", "fusion", "-reverse", "-display", ":3"},
        Kind::Window);
    row("the toolkit's options, double dash", {"--platform", "offscreen", "-qwindowtitle", "x"}, Kind::Window);
    row("pick", {"--pick"}, Kind::Pick);
    row("pick, single dash", {"-pick"}, Kind::Pick);
    row("pick with the toolkit's options", {"-platform", "xcb", "--pick", "--format", "hex"}, Kind::Pick,
        PickFormat::Hex);
    row("hex", {"--pick", "--format", "hex"}, Kind::Pick, PickFormat::Hex);
    row("html", {"--pick", "--format=html"}, Kind::Pick, PickFormat::Html);
    row("decimal", {"--format", "decimal", "--pick"}, Kind::Pick, PickFormat::Decimal);
    row("rgb", {"--pick", "--format", "rgb"}, Kind::Pick, PickFormat::Rgb);
    row("hsl", {"--pick", "--format", "hsl"}, Kind::Pick, PickFormat::Hsl);
    row("oklch", {"--pick", "--format", "oklch"}, Kind::Pick, PickFormat::Oklch);
    row("name, copy", {"--pick", "--copy", "--format", "name"}, Kind::Pick, PickFormat::Name, true);
    row("help", {"--help"}, Kind::Help);
    row("-h", {"-h"}, Kind::Help);
    // --help outranks a --pick given with it.
    row("help wins", {"--pick", "--help"}, Kind::Help);
    row("version", {"--version"}, Kind::Version);
    row("-v", {"-v"}, Kind::Version);
    row("recent", {"--recent"}, Kind::Recent);
    // SwiftUI is a saved format, not a built-in one: the request keeps the default HTML format and
    // carries the saved template in custom, which parse checks.
    row("a saved format", {"--pick", "--format", "SwiftUI", "--copy"}, Kind::Pick, PickFormat::Html, true);
    row("area 3", {"--pick", "--area", "3", "--format", "hex"}, Kind::Pick, PickFormat::Hex, false, {}, 3);
    row("area 15", {"--pick", "--area=15"}, Kind::Pick, PickFormat::Html, false, {}, 15);
    row("area 1", {"--area", "1", "--pick"}, Kind::Pick, PickFormat::Html, false, {}, 1);

    // The built-in names in the order the error lists them; together with saved these make up the
    // whole text of an unknown-format error.
    const QString formats = QStringLiteral("hex, html, decimal, rgb, hsl, oklch, name");
    // The test's settings folder holds no formats of its own: the examples.
    const QString saved = QStringLiteral("Qt, Android, SwiftUI, GLSL, Tailwind");
    row("unknown option", {"--bogus"}, Kind::Usage, PickFormat::Html, false, "Unknown option 'bogus'.");
    row("unknown option with pick", {"--pick", "--colour"}, Kind::Usage, PickFormat::Html, false,
        "Unknown option 'colour'.");
    // Format names are matched exactly as written, so "HEX" is unknown; the last row shows the
    // same for a saved name written in lower case.
    row("unknown format", {"--pick", "--format", "HEX"}, Kind::Usage, PickFormat::Html, false,
        "Unknown format 'HEX': it is one of " + formats + ". Saved formats: " + saved + '.');
    row("format without a value", {"--pick", "--format"}, Kind::Usage, PickFormat::Html, false,
        "Missing value after '--format'.");
    // --format, --copy and --area go only with --pick, and the --recent rows below show that it
    // takes no other option.
    row("format without pick", {"--format", "hex"}, Kind::Usage, PickFormat::Html, false,
        "--format and --copy go with --pick.");
    row("copy without pick", {"--copy"}, Kind::Usage, PickFormat::Html, false,
        "--format and --copy go with --pick.");
    row("an argument", {"--pick", "colour"}, Kind::Usage, PickFormat::Html, false,
        "Unexpected argument 'colour'.");
    row("recent with pick", {"--recent", "--pick"}, Kind::Usage, PickFormat::Html, false,
        "--recent goes alone.");
    row("recent with a format", {"--recent", "--format", "hex"}, Kind::Usage, PickFormat::Html, false,
        "--recent goes alone.");
    // Every one of these areas gets the same message: 4 is even, 0 and 17 fall outside 1 to 15, -1
    // is negative, and "3x" and the empty text are not numbers.
    for (const char *n : {"4", "0", "17", "-1", "3x", ""}) {
        // The row name is built from the value, as in "area '4'", so each refused value gets a row
        // of its own.
        row(qPrintable(QStringLiteral("area '%1'").arg(QLatin1String(n))), {"--pick", "--area", n}, Kind::Usage,
            PickFormat::Html, false, QStringLiteral("--area takes an odd number from 1 to 15, not '%1'.").arg(QLatin1String(n)));
    }
    row("area without pick", {"--area", "3"}, Kind::Usage, PickFormat::Html, false, "--area goes with --pick.");
    row("recent with area", {"--recent", "--area", "3"}, Kind::Usage, PickFormat::Html, false,
        "--recent goes alone.");
    row("saved names are exact", {"--pick", "--format", "swiftui"}, Kind::Usage, PickFormat::Html, false,
        "Unknown format 'swiftui': it is one of " + formats + ". Saved formats: " + saved + '.');
}

void tst_CommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLineRequest::Kind, kind);
    QFETCH(PickFormat, format);
    QFETCH(bool, copy);
    QFETCH(QString, error);
    QFETCH(int, area);

    const CommandLineRequest request = CommandLineOptions::parse(arguments);
    QCOMPARE(request.kind, kind);
    QCOMPARE(request.area, area);
    QCOMPARE(request.format, format);
    QCOMPARE(request.copy, copy);
    QCOMPARE(request.error, error);
    // Only a saved format's name brings its template, which makes its text.
    QCOMPARE(request.custom.has_value(), arguments.contains(QStringLiteral("SwiftUI")));
    if (request.custom) {
        // The template gives each channel as a fraction of 255 with three decimals: 255 is 1.000,
        // 99 / 255 is 0.388 and 71 / 255 is 0.278.
        QCOMPARE(request.custom->format(255, 99, 71),
                 QStringLiteral("Color(red: 1.000, green: 0.388, blue: 0.278)"));
    }
}

// out and err are regular expressions each matched against a whole stream; an empty one requires
// that stream to be empty.
void tst_CommandLine::exitStatus_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");    // a regular expression the whole output matches
    QTest::addColumn<QString>("err");

    // The usage line that follows a command-line error on standard error, with its brackets and
    // bar escaped for the expression.
    const QString usage = QStringLiteral("Usage: tintbox \\[--pick \\[--format FORMAT\\] \\[--copy\\] \\[--area N\\]\\] "
                                         "\\| --help \\| --version\n");
    // --help lists its options, the exit statuses and the formats in a fixed order; each "(.*\n)*"
    // lets free lines fall between the parts this pattern pins down.
    QTest::newRow("help") << QStringList{"--help"} << ExitStatus::Picked
                          << "Usage: tintbox \\[options\\]\n(.*\n)*"
                             "  -h, --help .*\n  -v, --version .*\n  --pick .*\n(.*\n)*  --format <FORMAT> .*\n"
                             "(.*\n)*  --copy .*\n(.*\n)*  --area <N> .*\n(.*\n)*Exit statuses:\n  0 .*\n  1 .*\n  2 .*\n(.*\n)*"
                             "  3 .*\n  64  a wrong command line\n"
                             "\nFormats for --format: the built-in hex, html, decimal, rgb, hsl, oklch, "
                             "name, and the copy formats saved in \"Copy Formats…\": Qt, Android, SwiftUI, "
                             "GLSL, Tailwind\\.\n--recent .*\n--area above 1 exits with 2 .*\nIn the loupe, .*\n"
                          << "";
    QTest::newRow("version") << QStringList{"--version"} << ExitStatus::Picked << "Tintbox 3\\.5\n" << "";
    QTest::newRow("unknown option") << QStringList{"--pick", "--bogus"} << ExitStatus::Usage << ""
                                    << "tintbox: Unknown option 'bogus'\\.\n" + usage;
    QTest::newRow("bad format") << QStringList{"--pick", "--format", "cmyk"} << ExitStatus::Usage << ""
                                << "tintbox: Unknown format 'cmyk': it is one of hex, html, decimal, rgb, hsl, "
                                   "oklch, name\\. Saved formats: Qt, Android, SwiftUI, GLSL, Tailwind\\.\n"
                                + usage;
    QTest::newRow("an argument") << QStringList{"color.lib"} << ExitStatus::Usage << ""
                                 << "tintbox: Unexpected argument 'color\\.lib'\\.\n" + usage;
    // The arguments are valid, area 1 included; the pick fails because exitStatus removes the
    // session bus address, leaving no portal to ask.
    QTest::newRow("no portal") << QStringList{"--pick", "--format", "name", "--area", "1"} << ExitStatus::Failed << ""
                               << "tintbox: Cannot pick from the screen: this session has no D-Bus session "
                                  "bus on which to ask the desktop portal\\.\n";
    // An even area is a wrong command line and exits with Usage, while the area 3 below is valid
    // and exits with Failed, because DISPLAY is removed and there is no X11 session.
    QTest::newRow("even area") << QStringList{"--pick", "--area", "2"} << ExitStatus::Usage << ""
                               << "tintbox: --area takes an odd number from 1 to 15, not '2'\\.\n" + usage;
    // Without an X server the desktop's picker would pick: one pixel only.
    QTest::newRow("area without X") << QStringList{"--pick", "--area", "3"} << ExitStatus::Failed << ""
                                    << "tintbox: --area above 1 needs an X11 session: on this session the "
                                       "desktop's picker takes a single pixel\\.\n";
    // The xcb platform is asked for a display no server answers on, so the program fails on
    // connecting, with no usage line after the message.
    QTest::newRow("no display") << QStringList{"-platform", "xcb", "-display", ":65534", "--pick"}
                                << ExitStatus::Failed << "" << "tintbox: could not connect to display :65534\n";
}

void tst_CommandLine::exitStatus()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    QProcess program;
    // The program inherits the test's environment without the session bus address and DISPLAY, so
    // a pick has no portal to ask and no X server to reach.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    environment.remove(QStringLiteral("DISPLAY"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TINTBOX_PATH), arguments);
    // Thirty seconds for start and run together; a program still running by then fails the row.
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    const QString output = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitCode(), status);
    // anchoredPattern makes each expression cover the whole stream; the stream itself is shown
    // when it does not match.
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(out)).match(output).hasMatch(),
             qPrintable(output));
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(err)).match(errors).hasMatch(),
             qPrintable(errors));
}

// The first row, with no arguments at all, shows the behaviour the toolkit-option rows are held
// to.
void tst_CommandLine::toolkitOptionsStillOpenTheWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("none") << QStringList{};
    QTest::newRow("-platform") << QStringList{"-platform", "offscreen"};
    QTest::newRow("several") << QStringList{"-platform", "offscreen", "-style", "fusion", "-reverse",
                                            "-qwindowtitle", "Other"};
}

void tst_CommandLine::toolkitOptionsStillOpenTheWindow()
{
    QFETCH(QStringList, arguments);

    // Given a folder with a library, where the program opens its window
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QFile::copy(QStringLiteral(TINTBOX_EMPTY_LIBRARY), folder.filePath(QStringLiteral("color.lib"))));
    // The copy is given owner read and write, whatever permissions the source file had.
    QVERIFY(QFile::setPermissions(folder.filePath(QStringLiteral("color.lib")),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner));

    // When it starts with the toolkit's options (the test runs offscreen)
    QProcess program;
    // The copied library sits in the program's working directory.
    program.setWorkingDirectory(folder.path());
    program.start(QStringLiteral(TINTBOX_PATH), arguments);
    QVERIFY(program.waitForStarted());

    // Then it runs its window until it is ended, as without them
    QVERIFY2(!program.waitForFinished(1500), qPrintable(program.readAllStandardError()));
    // terminate sends SIGTERM, and the process must then finish within ten seconds.
    program.terminate();
    QVERIFY(program.waitForFinished(10000));
    // Running the window writes nothing to standard output, unlike --help or --version.
    QVERIFY(program.readAllStandardOutput().isEmpty());
}

QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
