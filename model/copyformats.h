#pragma once

#include "colortemplate.h"

#include <QList>
#include <QString>

#include <optional>

// The copy formats of the user's own: a name and a template each, in the
// order the user gave them. Kept in the settings file, group [CopyFormats].
struct CopyFormat
{
    QString name;
    QString text;  // the template

    bool operator==(const CopyFormat &) const = default;
};

namespace CopyFormats {

// Of a longer list only the first are read; a longer template is refused.
inline constexpr int MaxFormats = 1000;
inline constexpr qsizetype MaxTemplateLength = 1000;

// What the list holds before the user saved one of their own.
QList<CopyFormat> examples();

// The saved list, or the examples while none was saved. An entry without a
// name, a repeated name or a template that does not parse or is longer than
// MaxTemplateLength is left out, and the others are kept.
QList<CopyFormat> load();
// False when the file could not be written.
bool save(const QList<CopyFormat> &formats);

// The template of the saved format of this name.
std::optional<ColorTemplate> find(QStringView name);

// Why a name cannot be given to a format (empty when it can): it must not be
// empty, nor a built-in format's, nor taken by another of the list.
QString nameFault(const QString &name, const QList<CopyFormat> &others);

} // namespace CopyFormats
