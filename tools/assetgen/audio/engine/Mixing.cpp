// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/engine/Mixing.h"

#include "audio/engine/Filters.h"

#include <algorithm>
#include <cmath>

// Adds, scales, folds, limits and fades sample buffers in place, and measures how loud they are.
// Nothing is kept between calls, so the order is up to the caller: the effect synth mixes its
// voices, folds or fades the sum, then picks a gain from the measured loudness before limiting.
// Sample levels and ceilings are plain amplitudes; only the measurement is in decibels.
void mixAt(std::vector<float>& into, std::span<const float> part, long at, float gain, bool wrap) {
    const long size = static_cast<long>(into.size());
    if (size == 0) return;
    long from = 0;  // index into part
    while (from < static_cast<long>(part.size())) {
        long to = at + from;
        // The second modulo brings a negative start into range: with size 100, -30 becomes 70, and
        // the next run carries on at 0.
        if (wrap) to = ((to % size) + size) % size;
        else if (to >= size) return;
        else if (to < 0) {
            from -= to;
            continue;
        }
        const long run = std::min(static_cast<long>(part.size()) - from, size - to);
        float* out = into.data() + to;
        const float* in = part.data() + from;
        for (long i = 0; i < run; ++i) out[i] += gain * in[i];
        from += run;
    }
}

void normalise(std::span<std::vector<float>* const> channels, float peak) {
    float largest = 0;
    for (const std::vector<float>* c : channels)
        for (float s : *c) largest = std::max(largest, std::abs(s));
    if (largest <= 0) return;
    const float scale = peak / largest;
    for (std::vector<float>* c : channels)
        for (float& s : *c) s *= scale;
}

void foldLoop(std::vector<float>& samples, long length) {
    const size_t loop = static_cast<size_t>(length);
    if (samples.size() <= loop) {
        samples.resize(loop);
        return;
    }
    // At most one loop length of tail is folded in; the final resize drops whatever lies later.
    const size_t overlap = std::min(samples.size() - loop, loop);
    for (size_t i = 0; i < overlap; ++i) {
        const float in = static_cast<float>(i) / static_cast<float>(overlap);
        // At i = 0 this is exactly samples[loop], the natural successor of the last sample kept.
        samples[i] = samples[i] * in + samples[loop + i] * (1.0f - in);
    }
    samples.resize(loop);
}

void limitPeaks(std::vector<float>& samples, float ceiling) {
    constexpr double attack = 0.002, release = 0.01;
    std::vector<float> gain(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        const float level = std::abs(samples[i]);
        gain[i] = level > ceiling ? ceiling / level : 1.0f;
    }
    // Backwards, the gain may rise towards the past no faster than the attack's ramp: it is down in time.
    const float rise = 1.0f / static_cast<float>(std::max(1l, samplesOf(attack)));
    for (size_t i = gain.size(); i-- > 1;) gain[i - 1] = std::min(gain[i - 1], gain[i] + rise);
    // Forwards, it wins back a share of what it lacks of full gain every sample: an exponential release.
    const float recover = 1.0f - static_cast<float>(std::exp(-1.0 / (release * Audio::sampleRate)));
    for (size_t i = 1; i < gain.size(); ++i) gain[i] = std::min(gain[i], gain[i - 1] + (1.0f - gain[i - 1]) * recover);
    // Both passes can only lower a gain, so none exceeds the ceiling / level its own sample needs.
    for (size_t i = 0; i < samples.size(); ++i) samples[i] *= gain[i];
}

void fadeOut(std::vector<float>& samples, double seconds) {
    const size_t n = std::min(samples.size(), static_cast<size_t>(samplesOf(seconds)));
    // Counts back from the end, so the last sample is multiplied by 0.
    for (size_t i = 0; i < n; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

double loudness(const Audio& audio, double window) {
    const size_t frames = audio.frames(), span = static_cast<size_t>(std::max(1l, samplesOf(window)));
    std::vector<double> power(frames, 0.0);
    for (const std::vector<float>* channel : {&audio.left, &audio.right}) {
        AWeighting weighting;
        for (size_t i = 0; i < frames; ++i) {
            const double s = weighting.process((*channel)[i]);
            // Half of each channel's power, so two equal channels read the same as one alone.
            power[i] += 0.5 * s * s;
        }
    }
    double sum = 0, loudest = 0;
    for (size_t i = 0; i < frames; ++i) {
        sum += power[i];
        if (i >= span) sum -= power[i - span];
        loudest = std::max(loudest, sum);
    }
    // The floor keeps the logarithm finite: silence reads -200 dB.
    return 10.0 * std::log10(std::max(loudest / static_cast<double>(span), 1e-20));
}
