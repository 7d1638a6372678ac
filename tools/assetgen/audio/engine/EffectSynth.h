// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "audio/engine/Oscillator.h"

#include <cstdint>
#include <vector>

// One synthesized tone or noise burst. Times in seconds, frequencies in Hz, sweeps in octaves per second.
struct Voice {
    Wave wave = Wave::Square;
    double duty = 0.5, dutySweep = 0;             // duty: the square's high fraction; sweep per second
    double frequency = 440, slide = 0, deltaSlide = 0;  // slide in octaves/s, deltaSlide in octaves/s²
    double attack = 0, sustain = 0.1, punch = 0, decay = 0.2;  // punch: extra level fading over the sustain
    double lowPass = 0, lowPassSweep = 0, resonance = 0;       // lowPass 0: open
    bool band = false;                                          // pass only a band round lowPass
    double highPass = 0, highPassSweep = 0;                     // highPass 0: none
    double vibratoDepth = 0, vibratoRate = 0;                   // depth in semitones
    double arpeggio = 0, arpeggioTime = 0;                      // semitones added every arpeggioTime...
    int arpeggioSteps = 1;                                      // ...this many times
    double repeat = 0;                                          // restarts pitch and arpeggio (0: never)
    double breath = 0;  // fraction of the source replaced by noise before the filters: a voice's air
    double jitter = 0;  // semitones of slow random pitch wander: a throat, not an oscillator
};

// A voice placed in an effect: `times` copies, `every` seconds apart, from `delay` on.
struct Layer {
    Voice voice;
    double gain = 1, delay = 0;
    int times = 1;
    double every = 0;
};

// An effect is its layers mixed. A looping effect is exactly `loop` seconds long; what its layers hold
// past that is cross-faded into its start, so the last sample leads into the first.
// `drive` saturates the mix (0: clean), which packs a burst's energy closer to its peak. `loudness` is
// the level to reach by `loudness()` in Mixing.h, in dB; 0 sets only the peak, to `effectPeak`. `crest`
// (dB, 0: no limit) is the most a one-shot's samples may stand over its loudness: a limiter holds them
// there while the sound still reaches its loudness, so a blast keeps its level with less of the mixer's
// headroom.
struct Effect {
    std::vector<Layer> layers;
    double loop = 0;
    double drive = 0;
    double loudness = 0;
    double crest = 0;
};

// Peak of an effect without a loudness, a little under full scale so the mixer's sums have headroom.
inline constexpr float effectPeak = 0.7f;
// No effect peaks above this (-1 dB), whatever loudness it asks for.
inline constexpr float effectCeiling = 0.89f;
// A limiter that must take more than this off a sound's peaks squashes it rather than shaving its top.
inline constexpr double deepestLimit = 4;

double voiceSeconds(const Voice& voice);
// The voice alone at unit level (before the punch).
std::vector<float> renderVoice(const Voice& voice, uint64_t seed);
// The mixed effect, without DC, at its loudness or peak; a one-shot ends where its last layer has died
// away. Throws when the loudness asked for would take the peak past `effectCeiling`, or cannot be reached
// under the effect's own `crest` without limiting it by more than `deepestLimit` dB.
std::vector<float> renderEffect(const Effect& effect, uint64_t seed);
