#include "StandInAudio.h"

#include "ByteFiles.h"

StandInAudio::StandInAudio()
    : clickSamples(176400, 0), themeFile(silentWav()), savedClick(soundChunks[SFX_MENU_CLICK]),
      savedTheme(musicTracks[MUS_MAIN_MENU]) {
    click = Mix_QuickLoad_RAW(clickSamples.data(), static_cast<Uint32>(clickSamples.size()));
    theme = Mix_LoadMUS_RW(SDL_RWFromConstMem(themeFile.data(), static_cast<int>(themeFile.size())), 1);
    soundChunks[SFX_MENU_CLICK] = click;
    musicTracks[MUS_MAIN_MENU] = theme;
    silence();
}

StandInAudio::~StandInAudio() {
    silence();
    soundChunks[SFX_MENU_CLICK] = savedClick;
    musicTracks[MUS_MAIN_MENU] = savedTheme;
    Mix_FreeChunk(click);
    Mix_FreeMusic(theme);
}

void StandInAudio::silence() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
}

bool StandInAudio::clickHeard() const { return click != nullptr && Mix_Playing(-1) > 0; }

bool StandInAudio::menuThemePlaying() const { return theme != nullptr && Mix_PlayingMusic() == 1; }
