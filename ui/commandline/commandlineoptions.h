#pragma once

#include "colortemplate.h"
#include "pickformat.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the command line asks for.
struct CommandLineRequest
{
    enum class Kind {
        Window,   // no option of the program's own: the main window, as always
        Pick,     // --pick, with --format, --copy and --area
        Help,     // --help
        Version,  // --version
        Recent,   // --recent
        Usage,    // a wrong command line; error says why
    };

    Kind kind = Kind::Window;
    PickFormat format = PickFormat::Html;
    bool copy = false;
    // --area N: the side of the square of pixels whose mean is picked.
    int area = 1;
    QString error;
    // --format NAME of a saved copy format: its template, in place of format.
    std::optional<ColorTemplate> custom;
};

// The program's options, read with QCommandLineParser before the toolkit
// starts, so that --help, --version and a wrong command line need no display.
// The toolkit's own options (-platform NAME, -display NAME, -style NAME, ...)
// are let through for it to take.
namespace CommandLineOptions {

// arguments: as the program got them, its own name first.
CommandLineRequest parse(const QStringList &arguments);

// Answers --help and --version on standard output, and a wrong command line
// with its cause and a usage line on standard error, the help and the cause
// in the user's language; the exit status. arguments: as for parse().
int answer(const QStringList &arguments);

} // namespace CommandLineOptions
