// SPDX-License-Identifier: GPL-3.0-or-later
#include "StandInMusic.h"

// Swaps a silent track into the music table and puts the old one back at the end. The music is
// read from `file` while it plays, so those bytes must stay until it is freed.
StandInMusic::StandInMusic(MusicId track) : track(track), file(silentWav()), saved(musicTracks[track]) {
    music = Mix_LoadMUS_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
    musicTracks[track] = music;
    silence();
}

StandInMusic::~StandInMusic() {
    silence();
    musicTracks[track] = saved;
    Mix_FreeMusic(music);
}

void StandInMusic::silence() { Mix_HaltMusic(); }

bool StandInMusic::playing() const { return music != nullptr && Mix_PlayingMusic() == 1; }
