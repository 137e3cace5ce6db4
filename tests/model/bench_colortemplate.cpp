// The cost of formatting a colour with a copy format's template. A program to
// run by hand, not a test:
//   bench_colortemplate [N]
// formats N colours (default 200,000, walking through the cube) with each of
// the examples and with a template holding every placeholder, five times
// over, and prints the best of the five as microseconds per format;
//   valgrind --tool=callgrind --toggle-collect='*formatOnce*' bench_colortemplate 1000
// counts the instructions of the formats alone (parsing left out).

#include "colortemplate.h"
#include "copyformats.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Out of line, so that callgrind can count it alone.
Q_NEVER_INLINE qsizetype formatOnce(const ColorTemplate &format, int i)
{
    const int r = (i * 7) & 0xFF, g = (i * 13) & 0xFF, b = (i * 29) & 0xFF;
    return format.format(r, g, b).value_or(QString()).size();
}

} // namespace

int main(int argc, char **argv)
{
    const int count = argc > 1 ? std::atoi(argv[1]) : 200000;
    if (count <= 0) {
        std::fprintf(stderr, "usage: bench_colortemplate [N]\n");
        return 2;
    }
    QList<CopyFormat> formats = CopyFormats::examples();
    formats.append({QStringLiteral("every placeholder"),
                    QStringLiteral("{r} {g:X} {b:x} {hex} {r:f3} {g:p1} hsl({hsl.h} {hsl.s}% {hsl.l}%) "
                                   "{hsv.h} {hsv.s} {hsv.v} oklch({oklch.l}% {oklch.c} {oklch.h}) {{x}}")});
    qsizetype written = 0;
    for (const CopyFormat &f : formats) {
        const auto parsed = ColorTemplate::parse(f.text);
        if (!parsed)
            return 1;
        double best = 1e30;
        for (int run = 0; run < 5; ++run) {
            QElapsedTimer timer;
            timer.start();
            for (int i = 0; i < count; ++i)
                written += formatOnce(*parsed, i);
            best = std::min(best, double(timer.nsecsElapsed()) / 1000.0 / count);
        }
        std::printf("%-20s %8.3f µs a format  %s\n", qPrintable(f.name), best, qPrintable(f.text));
    }
    // Used, so that the formats are not left out.
    return written > 0 ? 0 : 1;
}
