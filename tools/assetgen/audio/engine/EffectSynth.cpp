// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/engine/EffectSynth.h"

#include "audio/engine/Filters.h"
#include "audio/engine/Mixing.h"
#include "kit/Rng.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <stdexcept>
#include <string>

namespace {

// The double's own bits. (The browser's standard library has no std::bit_cast yet.)
uint64_t bitsOf(double value) {
    uint64_t bits = 0;
    static_assert(sizeof bits == sizeof value);
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}
// Even a voice without attack fades in over a millisecond: a square starting at full level clicks.
constexpr double shortestAttack = 0.001;

double envelope(const Voice& v, double t) {
    if (t < shortestAttack && v.attack < shortestAttack) return t / shortestAttack;
    if (t < v.attack) return t / v.attack;
    t -= v.attack;
    if (t < v.sustain) return 1.0 + v.punch * (1.0 - t / v.sustain);
    t -= v.sustain;
    if (t < v.decay) {
        const double left = 1.0 - t / v.decay;
        return left * left;
    }
    return 0.0;
}

// Noise through low-passes wanders off zero; held or looped, the offset thumps whenever its channel starts,
// pauses or stops. A 20 Hz high-pass takes it out below anything heard.
void blockDc(std::vector<float>& samples) {
    HighPass high;
    high.set(20);
    for (float& s : samples) s = high.process(s);
}

// What the high-pass leaves of a loop's offset comes off as a constant, which leaves its seam as it was.
void removeMean(std::vector<float>& samples) {
    double sum = 0;
    for (float s : samples) sum += s;
    const float mean = static_cast<float>(sum / static_cast<double>(std::max<size_t>(samples.size(), 1)));
    for (float& s : samples) s -= mean;
}

double octavesAt(const Voice& v, double t) {
    const double p = v.repeat > 0 ? std::fmod(t, v.repeat) : t;
    double octaves = v.slide * p + 0.5 * v.deltaSlide * p * p;
    if (v.arpeggioTime > 0) octaves += v.arpeggio / 12.0 * std::min<double>(v.arpeggioSteps, std::floor(p / v.arpeggioTime));
    if (v.vibratoDepth > 0) octaves += v.vibratoDepth / 12.0 * std::sin(2.0 * std::numbers::pi * v.vibratoRate * t);
    return octaves;
}

// A smooth random wander: a new target every `every` samples, approached in a straight line.
class Wander {
public:
    Wander(double depth, uint64_t seed) : depth(depth), rng(seed) {}
    double next() {
        const size_t into = at++ % every;
        if (into == 0) from = to, to = rng.range(-depth, depth);
        return from + (to - from) * static_cast<double>(into) / every;
    }

private:
    static constexpr size_t every = 441;  // 10 ms
    double depth, from = 0, to = 0;
    Rng rng;
    size_t at = 0;
};

std::vector<float> scaled(const std::vector<float>& samples, double gain) {
    std::vector<float> out = samples;
    for (float& s : out) s *= static_cast<float>(gain);
    return out;
}

// The samples at the effect's loudness. With a crest the limiter holds them under it, and each pass makes
// up what the last one's limiting took off the loudness, until the two agree.
std::vector<float> atLoudness(const std::vector<float>& samples, const Effect& effect) {
    double gain = std::pow(10.0, (effect.loudness - loudness(Audio{samples, samples})) / 20.0);
    if (effect.crest <= 0) return scaled(samples, gain);
    const float ceiling = static_cast<float>(std::pow(10.0, (effect.loudness + effect.crest) / 20.0));
    std::vector<float> out;
    double shortBy = 0, cut = 0;
    for (int pass = 0; pass < 12; ++pass) {
        out = scaled(samples, gain);
        float unlimited = 0;
        for (float s : out) unlimited = std::max(unlimited, std::abs(s));
        cut = 20 * std::log10(unlimited / ceiling);
        limitPeaks(out, ceiling);
        shortBy = effect.loudness - loudness(Audio{out, out});
        if (std::abs(shortBy) < 0.01) break;
        gain *= std::pow(10.0, shortBy / 20.0);
    }
    if (std::abs(shortBy) > 0.05 || cut > deepestLimit)
        throw std::runtime_error("an effect at " + std::to_string(effect.loudness) + " dB cannot keep its peaks " +
                                 std::to_string(effect.crest) + " dB over it");
    return out;
}
}

double voiceSeconds(const Voice& voice) { return voice.attack + voice.sustain + voice.decay; }

std::vector<float> renderVoice(const Voice& v, uint64_t seed) {
    std::vector<float> out(static_cast<size_t>(samplesOf(voiceSeconds(v))));
    Oscillator osc(v.wave, seed);
    Oscillator air(Wave::Noise, seed ^ 0x5bd1e995u);
    // Seeded by the pitch, so the layers of one voice (a vowel's formants) wander together.
    Wander wander(v.jitter, bitsOf(v.frequency));
    LowPass low;
    HighPass high;
    // Filter coefficients cost a tangent; a sweep is smooth enough when retuned every 16 samples.
    constexpr size_t retune = 16;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / Audio::sampleRate;
        if (i % retune == 0) {
            if (v.lowPass > 0) low.set(v.lowPass * std::exp2(v.lowPassSweep * t), v.resonance);
            if (v.highPass > 0) high.set(v.highPass * std::exp2(v.highPassSweep * t));
        }
        const double octaves = octavesAt(v, t) + (v.jitter > 0 ? wander.next() / 12.0 : 0.0);
        const double frequency = std::clamp(v.frequency * std::exp2(octaves), 10.0, 22050.0);
        float s = osc.next(frequency, v.duty + v.dutySweep * t);
        if (v.breath > 0)
            s = static_cast<float>((1 - v.breath) * s + v.breath * air.next(22050, 0.5));
        if (v.lowPass > 0) {
            s = low.process(s);
            if (v.band) s = low.band();
        }
        if (v.highPass > 0) s = high.process(s);
        out[i] = static_cast<float>(s * envelope(v, t));
    }
    return out;
}

std::vector<float> renderEffect(const Effect& effect, uint64_t seed) {
    double seconds = 0;
    for (const Layer& l : effect.layers)
        seconds = std::max(seconds, l.delay + (l.times - 1) * l.every + voiceSeconds(l.voice));
    std::vector<float> out(static_cast<size_t>(samplesOf(seconds)));
    for (size_t i = 0; i < effect.layers.size(); ++i) {
        const Layer& l = effect.layers[i];
        // Each copy gets its own noise, so a repeated burst does not sound like a sample played twice.
        for (int copy = 0; copy < l.times; ++copy) {
            const std::vector<float> voice = renderVoice(l.voice, seed * 1000003u + i * 131u + copy);
            mixAt(out, voice, samplesOf(l.delay + copy * l.every), static_cast<float>(l.gain), false);
        }
    }
    std::array<std::vector<float>*, 1> channels{&out};
    if (effect.drive > 0) {
        normalise(channels, 1.0f);
        const double full = std::tanh(effect.drive);
        for (float& s : out) s = static_cast<float>(std::tanh(effect.drive * s) / full);
    }
    blockDc(out);
    if (effect.loop > 0) {
        foldLoop(out, samplesOf(effect.loop));
        removeMean(out);
    } else {
        fadeOut(out, 0.003);
    }
    if (effect.loudness == 0) {
        normalise(channels, effectPeak);
        return out;
    }
    const std::vector<float> shaped = atLoudness(out, effect);
    float peak = 0;
    for (float s : shaped) peak = std::max(peak, std::abs(s));
    if (peak > effectCeiling)
        throw std::runtime_error("an effect at " + std::to_string(effect.loudness) + " dB would peak at " +
                                 std::to_string(peak));
    return shaped;
}
