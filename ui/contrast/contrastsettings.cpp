#include "contrastsettings.h"

#include "colorcodes.h"
#include "colortext.h"

#include <QSettings>

#include <algorithm>

namespace ContrastSettings {
namespace {

const QString FollowsKey = QStringLiteral("ContrastCheck/Follows");
const QString TextKey = QStringLiteral("ContrastCheck/Text");
const QString BackgroundKey = QStringLiteral("ContrastCheck/Background");

// The organisation and the application name make the folder and the file.
QSettings settings()
{
    return QSettings(QStringLiteral("tintbox"), QStringLiteral("tintbox"));
}

QString followsText(Follows follows)
{
    switch (follows) {
    case Follows::Text:
        return QStringLiteral("text");
    case Follows::Background:
        return QStringLiteral("background");
    case Follows::Neither:
        return QStringLiteral("neither");
    }
    return QString();
}

// Written as #RRGGBB and read back only so. False for a value that is there
// but is no such code; a missing value leaves the colour as it is.
bool readColor(const QSettings &file, const QString &key, std::array<int, 3> &color)
{
    if (!file.contains(key))
        return true;
    const QString text = file.value(key).toString();
    const auto channels = text.size() == 7 && text.startsWith(u'#') ? ColorText::Copied(text)
                                                                     : std::nullopt;
    if (channels)
        color = *channels;
    return channels.has_value();
}

} // namespace

QString fileName()
{
    return settings().fileName();
}

State load()
{
    const QSettings file = settings();
    if (file.status() != QSettings::NoError)
        return State();
    // Keys not yet written keep their defaults; a value that cannot be read
    // means a damaged file, and none of it is used.
    State state;
    bool readable = true;
    if (file.contains(FollowsKey)) {
        const QString follows = file.value(FollowsKey).toString();
        const auto known = {Follows::Text, Follows::Background, Follows::Neither};
        const auto found = std::find_if(known.begin(), known.end(),
                                        [&follows](Follows f) { return followsText(f) == follows; });
        readable = found != known.end();
        if (readable)
            state.follows = *found;
    }
    readable = readColor(file, TextKey, state.text) && readable;
    readable = readColor(file, BackgroundKey, state.background) && readable;
    return readable ? state : State();
}

void save(const State &state)
{
    QSettings file = settings();
    // What could not be read is not kept beside what is written.
    if (file.status() == QSettings::FormatError)
        file.clear();
    const auto code = [](const std::array<int, 3> &c) {
        return ColorCodes::HexadecimalCode(c[0], c[1], c[2]);
    };
    file.setValue(FollowsKey, followsText(state.follows));
    file.setValue(TextKey, code(state.text));
    file.setValue(BackgroundKey, code(state.background));
}

} // namespace ContrastSettings
