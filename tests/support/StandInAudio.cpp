// SPDX-License-Identifier: GPL-3.0-or-later
#include "StandInAudio.h"

// Puts a silent click and a silent theme in place of the real table entries, then asks the mixer
// whether they are playing. The destructor halts playback before it restores the old click and
// frees its own.
StandInAudio::StandInAudio()
    : clickSamples(176400, 0), savedClick(soundChunks[SFX_MENU_CLICK]), theme(MUS_MAIN_MENU) {
    click = Mix_QuickLoad_RAW(clickSamples.data(), static_cast<Uint32>(clickSamples.size()));
    soundChunks[SFX_MENU_CLICK] = click;
    silence();
}

StandInAudio::~StandInAudio() {
    silence();
    soundChunks[SFX_MENU_CLICK] = savedClick;
    Mix_FreeChunk(click);
}

void StandInAudio::silence() {
    Mix_HaltChannel(-1);
    theme.silence();
}

// Any busy channel counts as the click, whichever chunk it plays.
bool StandInAudio::clickHeard() const { return click != nullptr && Mix_Playing(-1) > 0; }

bool StandInAudio::menuThemePlaying() const { return theme.playing(); }
