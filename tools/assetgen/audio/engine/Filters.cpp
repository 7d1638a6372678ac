#include "audio/engine/Filters.h"

#include "kit/Files.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void LowPass::set(double cutoff, double resonance) {
    const double fc = std::clamp(cutoff, 10.0, 0.45 * Audio::sampleRate);
    const double g = std::tan(std::numbers::pi * fc / Audio::sampleRate);
    k = 2.0 - 1.95 * std::clamp(resonance, 0.0, 1.0);
    a1 = 1.0 / (1.0 + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
}

float LowPass::process(float in) {
    const double v3 = in - ic2;
    const double v1 = a1 * ic1 + a2 * v3;
    const double v2 = ic2 + a2 * ic1 + a3 * v3;
    lastBand = v1;
    ic1 = 2.0 * v1 - ic1;
    ic2 = 2.0 * v2 - ic2;
    return static_cast<float>(v2);
}

void HighPass::set(double cutoff) {
    const double rc = 1.0 / (2.0 * std::numbers::pi * std::max(cutoff, 1.0));
    const double dt = 1.0 / Audio::sampleRate;
    a = rc / (rc + dt);
}

float HighPass::process(float in) {
    lastOut = a * (lastOut + in - lastIn);
    lastIn = in;
    return static_cast<float>(lastOut);
}
