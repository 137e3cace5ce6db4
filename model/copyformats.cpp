#include "copyformats.h"

#include <QCoreApplication>

#include "pickformat.h"
#include "settingsfile.h"

namespace CopyFormats {
namespace {

const QString Group = QStringLiteral("CopyFormats");
const QString NameKey = QStringLiteral("name");
const QString TextKey = QStringLiteral("template");

bool usable(const CopyFormat &format, const QList<CopyFormat> &before)
{
    return nameFault(format.name, before).isEmpty() && ColorTemplate::parse(format.text);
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
    QList<CopyFormat> formats;
    bool saved = false;
    SettingsFile::read([&](const QSettings &file) {
        if (file.status() != QSettings::NoError)
            return;
        const QStringList keys = file.allKeys();
        saved = keys.contains(Group + QStringLiteral("/size"));
        // QSettings numbers an array's entries from 1.
        const int size = file.value(Group + QStringLiteral("/size")).toInt();
        for (int i = 1; i <= size; ++i) {
            const QString prefix = Group + u'/' + QString::number(i) + u'/';
            const CopyFormat format{file.value(prefix + NameKey).toString(),
                                    file.value(prefix + TextKey).toString()};
            if (usable(format, formats))
                formats.append(format);
        }
    });
    return saved ? formats : examples();
}

bool save(const QList<CopyFormat> &formats)
{
    return SettingsFile::change([&formats](QSettings &file) {
        file.remove(Group);
        file.beginWriteArray(Group, int(formats.size()));
        for (int i = 0; i < formats.size(); ++i) {
            file.setArrayIndex(i);
            file.setValue(NameKey, formats[i].name);
            file.setValue(TextKey, formats[i].text);
        }
        file.endArray();
    });
}

std::optional<ColorTemplate> find(QStringView name)
{
    for (const CopyFormat &format : load()) {
        if (format.name == name)
            return ColorTemplate::parse(format.text);
    }
    return std::nullopt;
}

QString nameFault(const QString &name, const QList<CopyFormat> &others)
{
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
