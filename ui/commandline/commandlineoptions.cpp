/*
 * Reads the command line into a CommandLineRequest and answers the requests that need no window:
 * help, version, recent colours and usage errors. parse registers the toolkit's own options too,
 * so they are not rejected as unknown. It then checks the combinations: --recent alone; --format,
 * --copy and --area only with --pick; --area a number accepted by LoupeLooks::isSquare; and a
 * format that is built in or saved. answer prints help and usage messages inside a temporary
 * QCoreApplication with translations installed, and returns the exit status.
 */
#include "commandlineoptions.h"

#include "colorcodes.h"
#include "copyformats.h"
#include "exitstatus.h"
#include "loupelook.h"
#include "recentcolors.h"
#include "translations.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace CommandLineOptions {

namespace {

constexpr char ProgramName[] = "tintbox";

// The descriptions go through translate when an Options is made, so an Options made after
// translations are installed reads in the user's language.
struct Options
{
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QCoreApplication::translate("CommandLineOptions", "Shows this help and exits.")};
    QCommandLineOption version{
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("CommandLineOptions", "Shows the version and exits.")};
    QCommandLineOption pick{
        QStringLiteral("pick"),
        QCoreApplication::translate("CommandLineOptions",
                                    "Picks one colour from the screen as \"Pick from Screen\" does, without "
                                    "the main window, prints its code and a newline on standard output and "
                                    "exits.")};
    // The fourth argument, "html", is the default, so value() gives html when --format is absent;
    // the third is the value's name in the help.
    QCommandLineOption format{
        QStringLiteral("format"),
        QCoreApplication::translate("CommandLineOptions",
                                    "With --pick: what is printed. hex (FF6347), html (#FF6347, the "
                                    "default), decimal (255,99,71), or a CSS form as \"Copy as CSS\" copies "
                                    "it: rgb, hsl, oklch or name (tomato)."),
        //: The value of --format in the help; the same word as in the usage line.
        QCoreApplication::translate("CommandLineOptions", "FORMAT"), QStringLiteral("html")};
    QCommandLineOption copy{
        QStringLiteral("copy"),
        QCoreApplication::translate("CommandLineOptions",
                                    "With --pick: also puts the code on the clipboard, with the colour as "
                                    "colour data, as the copy commands do; tintbox-clipboard serves it "
                                    "once the program has ended.")};
    // --area has no default, so its value is read only after isSet says it was given.
    QCommandLineOption area{
        QStringLiteral("area"),
        QCoreApplication::translate(
            "CommandLineOptions",
            "With --pick: picks the mean of a square of N × N pixels around the pointer, N odd "
            "from 1 (the default) to 15, channel by channel, of the codes as the screen shows "
            "them. Only where Tintbox reads the screen itself (X11), not through the desktop's "
            "own picker."),
        QStringLiteral("N")};
    QCommandLineOption recent{
        QStringLiteral("recent"),
        QCoreApplication::translate(
            "CommandLineOptions", "Prints the recent colours, one #RRGGBB a line, newest first, and exits.")};
};

// The saved copy formats' names, for the help and the usage message.
QString savedNames()
{
    QStringList names;
    for (const CopyFormat &format : CopyFormats::load())
        names << format.name;
    return names.join(QStringLiteral(", "));
}

// The toolkit's own options, which QGuiApplication, QApplication and the X11
// platform take out of the arguments themselves.
void addToolkitOptions(QCommandLineParser &parser)
{
    // These take a value, so "-display :0" consumes ":0" instead of leaving it as an unexpected
    // positional argument.
    const char *const withValue[] = {
        "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry",
        "qwindowicon", "icon", "qwindowtitle", "title", "session", "display", "name", "style",
        "stylesheet", "qmljsdebugger",
    };
    const char *const flags[] = {"reverse", "nograb", "dograb", "widgetcount", "testability"};
    for (const char *name : withValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        // Hidden: registered only so that parse accepts them.
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : flags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

void prepare(QCommandLineParser &parser, const Options &options)
{
    // The toolkit's options have a single dash: -platform, -display.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLineOptions", "A colour picker that copies colour codes for web pages. Without "
                              "options it opens its window."));
    parser.addOptions({options.help, options.version, options.pick, options.format, options.copy});
    parser.addOption(options.recent);
    parser.addOption(options.area);
    addToolkitOptions(parser);
}

QString usageLine()
{
    //: FORMAT is the word given for the value of --format in the help, N that of --area.
    return QCoreApplication::translate("CommandLineOptions",
                                       "Usage: %1 [--pick [--format FORMAT] [--copy] [--area N]] | --help | --version")
        .arg(QLatin1String(ProgramName));
}

CommandLineRequest usage(const QString &error)
{
    return {.kind = CommandLineRequest::Kind::Usage, .error = error};
}

// The application the help and the usage message are translated in: its
// first argument also names the program in the parser's help.
struct TranslatedAnswer
{
    // QCoreApplication keeps a reference to argc and uses argv. They are declared before
    // application, so they are built before it and destroyed after it.
    int argc = 1;
    char name[sizeof(ProgramName)] = "tintbox";
    char *argv[2] = {name, nullptr};
    QCoreApplication application{argc, argv};
    // Installed in the body, after the application member exists.
    TranslatedAnswer() { Translations::install(); }
};

void print(std::FILE *stream, const QString &text)
{
    // Flushed so that the text is out before the process exits.
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace

CommandLineRequest parse(const QStringList &arguments)
{
    // The options are built afresh on each call, so their texts follow whatever translations are
    // installed at that moment.
    const Options options;
    QCommandLineParser parser;
    prepare(parser, options);
    // Fails on an unknown option or a missing value; errorText gives the reason.
    if (!parser.parse(arguments))
        return usage(parser.errorText());
    // Any positional argument is an error, and the first one is named in the message.
    if (!parser.positionalArguments().isEmpty()) {
        return usage(QCoreApplication::translate("CommandLineOptions", "Unexpected argument '%1'.")
                         .arg(parser.positionalArguments().constFirst()));
    }
    // Help wins over everything else, then version: "--help --pick" prints the help.
    if (parser.isSet(options.help))
        return {.kind = CommandLineRequest::Kind::Help};
    if (parser.isSet(options.version))
        return {.kind = CommandLineRequest::Kind::Version};
    if (parser.isSet(options.recent)) {
        // --recent combined with any pick option is a usage error.
        if (parser.isSet(options.pick) || parser.isSet(options.format) || parser.isSet(options.copy)
            || parser.isSet(options.area))
            return usage(QCoreApplication::translate("CommandLineOptions", "--recent goes alone."));
        return {.kind = CommandLineRequest::Kind::Recent};
    }
    if (!parser.isSet(options.pick)) {
        if (parser.isSet(options.format) || parser.isSet(options.copy))
            return usage(
                QCoreApplication::translate("CommandLineOptions", "--format and --copy go with --pick."));
        if (parser.isSet(options.area))
            return usage(QCoreApplication::translate("CommandLineOptions", "--area goes with --pick."));
        // No options at all gives a default-built request.
        return {};
    }
    // One pixel when --area is not given.
    int area = 1;
    if (parser.isSet(options.area)) {
        bool number = false;
        const QString value = parser.value(options.area);
        // toInt fails on text such as "3x", which leaves number false.
        area = value.toInt(&number);
        if (!number || !LoupeLooks::isSquare(area)) {
            return usage(QCoreApplication::translate("CommandLineOptions",
                                                     "--area takes an odd number from 1 to 15, not '%1'.")
                             .arg(value));
        }
    }
    // Without --format this is the default, "html".
    const QString formatName = parser.value(options.format);
    const auto format = PickFormats::ofName(formatName);
    // A built-in name comes first: the dialog gives none of them to a saved format.
    const auto custom = format ? std::nullopt : CopyFormats::find(formatName);
    if (!format && !custom) {
        const QString saved = savedNames();
        const QString unknown =
            QCoreApplication::translate("CommandLineOptions", "Unknown format '%1': it is one of %2.")
                .arg(formatName, PickFormats::names());
        // The saved names are added only when there are some, for example "Unknown format 'x': it
        // is one of … Saved formats: Slides."
        return usage(saved.isEmpty()
                         ? unknown
                         : QCoreApplication::translate("CommandLineOptions", "%1 Saved formats: %2.",
                                                       "after the sentence on an unknown format")
                               .arg(unknown, saved));
    }
    // When a saved format matched, format is empty and value_or stores Html; custom carries the
    // saved format.
    return {.kind = CommandLineRequest::Kind::Pick,
            .format = format.value_or(PickFormat::Html),
            .copy = parser.isSet(options.copy),
            .area = area,
            .custom = custom};
}

int answer(const QStringList &arguments)
{
    // This parse runs before any translations are installed, so only the kind is used here; Usage
    // parses again to get a translated message.
    const CommandLineRequest request = parse(arguments);
    switch (request.kind) {
    case CommandLineRequest::Kind::Help: {
        // The parser is built again inside the translated application, so helpText comes out in
        // the user's language, and it names the program from argv as tintbox.
        const TranslatedAnswer translated;
        const Options options;
        QCommandLineParser parser;
        prepare(parser, options);
        print(stdout,
              parser.helpText()
                  + QCoreApplication::translate("CommandLineOptions",
                                                "\nExit statuses:\n"
                                                "  0   a colour was picked (or the window was closed)\n"
                                                "  1   the pick was given up (Escape, a right click)\n"
                                                "  2   the pick failed (no display, no desktop portal, the\n"
                                                "      pointer held by another program, no answer in time);\n"
                                                "      one line on standard error says why\n"
                                                "  3   --format name, and the colour has no CSS name\n"
                                                "  64  a wrong command line\n")
                  + QCoreApplication::translate("CommandLineOptions",
                                                "\nFormats for --format: the built-in %1, and the copy "
                                                "formats saved in \"Copy Formats…\": %2.\n"
                                                "--recent prints the recent colours, newest first.\n")
                        .arg(PickFormats::names(), savedNames())
                  + QCoreApplication::translate(
                      "CommandLineOptions",
                      "--area above 1 exits with 2 on a Wayland session, where the desktop's "
                      "picker takes a single pixel.\n"
                      "In the loupe, the wheel and + and - zoom, [ and ] and Shift with the "
                      "wheel change the square.\n"));
        // Help, version and the recent list all exit with the same status as a successful pick.
        return ExitStatus::Picked;
    }
    case CommandLineRequest::Kind::Version:
        print(stdout, QStringLiteral("Tintbox %1\n").arg(QStringLiteral(TINTBOX_VERSION)));
        return ExitStatus::Picked;
    case CommandLineRequest::Kind::Recent: {
        QString lines;
        // One #RRGGBB line per colour, in the order load returns them. An empty list prints
        // nothing and still succeeds.
        for (const auto &[r, g, b] : RecentColors::load())
            lines += ColorCodes::HexadecimalCode(r, g, b) + u'\n';
        print(stdout, lines);
        return ExitStatus::Picked;
    }
    case CommandLineRequest::Kind::Usage: {
        // Read again once the translations are in: the cause in the user's language.
        const TranslatedAnswer translated;
        // Written to standard error as "tintbox: <cause>" followed by the usage line, for example
        // "tintbox: --area goes with --pick."
        print(stderr, QStringLiteral("%1: %2\n%3\n")
                          .arg(QLatin1String(ProgramName), parse(arguments).error, usageLine()));
        return ExitStatus::Usage;
    }
    case CommandLineRequest::Kind::Window:
    case CommandLineRequest::Kind::Pick:
        break;
    }
    // Reached for Window and Pick, which answer leaves to its caller; they return the usage
    // status.
    return ExitStatus::Usage;
}

} // namespace CommandLineOptions
