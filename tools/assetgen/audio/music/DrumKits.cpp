// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/music/DrumKits.h"

namespace kits {
namespace {

// A kick: a sine falling from `from` Hz with a short click of noise on top.
Drum kick(double from, double fall, double decay, double click, double gain) {
    // The outer braces are the Drum, its Effect, the list of layers and the first layer.
    // `deltaSlide` opposes `slide` at a fixed four times its size, so a larger `fall` steepens
    // both together: 9 gives -9 and 36. `click` sets only the noise layer's level, while `gain`
    // scales the whole drum. Pan is left out and stays at the centre.
    return {{{{.voice = {.wave = Wave::Sine, .frequency = from, .slide = -fall, .deltaSlide = 4 * fall,
                         .sustain = 0.02, .punch = 0.5, .decay = decay}},
              {.voice = {.wave = Wave::Noise, .frequency = 6000, .sustain = 0.002, .decay = 0.01, .lowPass = 3000},
               .gain = click}}},
            gain};
}

// A tom or timpano: a triangle sliding down from its pitch.
Drum tom(double hz, double decay, double gain, double pan) {
    // The slide is the same for every pitch, so a kit tunes its toms by `hz` and `decay` alone.
    // Where a kit has both `t` and `m`, they are panned to opposite sides by equal amounts.
    return {{{{.voice = {.wave = Wave::Triangle, .frequency = hz, .slide = -1.5, .sustain = 0.02, .decay = decay}}}},
            gain, pan};
}

// A hat or shaker: high-passed noise; `open` is its ring.
Drum hat(double highPass, double open, double gain, double pan, double attack = 0) {
    // Closed and open hats differ mainly in `open`, for instance 0.04 against 0.22 in rock(). A
    // nonzero `attack` softens the onset into a shaker; callers that leave it out get an immediate
    // start.
    return {{{{.voice = {.wave = Wave::Noise, .frequency = 22050, .attack = attack, .sustain = 0.005, .decay = open,
                         .highPass = highPass}}}},
            gain, pan};
}

// A crash: a long burst of noise; `bright` is where its top rolls off.
Drum crash(double decay, double bright, double gain) {
    // The high-pass is fixed at 3500, so `bright` has to stay well above it or the two filters
    // leave little to hear. The fixed pan puts the crash left of centre, across from the `h` hat
    // of each kit.
    return {{{{.voice = {.wave = Wave::Noise, .frequency = 18000, .sustain = 0.02, .punch = 0.4, .decay = decay,
                         .lowPass = bright, .highPass = 3500}}}},
            gain, -0.25};
}

// A snare: a noise burst over a short tonal body.
Drum snare(double noiseDecay, double highPass, double body, double bodyGain, double gain) {
    // The noise is kept between `highPass` and 7000, so `highPass` must stay below that. The body
    // always decays in 0.08, so `noiseDecay` alone decides how long the rattle outlasts it.
    // `bodyGain` balances the body against the noise before `gain` scales both.
    return {{{{.voice = {.wave = Wave::Noise, .frequency = 9000, .sustain = 0.01, .punch = 0.6, .decay = noiseDecay,
                         .lowPass = 7000, .highPass = highPass}},
              {.voice = {.wave = Wave::Triangle, .frequency = body, .slide = -2, .sustain = 0.01, .decay = 0.08},
               .gain = bodyGain}}},
            gain, 0.05};
}

// A rim click or cowbell: two short squares a detuned fifth-ish apart.
Drum metal(double low, double high, double decay, double gain, double pan) {
    // The caller picks the interval, as nothing here ties `high` to `low`: 560 and 845 are a ratio
    // of about 1.51, 1210 and 1730 about 1.43. `decay` turns a click of 0.03 into a bell of 0.14.
    return {{{{.voice = {.wave = Wave::Square, .frequency = low, .sustain = 0.005, .decay = decay, .lowPass = 6000}},
              {.voice = {.wave = Wave::Square, .frequency = high, .sustain = 0.005, .decay = decay, .lowPass = 6000},
               .gain = 0.7}}},
            gain, pan};
}

}

// The keys are the letters a drum track writes, and a map holds one piece a letter, so a repeated
// letter would lose one of the two. `h` and `o` share gain and pan to sound like one hat, closed
// and open. The toms are a fifth apart, 165 / 110 = 1.5.
DrumKit rock() {
    return {{'k', kick(160, 9, 0.2, 0.35, 2.0)},        {'s', snare(0.16, 400, 190, 0.6, 1.3)},
            {'h', hat(7000, 0.04, 0.35, 0.3)},          {'o', hat(6000, 0.22, 0.35, 0.3)},
            {'c', crash(1.2, 12000, 0.6)},                     {'t', tom(110, 0.25, 1.0, -0.3)},
            {'m', tom(165, 0.22, 1.0, 0.3)}};
}

// `r` and `b` both come from metal(): the short, high pair is the rim and the longer, lower pair
// the bell, on opposite sides.
DrumKit street() {
    return {{'k', kick(190, 12, 0.12, 0.5, 1.9)},       {'s', snare(0.1, 900, 240, 0.8, 1.2)},
            {'r', metal(1650, 2400, 0.03, 0.45, -0.2)}, {'h', hat(8000, 0.025, 0.3, 0.35)},
            {'o', hat(6500, 0.3, 0.32, 0.35)},          {'b', metal(560, 845, 0.14, 0.4, 0.4)},
            {'c', crash(0.9, 9000, 0.55)},                    {'t', tom(140, 0.18, 0.9, -0.3)},
            {'m', tom(210, 0.15, 0.9, 0.3)}};
}

// The snare is written out because snare() offers neither resonance and `band` on its noise nor a
// square body. Its 1.5 and 0.05 are the Drum's gain and pan, the same place snare() uses.
// thunderRigSong() needs `a` for its grooves, and there is no `o` to fall back on.
DrumKit foundry() {
    return {{'k', kick(130, 7, 0.32, 0.45, 2.2)},
            {'s',
             {{{{.voice = {.wave = Wave::Noise, .frequency = 12000, .sustain = 0.01, .punch = 0.8, .decay = 0.2,
                           .lowPass = 2600, .resonance = 0.6, .band = true}},
                {.voice = {.wave = Wave::Square, .duty = 0.3, .frequency = 330, .slide = -0.5, .sustain = 0.01,
                           .decay = 0.18, .lowPass = 3000},
                 .gain = 0.35}}},
              1.5, 0.05}},
            {'h', hat(9000, 0.03, 0.35, 0.3)},
            {'a', metal(1210, 1730, 0.12, 0.35, -0.35)},
            {'c', crash(1.6, 14000, 0.65)},
            {'t', tom(82, 0.35, 1.1, -0.3)},
            {'m', tom(123, 0.3, 1.1, 0.3)}};
}

// The clap is three short bursts 0.011 apart, at 0, 0.011 and 0.022, and then a longer tail
// delayed by 0.033 = 3 x 0.011, where a fourth burst would fall. A change to `times` or `every`
// needs a matching `delay`. There is no `s` in this kit, so survivalSong() writes its backbeat
// with `p`.
DrumKit electro() {
    return {{'k', kick(150, 5, 0.38, 0.25, 2.0)},
            {'p',
             {{{{.voice = {.wave = Wave::Noise, .frequency = 11000, .sustain = 0.004, .decay = 0.012,
                           .lowPass = 5000, .highPass = 800},
                 .times = 3, .every = 0.011},
                {.voice = {.wave = Wave::Noise, .frequency = 11000, .sustain = 0.01, .decay = 0.14, .lowPass = 4500,
                           .highPass = 900},
                 .delay = 0.033}}},
              1.2, -0.05}},
            {'h', hat(9500, 0.02, 0.3, 0.35)},
            {'x', hat(5000, 0.05, 0.22, -0.35, 0.015)},
            {'c', crash(1.0, 10500, 0.5)},
            {'t', tom(98, 0.2, 0.9, -0.3)},
            {'m', tom(147, 0.18, 0.9, 0.3)}};
}

// `r` is a second snare here, shorter and at half the gain of `s`, whereas street() and soft()
// make it from metal(); a drum pattern moved between kits can change its sound. The toms ring
// longest of all the kits and stand about a fourth apart, 98 / 73 = 1.34.
DrumKit march() {
    return {{'k', kick(95, 4, 0.3, 0.15, 1.8)},         {'s', snare(0.22, 700, 210, 0.5, 1.2)},
            {'r', snare(0.07, 1200, 220, 0.3, 0.6)},    {'h', hat(7500, 0.05, 0.3, 0.3)},
            {'c', crash(1.8, 11000, 0.6)},                     {'t', tom(73, 0.55, 1.2, -0.2)},
            {'m', tom(98, 0.5, 1.2, 0.2)}};
}

// This kit has no `s` and no `m`, so drum text written for a fuller kit must drop those letters
// first. The crash has the longest decay of the kits but the lowest gain and cutoff, which keeps
// it in the background.
DrumKit soft() {
    return {{'k', kick(110, 6, 0.15, 0.1, 1.2)},        {'h', hat(5000, 0.06, 0.3, 0.3, 0.01)},
            {'r', metal(1400, 2100, 0.025, 0.3, -0.25)}, {'c', crash(2.0, 8000, 0.4)},
            {'t', tom(110, 0.25, 0.9, -0.3)}};
}

}
