// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Settings.h"

#include "core/AtomicFile.h"
#include "core/GameFolders.h"
#include "core/RecordedRun.h"

#include <algorithm>
#include <cstring>

Settings settings{};
int32_t& shootKey = settings.shootKey;
int32_t& jumpKey = settings.jumpKey;
int32_t& secondaryKey = settings.secondaryKey;
int32_t& musicVolume = settings.musicVolume;
int32_t& effectsVolume = settings.effectsVolume;

namespace {

constexpr int32_t maxVolume = 100;

}  // namespace

std::filesystem::path settingsPath() { return gameFolders().player / "settings.zelk"; }

void loadSettings() {
    const auto file = readRegularFile(settingsPath(), sizeof settings);
    if (!file) {
        settings = defaultSettings;
        return;
    }
    // A short file changes only the fields it covers.
    std::memcpy(&settings, file->data(), file->size());
    // Volumes are scaled by 128 for the mixer and stepped by 10: a damaged file must not overflow either.
    musicVolume = std::clamp(musicVolume, 0, maxVolume);
    effectsVolume = std::clamp(effectsVolume, 0, maxVolume);
}

void saveSettings() {
    if (replayStarted()) return;  // the settings in play are the recording's
    writeFileAtomically(settingsPath(), &settings, sizeof settings);
}
