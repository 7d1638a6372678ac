#include "audio/engine/Sequencer.h"

#include "audio/engine/EffectSynth.h"
#include "audio/engine/Filters.h"
#include "audio/engine/Mixing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>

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

// Drums are small effects: noise for the skins and cymbals, a falling sine for the kick's body, a
// triangle for the snare's. Each sits at its own level and a little off centre.
struct DrumPiece {
    Effect sound;
    float gain, pan;
};

const DrumPiece& drum(char hit) {
    static const std::map<char, DrumPiece> kit{
        {'k', {{{{.voice = {.wave = Wave::Sine, .frequency = 160, .slide = -9, .deltaSlide = 40, .sustain = 0.02,
                            .punch = 0.5, .decay = 0.2}},
                 {.voice = {.wave = Wave::Noise, .frequency = 6000, .sustain = 0.002, .decay = 0.01, .lowPass = 3000},
                  .gain = 0.35}}},
               2.0f, 0.0f}},
        {'s', {{{{.voice = {.wave = Wave::Noise, .frequency = 9000, .sustain = 0.01, .punch = 0.6, .decay = 0.16,
                            .lowPass = 7000, .highPass = 400}},
                 {.voice = {.wave = Wave::Triangle, .frequency = 190, .slide = -2, .sustain = 0.01, .decay = 0.08},
                  .gain = 0.6}}},
               1.3f, 0.05f}},
        {'h', {{{{.voice = {.wave = Wave::Noise, .frequency = 22050, .sustain = 0.005, .decay = 0.04,
                            .highPass = 7000}}}},
               0.35f, 0.3f}},
        {'o', {{{{.voice = {.wave = Wave::Noise, .frequency = 22050, .sustain = 0.02, .decay = 0.22,
                            .highPass = 6000}}}},
               0.35f, 0.3f}},
        {'c', {{{{.voice = {.wave = Wave::Noise, .frequency = 18000, .sustain = 0.02, .punch = 0.4, .decay = 1.2,
                            .lowPass = 12000, .highPass = 3500}}}},
               0.6f, -0.25f}},
        {'t', {{{{.voice = {.wave = Wave::Triangle, .frequency = 110, .slide = -1.5, .sustain = 0.02, .decay = 0.25}}}},
               1.0f, -0.3f}},
        {'m', {{{{.voice = {.wave = Wave::Triangle, .frequency = 165, .slide = -1.5, .sustain = 0.02, .decay = 0.22}}}},
               1.0f, 0.3f}},
    };
    const auto found = kit.find(hit);
    if (found == kit.end()) throw std::runtime_error(std::string("no drum ") + hit);
    return found->second;
}

std::vector<float> renderNote(const Instrument& in, int note, double gate) {
    const double release = std::max(in.release, 0.003);
    std::vector<float> out(static_cast<size_t>(samplesOf(gate + release)));
    Oscillator osc(in.wave, static_cast<uint64_t>(note));
    LowPass filter;
    if (in.lowPass > 0) filter.set(in.lowPass, 0);
    const double frequency = noteFrequency(note) * std::exp2(in.detune / 1200.0);
    const size_t attackEnd = static_cast<size_t>(samplesOf(std::max(in.attack, 0.002)));
    const size_t gateEnd = static_cast<size_t>(samplesOf(gate));
    const size_t releaseLength = out.size() - std::min(out.size(), gateEnd);
    const double fall = std::exp(-1.0 / (std::max(in.decay, 1e-3) * Audio::sampleRate));
    double above = 1.0 - in.sustain;  // the decaying part of the level over the sustain
    double held = 0, pitch = frequency;
    // Vibrato is slow: retuning every 32 samples is smooth and spares most of the trigonometry.
    constexpr size_t retune = 32;
    for (size_t i = 0; i < out.size(); ++i) {
        double level;
        if (i < gateEnd) {
            if (i < attackEnd) level = static_cast<double>(i) / static_cast<double>(attackEnd);
            else {
                level = in.sustain + above;
                above *= fall;
            }
            held = level;
        } else {
            level = held * (1.0 - static_cast<double>(i - gateEnd) / static_cast<double>(releaseLength));
        }
        if (in.vibratoDepth > 0 && i % retune == 0) {
            const double t = static_cast<double>(i) / Audio::sampleRate;
            const double grow = std::clamp((t - in.vibratoDelay) / 0.15, 0.0, 1.0);
            const double semitones = grow * in.vibratoDepth * std::sin(2.0 * std::numbers::pi * in.vibratoRate * t);
            pitch = frequency * std::exp2(semitones / 12.0);
        }
        float s = osc.next(pitch, in.duty);
        if (in.lowPass > 0) s = filter.process(s);
        out[i] = static_cast<float>(s * level);
    }
    return out;
}

class StereoMix {
public:
    StereoMix(size_t frames, bool wrap) : left(frames), right(frames), wrap(wrap) {}

    void add(const std::vector<float>& mono, long at, float gain, float pan) {
        const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * std::numbers::pi / 4.0;
        mixAt(left, mono, at, gain * static_cast<float>(std::cos(angle)), wrap);
        mixAt(right, mono, at, gain * static_cast<float>(std::sin(angle)), wrap);
    }

    std::vector<float> left, right;

private:
    bool wrap;
};

// The master stage: a gentle memoryless saturation rounds the few highest peaks, then one gain sets
// the peak. Memoryless, so a loop's seam stays as smooth as the mix was.
void master(StereoMix& mix) {
    std::array<std::vector<float>*, 2> channels{&mix.left, &mix.right};
    normalise(channels, 1.0f);
    const float drive = 1.4f, norm = std::tanh(drive);
    for (std::vector<float>* c : channels)
        for (float& s : *c) s = std::tanh(drive * s) / norm;
    normalise(channels, musicPeak);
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
    const double step = stepSeconds(song);
    auto at = [&](double steps) { return samplesOf(steps * step); };
    const size_t frames = static_cast<size_t>(song.loops ? at(steps) : at(steps) + samplesOf(song.tailSeconds));
    StereoMix mix(frames, song.loops);
    std::map<char, std::vector<float>> drums;
    for (const Track& track : song.tracks) {
        int unused = 0;
        for (const Event& e : events(song, track, unused)) {
            if (track.drums) {
                for (char hit : e.hits) {
                    auto cached = drums.find(hit);
                    const DrumPiece& piece = drum(hit);
                    if (cached == drums.end()) cached = drums.emplace(hit, renderEffect(piece.sound, seed + hit)).first;
                    mix.add(cached->second, at(e.step), static_cast<float>(track.gain) * piece.gain,
                            static_cast<float>(track.pan) + piece.pan);
                }
                continue;
            }
            const std::vector<float> note = renderNote(track.instrument, e.note, e.steps * step);
            const float gain = static_cast<float>(track.gain), pan = static_cast<float>(track.pan);
            mix.add(note, at(e.step), gain, pan);
            if (track.echo > 0) {
                const float echo = static_cast<float>(track.echo);
                mix.add(note, at(e.step + track.echoSteps), gain * echo, -pan - 0.3f);
                mix.add(note, at(e.step + 2 * track.echoSteps), gain * echo * echo, pan + 0.3f);
            }
        }
    }
    if (!song.loops) {
        fadeOut(mix.left, song.fadeSeconds);
        fadeOut(mix.right, song.fadeSeconds);
    }
    master(mix);
    return Audio{std::move(mix.left), std::move(mix.right)};
}
