// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <SDL_mixer.h>

#include <mutex>
#include <vector>

// What the mixer sends to the speakers, heard through its post-mix hook on the audio thread, which the
// dummy audio driver runs in real time. Also brings a loud stand-in chunk to play: a steady level on
// both sides, so whatever differs between the sides was done by the mixer.
class MixerTap {
public:
    MixerTap();
    ~MixerTap();
    MixerTap(const MixerTap&) = delete;
    MixerTap& operator=(const MixerTap&) = delete;

    struct Sides {
        double left = 0, right = 0;  // mean level of each side
    };
    // Lets the mixer run for a few of its buffers past whatever it had started, then gives what the
    // next `frames` frames held.
    Sides listen(int frames = 8192);

    Mix_Chunk* steady = nullptr;

private:
    static void hear(void* tap, Uint8* stream, int bytes);

    std::vector<Uint8> samples;
    std::mutex heard;
    double left = 0, right = 0;
    long frames = 0;
};
