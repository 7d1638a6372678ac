// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Sound.h"

#include "core/Settings.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

// Opens the mixer, plays effects and music through it, and turns the volume settings into mixer
// levels. The play methods for effects hand back a channel number, which the pan, halt, pause and
// resume methods take. A changed effects volume is heard only once applyVolumes pushes it to the
// mixer.
Sound* sound = nullptr;

namespace {

constexpr int sampleRate = 44100;
constexpr int outputChannels = 2;
constexpr int chunkSampleFrames = 2048;
constexpr int mixingChannels = 20;
constexpr int settingScale = 100;

// Multiplying first keeps the integer division from cutting every setting below 100 to zero: 50
// gives 6400 / 100 = 64.
int mixerVolume(int setting) { return setting * MIX_MAX_VOLUME / settingScale; }

// A source at the screen's edge keeps the far speaker at this fraction: placed clearly, yet never
// gone from one ear.
constexpr float farSideAtEdge = 0.3f;
constexpr float fullSide = 255.0f;

// Expects away in 0..1, so the result fits a byte: 0.5 gives 255 * 0.65 = 165.75, rounded to 166.
Uint8 sideLevel(float away) { return static_cast<Uint8>(std::lround(fullSide * (1.0f - (1.0f - farSideAtEdge) * away))); }

}  // namespace

Sound::Sound() : musicPlaying(false) {
    Mix_OpenAudio(sampleRate, AUDIO_S16LSB, outputChannels, chunkSampleFrames);
    Mix_AllocateChannels(mixingChannels);
}

void Sound::applyVolumes() {
    Mix_VolumeMusic(mixerVolume(musicVolume));
    Mix_Volume(-1, mixerVolume(effectsVolume));
}

int Sound::playSound(Mix_Chunk* chunk) { return Mix_PlayChannelTimed(-1, chunk, 0, -1); }

int Sound::playSoundLooped(Mix_Chunk* chunk) { return Mix_PlayChannelTimed(-1, chunk, -1, -1); }

void Sound::panChannel(int channel, float pan) {
    if (channel < 0) return;
    // NaN is caught first because std::clamp would let it through to std::lround.
    const float p = std::isnan(pan) ? 0.0f : std::clamp(pan, -1.0f, 1.0f);
    // Only the speaker opposite the source is lowered: pan 0.5 sets the left to 166 and leaves the
    // right at 255.
    Mix_SetPanning(channel, sideLevel(std::max(p, 0.0f)), sideLevel(std::max(-p, 0.0f)));
}

void Sound::haltChannel(int channel) {
    if (channel >= 0) Mix_HaltChannel(channel);
}

void Sound::pauseChannel(int channel) {
    if (channel >= 0) Mix_Pause(channel);
}

void Sound::resumeChannel(int channel) {
    if (channel >= 0) Mix_Resume(channel);
}

void Sound::playMusic(Mix_Music* track, bool loop) {
    Mix_VolumeMusic(musicVolume);
    Mix_PlayMusic(track, loop ? -1 : 1);
    musicPlaying = true;
}

void Sound::stopMusic() {
    Mix_VolumeMusic(0);
    musicPlaying = false;
}
