// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/Options.h"

#include "core/Input.h"
#include "core/SceneMachine.h"
#include "core/Settings.h"
#include "core/Sound.h"
#include "screens/FrontEnd.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

enum Entry { SHOOT_KEY, JUMP_KEY, SECONDARY_KEY, MUSIC, SOUND_EFFECTS, RETURN_TO_MENU };

constexpr int volumeStep = 10;
constexpr int volumeMax = 100;

// Entry texts are formatted into 64 characters, like every text of the screen.
std::string keyEntry(const char* format, int scancode) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, keyName(scancode).c_str());
    return buffer;
}

std::string volumeEntry(const char* format, int volume) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, volume);
    return buffer;
}

int32_t* bindingOf(int entry) {
    switch (entry) {
    case SHOOT_KEY: return &shootKey;
    case JUMP_KEY: return &jumpKey;
    default: return &secondaryKey;
    }
}

int32_t* volumeOf(int entry) {
    switch (entry) {
    case MUSIC: return &musicVolume;
    case SOUND_EFFECTS: return &effectsVolume;
    default: return nullptr;
    }
}

// A step on the highlighted volume, if a volume is highlighted; takes effect at once.
void stepVolume(int entry, int step) {
    int32_t* volume = volumeOf(entry);
    if (volume == nullptr) return;
    *volume = std::clamp(*volume + step, 0, volumeMax);
    sound->applyVolumes();
}

// The six entries as they read with the current key names and these volumes.
std::vector<std::string> optionEntries(int music, int effects) {
    return {
        keyEntry("SHOOT KEY: <%s>", shootKey),
        keyEntry("JUMP KEY: <%s>", jumpKey),
        keyEntry("SECONDARY KEY: <%s>", secondaryKey),
        volumeEntry("MUSIC: %i%%", music),
        volumeEntry("SOUND EFFECTS: %i%%", effects),
        "RETURN TO MAIN MENU",
    };
}

}  // namespace

void Options::load() {
    // The volumes show their widest text until this frame's update writes the real ones.
    menu = openMenuScreen(optionEntries(volumeMax, volumeMax));
    Scene::load();
}

void Options::update() {
    if (!moveHighlight(*menu) && confirmPressed()) {
        switch (menu->selected) {
        case SHOOT_KEY:
        case JUMP_KEY:
        case SECONDARY_KEY:
            // The capture itself happens in the input poller, with the next acceptable key press.
            rebindTarget = bindingOf(menu->selected);
            rebindActive = true;
            playClick();
            break;
        case RETURN_TO_MENU: goTo(MAIN_MENU); break;
        default: break;
        }
    }
    if (justPressed(keyLeft, latchLeft)) stepVolume(menu->selected, -volumeStep);
    if (justPressed(keyRight, latchRight)) stepVolume(menu->selected, volumeStep);
    menu->setItems(optionEntries(musicVolume, effectsVolume));
}

void Options::unload() {
    // A capture still waiting ends with the screen, or a key pressed anywhere later would become a binding.
    rebindActive = false;
    saveSettings();
    closeMenuScreen(*this, menu);
}
