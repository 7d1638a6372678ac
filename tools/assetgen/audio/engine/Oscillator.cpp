// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/engine/Oscillator.h"

#include "kit/Files.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// Smooths a unit step at phase 0 over one sample either side.
double polyBlep(double phase, double step) {
    // Just after the jump the correction runs from -1 up to 0 within one step; just before it,
    // from 0 up to 1. Added to a jump from -1 to 1, it makes both sides meet at 0.
    if (phase < step) {
        const double x = phase / step;
        return x + x - x * x - 1.0;
    }
    if (phase > 1.0 - step) {
        const double x = (phase - 1.0) / step;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

// The upper bound keeps polyBlep's two ranges from overlapping and lets one subtraction wrap the
// phase; the lower one keeps its division by step off zero.
double phaseStep(double frequency) { return std::clamp(frequency / Audio::sampleRate, 1e-6, 0.5); }
}

template <Wave W>
float Oscillator::sample(double step, double duty) {
    double out = 0;
    if constexpr (W == Wave::Square) {
        const double d = std::clamp(duty, 0.02, 0.98);
        // Shifts the phase so the falling edge sits at 0, where polyBlep expects its jump.
        const double falling = phase - d < 0 ? phase - d + 1.0 : phase - d;
        out = (phase < d ? 1.0 : -1.0) + polyBlep(phase, step) - polyBlep(falling, step);
        // At d = 0.25 the mean is -0.5, so the levels become 1.5 and -0.5.
        out -= 2.0 * d - 1.0;  // the duty's DC offset would thump at every note edge
    } else if constexpr (W == Wave::Triangle) {
        // Triangle, saw and sine start at zero, so a note without attack does not start with a step.
        const double p = phase < 0.75 ? phase + 0.25 : phase - 0.75;
        out = 1.0 - 4.0 * std::abs(p - 0.5);
    } else if constexpr (W == Wave::Saw) {
        const double p = phase < 0.5 ? phase + 0.5 : phase - 0.5;
        out = 2.0 * p - 1.0 - polyBlep(p, step);
    } else if constexpr (W == Wave::Sine) {
        out = std::sin(2.0 * std::numbers::pi * phase);
    } else {
        const double before = phase;
        const double after = before + step;
        // At the largest step, 0.5, each sample reaches one of the two marks and draws a new
        // value; until the first crossing the output is 0.
        if (after >= 1.0 || (before < 0.5 && after >= 0.5)) held = static_cast<float>(rng.range(-1.0, 1.0));
        out = held;
    }
    phase += step;
    if (phase >= 1.0) phase -= 1.0;
    return static_cast<float>(out);
}

float Oscillator::next(double frequency, double duty) {
    const double step = phaseStep(frequency);
    switch (wave) {
    case Wave::Square: return sample<Wave::Square>(step, duty);
    case Wave::Triangle: return sample<Wave::Triangle>(step, duty);
    case Wave::Saw: return sample<Wave::Saw>(step, duty);
    case Wave::Sine: return sample<Wave::Sine>(step, duty);
    case Wave::Noise: break;
    }
    return sample<Wave::Noise>(step, duty);
}

// Phase, random state and held value stay in the object, so fill and next can follow one another
// without a break in the wave.
void Oscillator::fill(float* out, size_t count, double frequency, double duty) {
    const double step = phaseStep(frequency);
    auto run = [&]<Wave W>() {
        for (size_t i = 0; i < count; ++i) out[i] = sample<W>(step, duty);
    };
    switch (wave) {
    case Wave::Square: return run.template operator()<Wave::Square>();
    case Wave::Triangle: return run.template operator()<Wave::Triangle>();
    case Wave::Saw: return run.template operator()<Wave::Saw>();
    case Wave::Sine: return run.template operator()<Wave::Sine>();
    case Wave::Noise: return run.template operator()<Wave::Noise>();
    }
}
