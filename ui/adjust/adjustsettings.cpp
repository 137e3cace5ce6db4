#include "adjustsettings.h"

#include "settingsfile.h"

#include <QSettings>

namespace AdjustSettings {
namespace {

const QString OpenKey = QStringLiteral("AdjustColour/Open");
const QString ModelKey = QStringLiteral("AdjustColour/Model");

} // namespace

State load()
{
    State state;
    SettingsFile::read([&state](const QSettings &file) {
        if (file.status() != QSettings::NoError)
            return;
        const QString open = file.value(OpenKey).toString();
        state.open = open == QStringLiteral("true");
        if (file.value(ModelKey).toString() == QStringLiteral("OKLCH"))
            state.model = AdjustColor::Model::Oklch;
    });
    return state;
}

void save(const State &state)
{
    SettingsFile::change([&state](QSettings &file) {
        file.setValue(OpenKey, state.open ? QStringLiteral("true") : QStringLiteral("false"));
        file.setValue(ModelKey, state.model == AdjustColor::Model::Oklch ? QStringLiteral("OKLCH")
                                                                          : QStringLiteral("HSL"));
    });
}

} // namespace AdjustSettings
