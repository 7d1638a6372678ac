#pragma once

#include "audio/engine/Sequencer.h"

// The band every track draws from, so the game's music sounds like one chip.
namespace instruments {

inline constexpr Instrument pulseLead{.wave = Wave::Square, .duty = 0.25, .attack = 0.004, .decay = 0.15,
                                      .sustain = 0.65, .release = 0.07, .vibratoDepth = 0.22, .vibratoRate = 5.5,
                                      .vibratoDelay = 0.18, .lowPass = 5500};
inline constexpr Instrument brassLead{.wave = Wave::Square, .duty = 0.5, .attack = 0.012, .decay = 0.25,
                                      .sustain = 0.75, .release = 0.1, .vibratoDepth = 0.18, .vibratoRate = 5,
                                      .vibratoDelay = 0.25, .lowPass = 3500};
inline constexpr Instrument sawLead{.wave = Wave::Saw, .attack = 0.004, .decay = 0.12, .sustain = 0.6,
                                    .release = 0.05, .vibratoDepth = 0.2, .vibratoRate = 6.5, .vibratoDelay = 0.12,
                                    .lowPass = 4200};
inline constexpr Instrument fluteLead{.wave = Wave::Triangle, .attack = 0.03, .decay = 0.4, .sustain = 0.8,
                                      .release = 0.35, .vibratoDepth = 0.25, .vibratoRate = 4.8, .vibratoDelay = 0.3};
inline constexpr Instrument arpPulse{.wave = Wave::Square, .duty = 0.125, .attack = 0.002, .decay = 0.07,
                                     .sustain = 0.35, .release = 0.03, .lowPass = 4500};
inline constexpr Instrument softArp{.wave = Wave::Square, .duty = 0.125, .attack = 0.01, .decay = 0.25,
                                    .sustain = 0.25, .release = 0.2, .lowPass = 2500};
inline constexpr Instrument pulseBass{.wave = Wave::Square, .duty = 0.5, .attack = 0.003, .decay = 0.09,
                                      .sustain = 0.6, .release = 0.03, .lowPass = 900};
inline constexpr Instrument triangleBass{.wave = Wave::Triangle, .attack = 0.003, .decay = 0.2, .sustain = 0.85,
                                         .release = 0.05};
inline constexpr Instrument sawPad{.wave = Wave::Saw, .attack = 0.04, .decay = 0.5, .sustain = 0.6,
                                   .release = 0.15, .lowPass = 1800, .detune = 6};
inline constexpr Instrument bell{.wave = Wave::Square, .duty = 0.25, .attack = 0.002, .decay = 0.35, .sustain = 0.3,
                                 .release = 0.6, .vibratoDepth = 0.15, .vibratoRate = 5, .vibratoDelay = 0.2};

}
