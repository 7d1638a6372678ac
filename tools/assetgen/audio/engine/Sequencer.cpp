// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/engine/Sequencer.h"

#include "audio/engine/EffectSynth.h"
#include "audio/engine/Filters.h"
#include "audio/engine/Mixing.h"
#include "audio/engine/Room.h"
#include "kit/Threads.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <numbers>
#include <span>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace {

struct Event {
    int step = 0, steps = 1;
    int note = -1;      // melodic tracks
    std::string hits{};  // drum tracks
};

bool isNote(const std::string& t) { return !t.empty() && t[0] >= 'A' && t[0] <= 'G'; }

int parseNote(const std::string& t) {
    static constexpr int offsets[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    size_t at = 1;
    int semitone = offsets[t[0] - 'A'];
    if (at < t.size() && t[at] == '#') ++semitone, ++at;
    else if (at < t.size() && t[at] == 'b') --semitone, ++at;
    if (at >= t.size()) throw std::runtime_error("note without octave: " + t);
    return 12 * (std::stoi(t.substr(at)) + 1) + semitone;
}

// Splits "TOKEN:N" into the token and its length in steps.
std::pair<std::string, int> withLength(const std::string& token) {
    const size_t colon = token.find(':');
    if (colon == std::string::npos) return {token, 1};
    return {token.substr(0, colon), std::stoi(token.substr(colon + 1))};
}

void expand(const Song& song, const std::string& text, int transpose, std::vector<std::string>& out, int depth) {
    if (depth > 8) throw std::runtime_error("patterns nest too deep");
    std::istringstream in(text);
    for (std::string token; in >> token;) {
        if (token[0] != '@') {
            if (isNote(token) && transpose) {
                const auto [note, steps] = withLength(token);
                out.push_back("#" + std::to_string(parseNote(note) + transpose) + ":" + std::to_string(steps));
            } else out.push_back(token);
            continue;
        }
        std::string name = token.substr(1);
        int times = 1, shift = 0;
        // A repeat count is the digits after the last x, so pattern names may hold an x themselves.
        if (const size_t x = name.rfind('x'); x != std::string::npos && x + 1 < name.size() &&
                                              name.find_first_not_of("0123456789", x + 1) == std::string::npos)
            times = std::stoi(name.substr(x + 1)), name.resize(x);
        if (const size_t c = name.find('^'); c != std::string::npos) shift = std::stoi(name.substr(c + 1)), name.resize(c);
        const auto found = song.patterns.find(name);
        if (found == song.patterns.end()) throw std::runtime_error("no pattern " + name);
        for (int i = 0; i < times; ++i) expand(song, found->second, transpose + shift, out, depth + 1);
    }
}

std::vector<Event> events(const Song& song, const Track& track, int& steps) {
    std::vector<std::string> tokens;
    expand(song, track.notes, 0, tokens, 0);
    std::vector<Event> out;
    steps = 0;
    bool sounding = false;
    for (const std::string& token : tokens) {
        if (token == "|") {
            if (steps % stepsPerBar) throw std::runtime_error("bar line after " + std::to_string(steps) + " steps");
            continue;
        }
        const auto [name, length] = withLength(token);
        if (name == ".") {
            if (sounding && !track.drums) out.back().steps += length;
        } else if (name == "-") {
            sounding = false;
        } else if (track.drums) {
            out.push_back({.step = steps, .hits = name});
        } else {
            const int note = name[0] == '#' ? std::stoi(name.substr(1)) : parseNote(name);
            out.push_back({.step = steps, .steps = length, .note = note});
            sounding = true;
        }
        steps += length;
    }
    return out;
}

std::vector<float> renderNote(const Instrument& in, int note, double gate, double cents) {
    const double release = std::max(in.release, 0.003);
    std::vector<float> out(static_cast<size_t>(samplesOf(gate + release)));
    Oscillator osc(in.wave, static_cast<uint64_t>(note));
    Oscillator layer(in.layer, static_cast<uint64_t>(note) + 1);
    std::vector<float> under(in.layerLevel > 0 ? out.size() : 0);
    LowPass filter;
    const double frequency = noteFrequency(note) * std::exp2((in.detune + cents) / 1200.0);
    const double layerRatio = std::exp2((in.layerInterval * 100 + in.layerDetune) / 1200.0);
    const size_t attackEnd = static_cast<size_t>(samplesOf(std::max(in.attack, 0.002)));
    const size_t gateEnd = std::min(out.size(), static_cast<size_t>(samplesOf(gate)));
    const double fall = std::exp(-1.0 / (std::max(in.decay, 1e-3) * Audio::sampleRate));
    const bool moves = in.vibratoDepth > 0 || in.glide != 0 || in.pwmDepth > 0;
    double above = 1.0 - in.sustain;  // the decaying part of the level over the sustain
    double level = 0, pitch = frequency, duty = in.duty;
    // Vibrato, glide, pulse width and the filter move slowly: retuning every 32 samples is smooth,
    // steps like a chip's pitch registers and spares most of the trigonometry.
    constexpr size_t retune = 32;
    for (size_t run = 0; run < out.size(); run += retune) {
        if (moves) {
            const double t = static_cast<double>(run) / Audio::sampleRate;
            const double grow = std::clamp((t - in.vibratoDelay) / 0.15, 0.0, 1.0);
            double semitones = grow * in.vibratoDepth * std::sin(2.0 * std::numbers::pi * in.vibratoRate * t);
            if (t < in.glideTime) semitones += in.glide * (1.0 - t / in.glideTime);
            pitch = frequency * std::exp2(semitones / 12.0);
            duty = in.duty + in.pwmDepth * std::sin(2.0 * std::numbers::pi * in.pwmRate * t);
        }
        const size_t count = std::min(retune, out.size() - run);
        osc.fill(out.data() + run, count, pitch, duty);
        if (!under.empty()) layer.fill(under.data() + run, count, pitch * layerRatio, in.duty);
    }
    for (size_t i = 0; i < under.size(); ++i) out[i] += static_cast<float>(in.layerLevel) * under[i];
    for (size_t i = 0; i < out.size(); ++i) {
        if (in.lowPass > 0 && (i == 0 || (in.filterSweep != 0 && i % retune == 0))) {
            const double t = static_cast<double>(i) / Audio::sampleRate;
            filter.set(in.lowPass * std::exp2(in.filterSweep * std::exp(-t / in.filterTime)), in.resonance);
        }
        if (i < attackEnd && i < gateEnd) level = static_cast<double>(i) / static_cast<double>(attackEnd);
        else if (i < gateEnd) {
            level = in.sustain + above;
            above *= fall;
        }
        const float s = in.lowPass > 0 ? filter.process(out[i]) : out[i];
        out[i] = static_cast<float>(s * level);
    }
    // The release falls linearly from wherever the gate left the level.
    const size_t releaseLength = out.size() - gateEnd;
    for (size_t i = gateEnd; i < out.size(); ++i)
        out[i] *= static_cast<float>(1.0 - static_cast<double>(i - gateEnd) / static_cast<double>(releaseLength));
    return out;
}

// Runs work(0) .. work(count - 1) on a few threads. Every item writes only its own result, so the
// outcome does not depend on which thread ran what.
template <class Work>
void inParallel(size_t count, const Work& work) {
    const size_t threads = std::min<size_t>(count, std::min(generatorThreads(), 8u));
    std::atomic<size_t> next = 0;
    auto worker = [&] {
        for (size_t i; (i = next++) < count;) work(i);
    };
    std::vector<std::thread> pool;
    for (size_t t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    for (std::thread& thread : pool) thread.join();
}

struct Placed {
    size_t track;
    Event event;
};

// A note's samples depend only on its instrument, pitch and length, and a tune repeats its notes far
// more often than it has different ones: each is rendered once.
struct NoteKey {
    size_t track;
    int note, steps;
    int side;  // of a chorused note: -1 flat, 1 sharp; 0 unchorused
    auto operator<=>(const NoteKey&) const = default;
};

constexpr int barsPerBlock = 4;

// Adds a mono sound into both channels at `at`, placed by `pan` at constant power.
void addPanned(std::array<std::vector<float>, 2>& mix, const std::vector<float>& mono, long at, float gain,
               float pan, bool wrap) {
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * std::numbers::pi / 4.0;
    mixAt(mix[0], mono, at, gain * static_cast<float>(std::cos(angle)), wrap);
    mixAt(mix[1], mono, at, gain * static_cast<float>(std::sin(angle)), wrap);
}

// The mix of a song. The distinct notes are rendered in parallel; then the song is mixed a few bars
// (a block) at a time, in parallel for blocks whose sounds cannot meet and in a fixed order for the
// rest, so the same song always gives the same samples.
std::array<std::vector<float>, 2> mixSong(const Song& song, uint64_t seed, size_t frames) {
    const double step = stepSeconds(song);
    auto at = [&](double steps) { return samplesOf(steps * step); };
    std::map<char, std::vector<float>> drums;
    std::map<NoteKey, std::vector<float>> notes;
    std::vector<std::vector<Placed>> blocks;
    for (size_t t = 0; t < song.tracks.size(); ++t) {
        int unused = 0;
        for (const Event& e : events(song, song.tracks[t], unused)) {
            for (char hit : e.hits) {
                if (!song.kit.contains(hit)) throw std::runtime_error(std::string("no drum ") + hit);
                drums.try_emplace(hit);
            }
            if (!song.tracks[t].drums) {
                if (song.tracks[t].instrument.chorus > 0)
                    for (int side : {-1, 1}) notes.try_emplace({t, e.note, e.steps, side});
                else notes.try_emplace({t, e.note, e.steps, 0});
            }
            const size_t block = static_cast<size_t>(e.step / (barsPerBlock * stepsPerBar));
            if (blocks.size() <= block) blocks.resize(block + 1);
            blocks[block].push_back({t, e});
        }
    }
    std::vector<std::pair<const char, std::vector<float>>*> pieces;
    for (auto& piece : drums) pieces.push_back(&piece);
    std::vector<std::pair<const NoteKey, std::vector<float>>*> distinct;
    for (auto& note : notes) distinct.push_back(&note);
    inParallel(pieces.size() + distinct.size(), [&](size_t i) {
        if (i < pieces.size()) {
            auto& [hit, samples] = *pieces[i];
            samples = renderEffect(song.kit.at(hit).sound, seed + static_cast<uint64_t>(hit));
            return;
        }
        auto& [key, samples] = *distinct[i - pieces.size()];
        const Instrument& instrument = song.tracks[key.track].instrument;
        samples = renderNote(instrument, key.note, key.steps * step, key.side * instrument.chorus);
    });

    // Every sound of block b, with where it starts, its gain, its place and its track's room send.
    auto sounds = [&](size_t b, auto put) {
        for (const auto& [t, e] : blocks[b]) {
            const Track& track = song.tracks[t];
            const float gain = static_cast<float>(track.gain), pan = static_cast<float>(track.pan);
            const float send = static_cast<float>(track.reverb);
            if (track.drums) {
                for (char hit : e.hits) {
                    const Drum& piece = song.kit.at(hit);
                    put(drums.at(hit), at(e.step), gain * static_cast<float>(piece.gain),
                        pan + static_cast<float>(piece.pan), send);
                }
                continue;
            }
            // A chorused note is two voices a few cents apart, one to each side: the beating between
            // them makes the width.
            const bool chorused = track.instrument.chorus > 0;
            for (int voices = chorused ? 2 : 1, v = 0; v < voices; ++v) {
                const int side = chorused ? 2 * v - 1 : 0;
                const std::vector<float>& note = notes.at({t, e.note, e.steps, side});
                const float voice = chorused ? gain * 0.7f : gain, place = pan + 0.45f * static_cast<float>(side);
                put(note, at(e.step), voice, place, send);
                if (track.echo > 0) {
                    const float echo = static_cast<float>(track.echo);
                    put(note, at(e.step + track.echoSteps), voice * echo, -place - 0.3f, send);
                    put(note, at(e.step + 2 * track.echoSteps), voice * echo * echo, place + 0.3f, send);
                }
            }
        }
    };
    auto blockStart = [&](size_t b) { return at(static_cast<double>(b) * barsPerBlock * stepsPerBar); };
    // Blocks `apart` or more apart never overlap; those whose tails pass the end of the song go last,
    // one after the other, since a loop wraps them into its first blocks.
    const long length = static_cast<long>(frames);
    size_t apart = 1;
    std::vector<size_t> last;
    for (size_t b = 0; b < blocks.size(); ++b) {
        long end = 0;
        sounds(b, [&](const std::vector<float>& s, long when, float, float, float) {
            end = std::max(end, when + static_cast<long>(s.size()));
        });
        if (end > length) last.push_back(b);
        size_t reached = b + 1;
        while (reached < blocks.size() && blockStart(reached) < end) ++reached;
        apart = std::max(apart, reached - b);
    }
    std::array<std::vector<float>, 2> mix{std::vector<float>(frames), std::vector<float>(frames)};
    std::array<std::vector<float>, 2> room{std::vector<float>(frames), std::vector<float>(frames)};
    auto mixBlock = [&](size_t b) {
        sounds(b, [&](const std::vector<float>& s, long when, float gain, float pan, float send) {
            addPanned(mix, s, when, gain, pan, song.loops);
            if (send > 0) addPanned(room, s, when, gain * send, pan, song.loops);
        });
    };
    for (size_t phase = 0; phase < apart; ++phase) {
        std::vector<size_t> together;
        for (size_t b = phase; b < blocks.size(); b += apart)
            if (std::find(last.begin(), last.end(), b) == last.end()) together.push_back(b);
        inParallel(together.size(), [&](size_t i) { mixBlock(together[i]); });
    }
    for (size_t b : last) mixBlock(b);
    inParallel(2, [&](size_t side) { addRoom(room[side], mix[side], static_cast<int>(side), song.loops); });
    return mix;
}

// The master stage works on a few chunks of each channel in parallel.
constexpr size_t masterChunks = 16;

std::span<float> chunkOf(std::array<std::vector<float>, 2>& mix, size_t i) {
    std::vector<float>& c = mix[i % 2];
    const size_t chunk = i / 2, size = c.size();
    return {c.data() + size * chunk / masterChunks, c.data() + size * (chunk + 1) / masterChunks};
}

template <class Work>
void overChunks(std::array<std::vector<float>, 2>& mix, const Work& work) {
    inParallel(2 * masterChunks, [&](size_t i) { work(chunkOf(mix, i)); });
}

void scaleToPeak(std::array<std::vector<float>, 2>& mix, float peak) {
    std::array<float, 2 * masterChunks> largest{};
    inParallel(2 * masterChunks, [&](size_t i) {
        for (float s : chunkOf(mix, i)) largest[i] = std::max(largest[i], std::abs(s));
    });
    const float most = *std::max_element(largest.begin(), largest.end());
    if (most <= 0) return;
    const float scale = peak / most;
    overChunks(mix, [&](std::span<float> part) {
        for (float& s : part) s *= scale;
    });
}

// A square's envelope, a kick's falling sine and the saturation of uneven peaks leave a small offset.
// Taking it out keeps the speaker centred: a loop loses one constant, which leaves its seam as smooth
// as it was; a jingle loses it along the shape of its fade-out over the last `fading` samples, so its
// tail still ends in silence.
void removeOffset(std::vector<float>& channel, size_t fading) {
    fading = std::min(fading, channel.size());
    const size_t held = channel.size() - fading;
    auto weight = [&](size_t i) {
        return i < held ? 1.0 : static_cast<double>(channel.size() - 1 - i) / static_cast<double>(fading);
    };
    double sum = 0, weights = 0;
    for (size_t i = 0; i < channel.size(); ++i) sum += channel[i], weights += weight(i);
    if (weights <= 0) return;
    const double offset = sum / weights;
    for (size_t i = 0; i < channel.size(); ++i) channel[i] -= static_cast<float>(offset * weight(i));
}

// A rational stand-in for tanh(1.4 x) / tanh(1.4) on [-1, 1], steady and odd like it, at a fraction
// of its cost over millions of samples.
float softClip(float x) {
    const float d = 1.4f * x, d2 = d * d;
    constexpr float atOne = 1.4f * (27 + 1.4f * 1.4f) / (27 + 9 * 1.4f * 1.4f);
    return d * (27 + d2) / (27 + 9 * d2) / atOne;
}

// The master stage: a gentle memoryless saturation rounds the few highest peaks, the offset goes, a
// jingle fades out, then one gain sets the song's loudness (or its peak). Nothing here has memory, so
// a loop's seam stays as smooth as the mix was.
void master(std::array<std::vector<float>, 2>& mix, const Song& song) {
    scaleToPeak(mix, 1.0f);
    overChunks(mix, [&](std::span<float> part) {
        for (float& s : part) s = softClip(s);
    });
    const size_t fading = song.loops ? 0 : static_cast<size_t>(samplesOf(song.fadeSeconds));
    for (std::vector<float>& c : mix) {
        if (!song.loops) fadeOut(c, song.fadeSeconds);
        removeOffset(c, fading);
    }
    if (song.loudness == 0) {
        scaleToPeak(mix, musicPeak);
        return;
    }
    const Audio whole{mix[0], mix[1]};
    const double seconds = static_cast<double>(whole.frames()) / Audio::sampleRate;
    const float gain = static_cast<float>(std::pow(10.0, (song.loudness - loudness(whole, seconds)) / 20.0));
    float peak = 0;
    for (const std::vector<float>& c : mix)
        for (float s : c) peak = std::max(peak, std::abs(s) * gain);
    if (peak > musicPeak)
        throw std::runtime_error("a song at " + std::to_string(song.loudness) + " dB would peak at " +
                                 std::to_string(peak));
    overChunks(mix, [&](std::span<float> part) {
        for (float& s : part) s *= gain;
    });
}

}

double noteFrequency(int midiNote) { return 440.0 * std::exp2((midiNote - 69) / 12.0); }

double stepSeconds(const Song& song) { return 60.0 / song.bpm / 4.0; }

int songSteps(const Song& song) {
    int length = -1;
    for (const Track& track : song.tracks) {
        int steps = 0;
        events(song, track, steps);
        if (length >= 0 && steps != length)
            throw std::runtime_error("tracks of " + std::to_string(length) + " and " + std::to_string(steps) + " steps");
        length = steps;
    }
    if (length <= 0) throw std::runtime_error("a song without notes");
    if (song.loops && length % stepsPerBar) throw std::runtime_error("a loop must end on a bar line");
    return length;
}

Audio renderSong(const Song& song, uint64_t seed) {
    const int steps = songSteps(song);
    const long length = samplesOf(steps * stepSeconds(song));
    const size_t frames = static_cast<size_t>(song.loops ? length : length + samplesOf(song.tailSeconds));
    std::array<std::vector<float>, 2> mix = mixSong(song, seed, frames);
    master(mix, song);
    return Audio{std::move(mix[0]), std::move(mix[1])};
}
