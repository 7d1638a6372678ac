// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "audio/engine/Sequencer.h"

// The chip's voices: pulses of several widths, triangle, saw. Each theme takes its own handful, so the
// tracks differ in colour and still sound like one machine.
namespace instruments {

// Level 1: narrow pulses, a bright lead with vibrato and a saw beneath it whose filter flares at each
// note, over a round pulse bass.
inline constexpr Instrument pulseLead{.wave = Wave::Square, .duty = 0.25, .attack = 0.004, .decay = 0.15,
                                      .sustain = 0.65, .release = 0.07, .vibratoDepth = 0.22, .vibratoRate = 5.5,
                                      .vibratoDelay = 0.18, .lowPass = 3800, .layerLevel = 0.45, .layerDetune = 7,
                                      .filterSweep = 1.2, .filterTime = 0.12, .resonance = 0.3};
inline constexpr Instrument hornPulse{.wave = Wave::Square, .duty = 0.4, .attack = 0.01, .decay = 0.3,
                                      .sustain = 0.7, .release = 0.08, .vibratoDepth = 0.12, .vibratoRate = 5,
                                      .vibratoDelay = 0.3, .lowPass = 2800};
inline constexpr Instrument arpPulse{.wave = Wave::Square, .duty = 0.125, .attack = 0.002, .decay = 0.07,
                                     .sustain = 0.35, .release = 0.03, .lowPass = 4500};
inline constexpr Instrument pulseBass{.wave = Wave::Square, .duty = 0.5, .attack = 0.003, .decay = 0.09,
                                      .sustain = 0.6, .release = 0.03, .lowPass = 900};
inline constexpr Instrument sawPad{.wave = Wave::Saw, .attack = 0.04, .decay = 0.5, .sustain = 0.6,
                                   .release = 0.15, .lowPass = 1800, .detune = 6, .chorus = 9};

// Level 2: a saw lead that slides into its notes, organ stabs, a plucked bass (a triangle over a saw
// whose resonant filter snaps shut), string pad.
inline constexpr Instrument slideSaw{.wave = Wave::Saw, .attack = 0.004, .decay = 0.12, .sustain = 0.6,
                                     .release = 0.05, .vibratoDepth = 0.2, .vibratoRate = 6.5, .vibratoDelay = 0.12,
                                     .lowPass = 4200, .glide = -1, .glideTime = 0.04};
inline constexpr Instrument organStab{.wave = Wave::Square, .duty = 0.5, .attack = 0.003, .decay = 0.06,
                                      .sustain = 0.25, .release = 0.04, .lowPass = 2400};
inline constexpr Instrument pluckBass{.wave = Wave::Triangle, .attack = 0.002, .decay = 0.12, .sustain = 0.35,
                                      .release = 0.04, .lowPass = 500, .glide = 0.6, .glideTime = 0.02,
                                      .layerLevel = 0.5, .filterSweep = 2.5, .filterTime = 0.05, .resonance = 0.55};
inline constexpr Instrument stringPad{.wave = Wave::Saw, .attack = 0.18, .decay = 0.8, .sustain = 0.8,
                                      .release = 0.3, .lowPass = 1400, .detune = 11, .chorus = 12};

// The final boss: a thin, fast-trembling pulse, a hard pulse ostinato, a growling saw bass with a
// square an octave under it and a filter that barks at each note.
inline constexpr Instrument razorLead{.wave = Wave::Square, .duty = 0.125, .attack = 0.003, .decay = 0.1,
                                      .sustain = 0.7, .release = 0.05, .vibratoDepth = 0.3, .vibratoRate = 7.5,
                                      .vibratoDelay = 0.1, .lowPass = 6000};
inline constexpr Instrument ostinatoPulse{.wave = Wave::Square, .duty = 0.25, .attack = 0.002, .decay = 0.05,
                                          .sustain = 0.3, .release = 0.02, .lowPass = 3500};
inline constexpr Instrument sawBass{.wave = Wave::Saw, .attack = 0.003, .decay = 0.15, .sustain = 0.75,
                                    .release = 0.03, .lowPass = 600, .layer = Wave::Square, .layerLevel = 0.5,
                                    .layerInterval = -12, .filterSweep = 1.6, .filterTime = 0.06, .resonance = 0.4};
inline constexpr Instrument darkPad{.wave = Wave::Saw, .attack = 0.08, .decay = 0.6, .sustain = 0.7,
                                    .release = 0.2, .lowPass = 1100, .detune = 14, .chorus = 14};

// Survival: a lead whose pulse width swings over a detuned saw an octave under it, fast triangle
// arpeggios, a pulse bass in octaves.
inline constexpr Instrument sweepLead{.wave = Wave::Square, .duty = 0.3, .attack = 0.004, .decay = 0.2,
                                      .sustain = 0.7, .release = 0.06, .vibratoDepth = 0.15, .vibratoRate = 6,
                                      .vibratoDelay = 0.2, .lowPass = 4200, .pwmDepth = 0.17, .pwmRate = 3,
                                      .layerLevel = 0.35, .layerInterval = -12, .layerDetune = 10,
                                      .filterSweep = 0.8, .filterTime = 0.2};
inline constexpr Instrument triangleArp{.wave = Wave::Triangle, .attack = 0.002, .decay = 0.08, .sustain = 0.4,
                                        .release = 0.03};
inline constexpr Instrument octaveBass{.wave = Wave::Square, .duty = 0.25, .attack = 0.002, .decay = 0.07,
                                       .sustain = 0.5, .release = 0.02, .lowPass = 1300};
inline constexpr Instrument glassPad{.wave = Wave::Square, .duty = 0.2, .attack = 0.1, .decay = 0.6, .sustain = 0.6,
                                     .release = 0.25, .lowPass = 2000, .pwmDepth = 0.12, .pwmRate = 0.7,
                                     .chorus = 10};

// The menu and the fanfares: square brass, brass chords, a triangle bass.
inline constexpr Instrument brassLead{.wave = Wave::Square, .duty = 0.5, .attack = 0.012, .decay = 0.25,
                                      .sustain = 0.75, .release = 0.1, .vibratoDepth = 0.18, .vibratoRate = 5,
                                      .vibratoDelay = 0.25, .lowPass = 3500};
inline constexpr Instrument brassChord{.wave = Wave::Saw, .attack = 0.03, .decay = 0.4, .sustain = 0.65,
                                       .release = 0.12, .lowPass = 2000, .detune = 5, .chorus = 7};
inline constexpr Instrument triangleBass{.wave = Wave::Triangle, .attack = 0.003, .decay = 0.2, .sustain = 0.85,
                                         .release = 0.05};

// The quiet pieces: a flute-like triangle, a soft arpeggio, a bell.
inline constexpr Instrument fluteLead{.wave = Wave::Triangle, .attack = 0.03, .decay = 0.4, .sustain = 0.8,
                                      .release = 0.35, .vibratoDepth = 0.25, .vibratoRate = 4.8, .vibratoDelay = 0.3};
inline constexpr Instrument softArp{.wave = Wave::Square, .duty = 0.125, .attack = 0.01, .decay = 0.25,
                                    .sustain = 0.25, .release = 0.2, .lowPass = 2500};
inline constexpr Instrument bell{.wave = Wave::Square, .duty = 0.25, .attack = 0.002, .decay = 0.35, .sustain = 0.3,
                                 .release = 0.6, .vibratoDepth = 0.15, .vibratoRate = 5, .vibratoDelay = 0.2};

}
