#include "core/Sound.h"

#include "core/Settings.h"

#include <SDL_mixer.h>

Sound* sound = nullptr;

namespace {

constexpr int sampleRate = 44100;
constexpr int outputChannels = 2;
constexpr int chunkSampleFrames = 2048;
constexpr int mixingChannels = 20;
constexpr int settingScale = 100;

int mixerVolume(int setting) { return setting * MIX_MAX_VOLUME / settingScale; }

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
