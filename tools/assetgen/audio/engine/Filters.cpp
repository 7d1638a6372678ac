// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/engine/Filters.h"

#include "kit/Files.h"

#include <algorithm>
#include <cmath>
#include <complex>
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

namespace {
// The curve's corner frequencies in Hz: a double pole at the lowest, single poles at the two middle
// ones, a double pole at the highest; four zeros at 0 Hz.
constexpr double aCorners[] = {20.598997, 20.598997, 107.65265, 737.86223, 12194.217, 12194.217};
constexpr int aHighPoles = 4;
}

AWeighting::AWeighting() {
    const double k = 2.0 * Audio::sampleRate;
    for (int i = 0; i < 6; ++i) {
        const double w = k * std::tan(std::numbers::pi * aCorners[i] / Audio::sampleRate);
        Section& s = sections[size_t(i)];
        // s / (s + w) for the high-pass corners, w / (s + w) for the low-pass ones
        s.b0 = (i < aHighPoles ? k : w) / (k + w);
        s.b1 = (i < aHighPoles ? -k : w) / (k + w);
        s.a1 = (w - k) / (k + w);
    }
    const std::complex<double> z = std::polar(1.0, -2.0 * std::numbers::pi * 1000.0 / Audio::sampleRate);
    std::complex<double> response = 1.0;
    for (const Section& s : sections) response *= (s.b0 + s.b1 * z) / (1.0 + s.a1 * z);
    gain = 1.0 / std::abs(response);
}

float AWeighting::process(float in) {
    double x = in;
    for (Section& s : sections) {
        const double y = s.b0 * x + s.b1 * s.lastIn - s.a1 * s.lastOut;
        s.lastIn = x;
        s.lastOut = y;
        x = y;
    }
    return static_cast<float>(gain * x);
}
