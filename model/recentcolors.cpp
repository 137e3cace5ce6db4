#include "recentcolors.h"

#include "colorcodes.h"
#include "colortext.h"
#include "settingsfile.h"

namespace RecentColors {
namespace {

const QString Key = QStringLiteral("RecentColors/Colors");

QList<Color> readFrom(const QSettings &file)
{
    if (file.status() != QSettings::NoError)
        return {};
    QList<Color> list;
    const QStringList codes = file.value(Key).toString().split(u' ', Qt::SkipEmptyParts);
    for (const QString &code : codes) {
        const auto channels =
            code.size() == 7 && code.startsWith(u'#') ? ColorText::Copied(code) : std::nullopt;
        if (!channels)
            return {};
        if (!list.contains(*channels))
            list.append(*channels);
    }
    if (list.size() > Limit)
        list.resize(Limit);
    return list;
}

QString text(const QList<Color> &list)
{
    QStringList codes;
    for (const Color &c : list)
        codes << ColorCodes::HexadecimalCode(c[0], c[1], c[2]);
    return codes.join(u' ');
}

} // namespace

QList<Color> load()
{
    QList<Color> list;
    SettingsFile::read([&list](const QSettings &file) { list = readFrom(file); });
    return list;
}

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
    SettingsFile::change(
        [&color](QSettings &file) { file.setValue(Key, text(added(readFrom(file), color))); });
}

void clear()
{
    SettingsFile::change([](QSettings &file) { file.remove(Key); });
}

} // namespace RecentColors
