// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "StandInMusic.h"

#include "core/Assets.h"

#include <SDL_mixer.h>

#include <vector>

// Silent stand-ins for the menu click and the menu theme, installed in the asset tables for the life of the
// object, so a test can tell whether a screen played them (the real files are not loaded by the harness).
class StandInAudio {
public:
    StandInAudio();
    ~StandInAudio();
    StandInAudio(const StandInAudio&) = delete;
    StandInAudio& operator=(const StandInAudio&) = delete;

    // Forget what was heard so far: every channel and the music are halted.
    void silence();
    bool clickHeard() const;
    bool menuThemePlaying() const;

private:
    std::vector<Uint8> clickSamples;  // a second long, so it is still playing when a test listens
    Mix_Chunk* click = nullptr;
    Mix_Chunk* savedClick;
    StandInMusic theme;
};
