// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kit/Rng.h"

#include <cstddef>
#include <cstdint>

enum class Wave { Square, Triangle, Saw, Sine, Noise };

// One oscillator of the chip: square (any duty) and saw get a polyBLEP step correction so high notes do
// not alias into hiss; noise is sample-and-hold, refreshed twice a period, so its pitch sets its colour.
class Oscillator {
public:
    Oscillator(Wave wave, uint64_t seed) : wave(wave), rng(seed) {}

    // The next sample at `frequency` Hz; `duty` is the square's high fraction of a period.
    float next(double frequency, double duty);
    // The next `count` samples at one pitch and duty, exactly as that many calls of next() give them,
    // without choosing the wave and working out its step for every sample.
    void fill(float* out, size_t count, double frequency, double duty);

private:
    template <Wave W>
    float sample(double step, double duty);

    Wave wave;
    Rng rng;
    double phase = 0;
    float held = 0;
};
