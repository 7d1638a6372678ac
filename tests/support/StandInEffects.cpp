// SPDX-License-Identifier: GPL-3.0-or-later
#include "StandInEffects.h"

#include <utility>

// Gives each listed effect a silent chunk of its own in the sound table and recognises it later by
// its pointer. The chunks all share one sample buffer, which must outlive them.
StandInEffects::StandInEffects(std::vector<SoundId> effects) : samples(176400, 0), effects(std::move(effects)) {
    // The parameter of the same name has been moved from, so the loop must read the member.
    for (const SoundId effect : this->effects) {
        saved.push_back(soundChunks[effect]);
        standIns.push_back(Mix_QuickLoad_RAW(samples.data(), static_cast<Uint32>(samples.size())));
        soundChunks[effect] = standIns.back();
    }
    silence();
}

StandInEffects::~StandInEffects() {
    silence();
    for (size_t i = 0; i < effects.size(); ++i) {
        soundChunks[effects[i]] = saved[i];
        Mix_FreeChunk(standIns[i]);
    }
}

void StandInEffects::silence() { Mix_HaltChannel(-1); }

std::vector<SoundId> StandInEffects::heard() const {
    std::vector<SoundId> playing;
    // Passing -1 asks for the number of channels without changing it.
    const int channels = Mix_AllocateChannels(-1);
    for (size_t i = 0; i < effects.size(); ++i)
        for (int channel = 0; channel < channels; ++channel)
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == standIns[i]) {
                playing.push_back(effects[i]);
                // An effect on several channels is still listed once.
                break;
            }
    return playing;
}
