/*
 * Keeps the recent colours as one line of space-separated #RRGGBB codes in the settings text, and
 * hands add, clear and flush to the writer thread. load() reads the file without its lock and lays
 * the changes still queued over it, so a colour added a moment ago is listed before it is written.
 */
#include "recentcolors.h"

#include "colorcodes.h"
#include "colortext.h"
#include "recentcolorswriter.h"
#include "settingsfile.h"

#include <QStringTokenizer>

namespace RecentColors {
namespace {

const QString Group = QStringLiteral("RecentColors");
const QString Key = QStringLiteral("Colors");

} // namespace

QList<Color> read(const SettingsText &file)
{
    const QString codes = file.value(Group, Key).value_or(QString());
    QList<Color> list;
    for (const QStringView code : QStringTokenizer(codes, u' ', Qt::SkipEmptyParts)) {
        // Checked before each token: past Limit distinct colours nothing more is parsed, and
        // repeats do not count.
        if (list.size() == Limit)
            break;
        const auto channels =
            code.size() == 7 && code.startsWith(u'#') ? ColorText::Copied(code) : std::nullopt;
        // One bad token empties the whole list, not only itself.
        if (!channels)
            return {};
        if (!list.contains(*channels))
            list.append(*channels);
    }
    return list;
}

void write(SettingsText &file, const QList<Color> &list)
{
    if (list.isEmpty()) {
        file.remove(Group, Key);
        return;
    }
    QStringList codes;
    for (const Color &c : list)
        codes << ColorCodes::HexadecimalCode(c[0], c[1], c[2]);
    file.setValue(Group, Key, codes.join(u' '));
}

QList<Color> load()
{
    return RecentColorsWriter::instance().withPending(read(SettingsFile::read()));
}

// E.g. with a full list of 12, a colour that stood third moves first and the list keeps 12; a new
// colour drops the oldest.
QList<Color> added(QList<Color> list, const Color &color)
{
    list.removeAll(color);
    list.prepend(color);
    if (list.size() > Limit)
        list.resize(Limit);
    return list;
}

void add(const Color &color)
{
    RecentColorsWriter::instance().push(color);
}

void clear()
{
    RecentColorsWriter::instance().push(std::nullopt);
}

void flush()
{
    RecentColorsWriter::instance().flush();
}

} // namespace RecentColors
