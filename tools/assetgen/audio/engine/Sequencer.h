// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "audio/engine/EffectSynth.h"
#include "audio/engine/Oscillator.h"
#include "kit/Files.h"

#include <map>
#include <string>
#include <vector>

// A tracker for the game's music. A track's notes are text, one token a sixteenth-note step:
//   C4, F#3, Bb2   a note (A4 is 440 Hz), held for one step, or for N steps as `C4:N`
//   .              the previous note holds (a drum track: nothing happens)
//   -  -:N         silence
//   ksh  ks:N      drum hits at once, one letter a piece of the song's kit (k kick, s snare, h hat...)
//   @name          the song's pattern `name`; `@name^N` transposed by N semitones, `@namexN` N times
//   |              a bar line: the steps so far must fill whole bars
struct Instrument {
    Wave wave = Wave::Square;
    double duty = 0.5;
    double attack = 0.005, decay = 0.1, sustain = 0.7, release = 0.06;  // seconds; sustain is a level
    double vibratoDepth = 0, vibratoRate = 5.5, vibratoDelay = 0.2;      // semitones, Hz, seconds
    double lowPass = 0;                                                  // Hz; 0: open
    double detune = 0;                                                   // cents
    double pwmDepth = 0, pwmRate = 0;  // the square's duty swings by +-pwmDepth at pwmRate Hz
    double glide = 0, glideTime = 0.05;  // a note starts `glide` semitones off and slides in
    // A second oscillator under the first, `layerInterval` semitones and `layerDetune` cents away.
    Wave layer = Wave::Saw;
    double layerLevel = 0, layerInterval = 0, layerDetune = 0;
    // The cutoff opens `filterSweep` octaves above lowPass at each note's start and settles back with
    // the time constant `filterTime`; `resonance` (0..1) peaks it there.
    double filterSweep = 0, filterTime = 0.1, resonance = 0;
    double chorus = 0;  // cents: each note sounds twice, this far sharp on one side and flat on the other
    bool operator==(const Instrument&) const = default;
};

// One piece of a drum kit: a small effect at its own level and place.
struct Drum {
    Effect sound;
    double gain = 1, pan = 0;
};
using DrumKit = std::map<char, Drum>;

struct Track {
    Instrument instrument{};  // unused by drum tracks
    bool drums = false;
    std::string notes;
    double gain = 1, pan = 0;  // pan -1 left .. 1 right
    double echo = 0;           // level of two repeats, on the other side, `echoSteps` apart
    int echoSteps = 3;
    double reverb = 0;         // send into the song's room
};

struct Song {
    double bpm = 120;
    std::map<std::string, std::string> patterns{};
    std::vector<Track> tracks{};
    DrumKit kit{};
    // A looping song is exactly its bars long and every tail wraps round into its start; a jingle
    // keeps `tailSeconds` after its last step for the tails and fades to silence over its last
    // `fadeSeconds`.
    bool loops = true;
    double tailSeconds = 1.5, fadeSeconds = 2;
    // The A-weighted level of the whole song in dB, as `loudness()` in Mixing.h measures a long window;
    // 0 sets only the peak, to `musicPeak`.
    double loudness = 0;
};

inline constexpr int stepsPerBar = 16;
// Peak of every track after the master stage.
inline constexpr float musicPeak = 0.89f;

double noteFrequency(int midiNote);
double stepSeconds(const Song& song);
// The song's length in steps; every track must be as long, and a looping song whole bars.
int songSteps(const Song& song);
// Throws when the loudness asked for would take the peak past `musicPeak`.
Audio renderSong(const Song& song, uint64_t seed);
