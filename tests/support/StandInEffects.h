// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Assets.h"

#include <SDL_mixer.h>

#include <vector>

// Silent stand-ins for some sound effects, installed in the asset table for the life of the object, so a
// test can tell which of them are playing (the harness loads no real sound files).
class StandInEffects {
public:
    explicit StandInEffects(std::vector<SoundId> effects);
    ~StandInEffects();
    StandInEffects(const StandInEffects&) = delete;
    StandInEffects& operator=(const StandInEffects&) = delete;

    // Forget what was heard so far: every channel is halted.
    void silence();
    // The stood-in effects playing now, once each, in the order they were given.
    std::vector<SoundId> heard() const;

private:
    std::vector<Uint8> samples;  // a second long, so an effect is still playing when a test listens
    std::vector<SoundId> effects;
    std::vector<Mix_Chunk*> standIns;
    std::vector<Mix_Chunk*> saved;
};
