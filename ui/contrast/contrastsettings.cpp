#include "contrastsettings.h"

#include "colorcodes.h"
#include "colortext.h"

#include "settingsfile.h"

#include <algorithm>

namespace ContrastSettings {
namespace {

const QString Group = QStringLiteral("ContrastCheck");
const QString FollowsKey = QStringLiteral("Follows");
const QString TextKey = QStringLiteral("Text");
const QString BackgroundKey = QStringLiteral("Background");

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
bool readColor(const SettingsText &file, const QString &key, std::array<int, 3> &color)
{
    if (!file.contains(Group, key))
        return true;
    const QString text = file.value(Group, key).value_or(QString());
    const auto channels = text.size() == 7 && text.startsWith(u'#') ? ColorText::Copied(text)
                                                                     : std::nullopt;
    if (channels)
        color = *channels;
    return channels.has_value();
}

} // namespace

QString fileName()
{
    return SettingsFile::fileName();
}

State load()
{
    const SettingsText file = SettingsFile::read();
    // Keys not yet written keep their defaults; a value that cannot be read
    // means a damaged file, and none of it is used.
    State state;
    bool readable = true;
    if (file.contains(Group, FollowsKey)) {
        const QString follows = file.value(Group, FollowsKey).value_or(QString());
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
    const auto code = [](const std::array<int, 3> &c) {
        return ColorCodes::HexadecimalCode(c[0], c[1], c[2]);
    };
    SettingsFile::change([&](SettingsText &file) {
        file.setValue(Group, FollowsKey, followsText(state.follows));
        file.setValue(Group, TextKey, code(state.text));
        file.setValue(Group, BackgroundKey, code(state.background));
    });
}

} // namespace ContrastSettings
