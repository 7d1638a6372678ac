#include "StandInAudio.h"

#include "ByteFiles.h"


namespace {

// A second of silence as a canonical 44-byte-header WAV, in memory.
std::vector<Uint8> silentWav() {
    constexpr int32_t rate = 44100, channels = 2, bytesPerFrame = 4, frames = 44100;
    Bytes wav;
    const auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) wav.push_back(static_cast<uint8_t>(t[i]));
    };
    const auto u16 = [&](int v) {
        wav.push_back(static_cast<uint8_t>(v));
        wav.push_back(static_cast<uint8_t>(v >> 8));
    };
    tag("RIFF");
    appendInt32(wav, 36 + frames * bytesPerFrame);
    tag("WAVE");
    tag("fmt ");
    appendInt32(wav, 16);
    u16(1);
    u16(channels);
    appendInt32(wav, rate);
    appendInt32(wav, rate * bytesPerFrame);
    u16(bytesPerFrame);
    u16(16);
    tag("data");
    appendInt32(wav, frames * bytesPerFrame);
    wav.resize(wav.size() + frames * bytesPerFrame, 0);
    return wav;
}

}  // namespace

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
