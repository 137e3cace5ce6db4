/*
 * Stores the user's copy formats in the settings file as numbered name and template entries plus a
 * count. It reads them back through the same checks a name and a template must pass, so a file
 * edited by hand yields only usable formats. load() applies nameFault() and ColorTemplate::parse()
 * to each entry in turn.
 */
#include "copyformats.h"

#include <QCoreApplication>

#include "pickformat.h"
#include "settingsfile.h"

namespace CopyFormats {
namespace {

const QString Group = QStringLiteral("CopyFormats");
const QString NameKey = QStringLiteral("name");
const QString TextKey = QStringLiteral("template");
const QString SizeKey = QStringLiteral("size");

// The name is checked only against the formats accepted so far, so of two entries with one name
// the first is kept and the second dropped.
bool usable(const CopyFormat &format, const QList<CopyFormat> &before)
{
    return format.text.size() <= MaxTemplateLength && nameFault(format.name, before).isEmpty()
           && ColorTemplate::parse(format.text);
}

} // namespace

QList<CopyFormat> examples()
{
    return {
        {QStringLiteral("Qt"), QStringLiteral("QColor({r}, {g}, {b})")},
        {QStringLiteral("Android"), QStringLiteral("0xFF{hex}")},
        {QStringLiteral("SwiftUI"), QStringLiteral("Color(red: {r:f3}, green: {g:f3}, blue: {b:f3})")},
        {QStringLiteral("GLSL"), QStringLiteral("vec3({r:f3}, {g:f3}, {b:f3})")},
        {QStringLiteral("Tailwind"), QStringLiteral("bg-[#{hex}]")},
    };
}

QList<CopyFormat> load()
{
    const SettingsText file = SettingsFile::read();
    // Only a missing count brings back the examples. A saved empty list writes a count of 0 and
    // stays empty, and a count that is not a number reads as 0.
    if (!file.contains(Group, SizeKey))
        return examples();
    // QSettings numbered an array's entries from 1; a size beyond the
    // entries there finds them missing, and one beyond the limit is cut.
    const int size = qBound(0, file.value(Group, SizeKey).value_or(QString()).toInt(), MaxFormats);
    QList<CopyFormat> formats;
    for (int i = 1; i <= size; ++i) {
        // Keys run "1/name", "1/template", "2/name" and onward, numbered from 1.
        const QString prefix = QString::number(i) + u'/';
        const CopyFormat format{file.value(Group, prefix + NameKey).value_or(QString()),
                                file.value(Group, prefix + TextKey).value_or(QString())};
        if (usable(format, formats))
            formats.append(format);
    }
    return formats;
}

bool save(const QList<CopyFormat> &formats)
{
    return SettingsFile::change([&formats](SettingsText &file) {
        // The whole group is removed first, so entries past the new count, left from a longer
        // list, do not stay in the file.
        file.removeGroup(Group);
        for (int i = 0; i < formats.size(); ++i) {
            const QString prefix = QString::number(i + 1) + u'/';
            file.setValue(Group, prefix + NameKey, formats[i].name);
            file.setValue(Group, prefix + TextKey, formats[i].text);
        }
        file.setValue(Group, SizeKey, QString::number(formats.size()));
    });
}

std::optional<ColorTemplate> find(QStringView name)
{
    // Loads the file afresh on every call and uses the first format whose name is exactly equal.
    for (const CopyFormat &format : load()) {
        if (format.name == name)
            return ColorTemplate::parse(format.text);
    }
    return std::nullopt;
}

QString nameFault(const QString &name, const QList<CopyFormat> &others)
{
    // A name of blanks only counts as empty.
    if (name.trimmed().isEmpty())
        return QCoreApplication::translate("CopyFormats", "a format needs a name");
    if (PickFormats::ofName(name))
        return QCoreApplication::translate("CopyFormats", "\"%1\" is the name of a built-in format")
            .arg(name);
    for (const CopyFormat &other : others) {
        if (other.name == name)
            return QCoreApplication::translate("CopyFormats", "\"%1\" names another format already")
                .arg(name);
    }
    return QString();
}

} // namespace CopyFormats
