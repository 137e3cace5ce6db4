/*
 * Loads and saves the panel's open state and model in the settings file. load takes only the exact
 * strings save writes, "true" and "OKLCH", and leaves every other value at the State default; save
 * writes both keys inside one SettingsFile::change callback.
 */
#include "adjustsettings.h"

#include "settingsfile.h"

namespace AdjustSettings {
namespace {

const QString Group = QStringLiteral("AdjustColour");
const QString OpenKey = QStringLiteral("Open");
const QString ModelKey = QStringLiteral("Model");

} // namespace

State load()
{
    State state;
    const SettingsText file = SettingsFile::read();
    state.open = file.value(Group, OpenKey) == QStringLiteral("true");
    if (file.value(Group, ModelKey) == QStringLiteral("OKLCH"))
        state.model = AdjustColor::Model::Oklch;
    return state;
}

void save(const State &state)
{
    SettingsFile::change([&state](SettingsText &file) {
        file.setValue(Group, OpenKey, state.open ? QStringLiteral("true") : QStringLiteral("false"));
        file.setValue(Group, ModelKey,
                      state.model == AdjustColor::Model::Oklch ? QStringLiteral("OKLCH")
                                                               : QStringLiteral("HSL"));
    });
}

} // namespace AdjustSettings
