// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ByteFiles.h"

#include "core/Assets.h"

#include <SDL_mixer.h>

// A silent stand-in for one music track, installed in the asset table for the life of the object, so a test
// can tell whether the game started it (the harness loads no real tracks, so no other one can play).
class StandInMusic {
public:
    explicit StandInMusic(MusicId track);
    ~StandInMusic();
    StandInMusic(const StandInMusic&) = delete;
    StandInMusic& operator=(const StandInMusic&) = delete;

    // Forget what was heard so far: the music is halted.
    void silence();
    bool playing() const;

private:
    MusicId track;
    Bytes file;
    Mix_Music* music;
    Mix_Music* saved;
};
