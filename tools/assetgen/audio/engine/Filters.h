// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

// A resonant low-pass (state-variable, stable at any cutoff) and a one-pole high-pass. Cutoffs in Hz.
class LowPass {
public:
    // resonance 0 is a plain 12 dB/octave slope; towards 1 a peak grows at the cutoff.
    void set(double cutoff, double resonance);
    // The low-passed sample; `band()` is then the same input's band round the cutoff, at unit peak.
    float process(float in);
    float band() const { return static_cast<float>(k * lastBand); }

private:
    double a1 = 1, a2 = 0, a3 = 0, k = 2;
    double ic1 = 0, ic2 = 0, lastBand = 0;
};

class HighPass {
public:
    void set(double cutoff);
    float process(float in);

private:
    double a = 1, lastIn = 0, lastOut = 0;
};

// The A-weighting of sound level meters: the ear's falling sensitivity below about 1 kHz and above
// about 6 kHz. The analog curve's six real poles, each pre-warped through a bilinear transform; unit
// gain at 1 kHz.
class AWeighting {
public:
    AWeighting();
    float process(float in);

private:
    struct Section {
        double b0 = 1, b1 = 0, a1 = 0;
        double lastIn = 0, lastOut = 0;
    };
    std::array<Section, 6> sections;
    double gain = 1;
};
