#pragma once

#include "kit/Rng.h"

#include <cstdint>

enum class Wave { Square, Triangle, Saw, Sine, Noise };

// One oscillator of the chip: square (any duty) and saw get a polyBLEP step correction so high notes do
// not alias into hiss; noise is sample-and-hold, refreshed twice a period, so its pitch sets its colour.
class Oscillator {
public:
    Oscillator(Wave wave, uint64_t seed) : wave(wave), rng(seed) {}

    // The next sample at `frequency` Hz; `duty` is the square's high fraction of a period.
    float next(double frequency, double duty);

private:
    Wave wave;
    Rng rng;
    double phase = 0;
    float held = 0;
};
