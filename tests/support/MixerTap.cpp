// SPDX-License-Identifier: GPL-3.0-or-later
#include "MixerTap.h"

#include <SDL.h>

#include <chrono>
#include <cstring>
#include <thread>

namespace {

// Measures the mean level of each side of the mixed sound. The audio thread adds up absolute
// sample values in hear() while the test thread sleeps and polls in listen(). Both sides touch the
// sums and the frame count only under the `heard` mutex.
constexpr Sint16 steadyLevel = 8000;
constexpr int bufferFrames = 2048;  // the game's chunk size: one call of the hook
constexpr auto patience = std::chrono::seconds(5);

}  // namespace

// The 176400 bytes are filled two at a time with the same 16-bit value, 88200 samples or 44100
// stereo frames. The chunk points into this buffer rather than copying it.
MixerTap::MixerTap() : samples(176400) {
    for (size_t i = 0; i + 1 < samples.size(); i += 2) std::memcpy(&samples[i], &steadyLevel, sizeof steadyLevel);
    steady = Mix_QuickLoad_RAW(samples.data(), static_cast<Uint32>(samples.size()));
    Mix_SetPostMix(&MixerTap::hear, this);
}

MixerTap::~MixerTap() {
    // The hook goes first, so the audio thread no longer calls into an object being destroyed.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    Mix_FreeChunk(steady);
}

void MixerTap::hear(void* tap, Uint8* stream, int bytes) {
    auto& self = *static_cast<MixerTap*>(tap);
    const std::lock_guard lock(self.heard);
    // Four bytes are one frame: 16 bits left, then 16 bits right.
    for (int at = 0; at + 3 < bytes; at += 4) {
        Sint16 side[2];
        std::memcpy(side, stream + at, sizeof side);
        self.left += std::abs(side[0]);
        self.right += std::abs(side[1]);
        ++self.frames;
    }
}

MixerTap::Sides MixerTap::listen(int count) {
    auto heardSoFar = [&] {
        const std::lock_guard lock(heard);
        return frames;
    };
    auto waitFor = [&](long more) {
        const long until = heardSoFar() + more;
        const auto giveUp = std::chrono::steady_clock::now() + patience;
        while (heardSoFar() < until && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    };
    // Lets sound mixed before the call pass, then counts from zero.
    waitFor(2 * bufferFrames);
    {
        const std::lock_guard lock(heard);
        left = right = 0;
        frames = 0;
    }
    waitFor(count);
    const std::lock_guard lock(heard);
    // Nothing arrived before patience ran out; this also avoids dividing by zero.
    if (frames == 0) return {};
    return {left / static_cast<double>(frames), right / static_cast<double>(frames)};
}
