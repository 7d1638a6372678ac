// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/engine/EffectSynth.h"

#include "kit/Output.h"
#include "kit/Rng.h"

#include <stdexcept>
#include <string>
#include <vector>

// Every effect of the game as a few synthesized layers. Voices are chip approximations: a buzzing
// source through two resonant filters tuned to a vowel's first two formants.
namespace {

// Loudness classes, in A-weighted dB of the loudest 100 ms, in the order a fight is heard: the big
// explosion over every other blast, the blasts over the heavy weapons, those over the guns (the pistol
// and the machine gun share one shot), the guns over the cues that say what happened, and the blips
// (pickups, menus) that only confirm, under them all. The engines' loops hold low, since several may
// run at once. The music sits about 5 dB under the guns (MusicTracks.cpp). At the default volumes the
// mixer plays every effect at half scale and sums them with a clamp, and the same sound started twice in
// one of its buffers (a house and its helicopter blowing up together, the pistol and its hits) adds up
// sample for sample: the whole scale sits 4.5 dB under where the effects' own peaks would allow, so
// that a fight's loudest overlaps, over the music, still add up under full scale.
constexpr double bigBlast = -13.5, blast = -15.5, heavyFire = -17.5, gun = -19, cue = -23, blip = -28,
                 engine = -27.5;
// How far a limiter lets the samples of the blasts stand over their loudness: they keep their level and
// take 2 to 3.5 dB less of the mixer's headroom; the grenade's, which the helicopter's bombs pile up two
// and three at a time, a little more than the big one's. The tank's cannon and the soldiers' burst are
// held the same way, each as close as its shape allows.
constexpr double bigBlastCrest = 6, blastCrest = 5.5;

std::vector<Layer> join(std::initializer_list<std::vector<Layer>> parts) {
    std::vector<Layer> all;
    for (const std::vector<Layer>& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

struct Vowel {
    double pitch, slide;                 // Hz, octaves per second
    double first, second, third, sweep;  // formants in Hz, their sweep in octaves per second
    double delay, attack, sustain, decay;
    double vibrato = 0.35;               // semitones; a cry shakes more than speech
    double curve = 0;                    // octaves per second squared: a cry's pitch arches
    double rough = 0.15;                 // air in the voice; a scream is mostly breath
    double jitter = 0.25;                // semitones of wander: a throat is never a steady oscillator
};

std::vector<Layer> vowel(const Vowel& v, double gain = 1) {
    const Voice source{.wave = Wave::Saw, .frequency = v.pitch, .slide = v.slide, .deltaSlide = v.curve,
                       .attack = v.attack, .sustain = v.sustain, .decay = v.decay, .resonance = 0.9, .band = true,
                       .vibratoDepth = v.vibrato, .vibratoRate = 6.5, .breath = v.rough, .jitter = v.jitter};
    std::vector<Layer> formants;
    const double centres[] = {v.first, v.second, v.third}, levels[] = {1.0, 0.55, 0.3};
    for (int i = 0; i < 3; ++i) {
        Voice f = source;
        f.lowPass = centres[i];
        f.lowPassSweep = v.sweep;
        formants.push_back({.voice = f, .gain = gain * levels[i], .delay = v.delay});
    }
    return formants;
}

// A hummed m or n: the buzz through a closed mouth.
Layer nasal(double pitch, double delay, double length) {
    return {.voice = {.wave = Wave::Saw, .frequency = pitch, .attack = 0.015, .sustain = length, .decay = 0.03,
                      .lowPass = 320, .resonance = 0.4},
            .gain = 0.7, .delay = delay};
}

// Breath or a hissed consonant.
Layer hiss(double delay, double sustain, double decay, double highPass, double gain) {
    return {.voice = {.wave = Wave::Noise, .frequency = 22050, .attack = 0.01, .sustain = sustain, .decay = decay,
                      .lowPass = 9000, .highPass = highPass},
            .gain = gain, .delay = delay};
}

// A shot: a white-noise crack with no attack, a short band of mid noise for the body and only a
// touch of low punch, so a stream of them rattles instead of thumping.
std::vector<Layer> gunCrack(double delay, double brightness) {
    return {{.voice = {.wave = Wave::Noise, .frequency = 22050, .sustain = 0.004, .punch = 1.0, .decay = 0.07,
                       .lowPass = brightness, .lowPassSweep = -8, .highPass = 1200},
             .delay = delay},
            {.voice = {.wave = Wave::Noise, .frequency = 22050, .sustain = 0.02, .decay = 0.09, .lowPass = 900,
                       .lowPassSweep = -4, .resonance = 0.5},
             .gain = 0.7, .delay = delay},
            {.voice = {.wave = Wave::Sine, .frequency = 170, .slide = -4, .sustain = 0.005, .decay = 0.03},
             .gain = 0.12, .delay = delay}};
}

// Embers popping in an explosion's tail: short bright ticks of every size, in bursts of a few close
// together and now and then a gap, fading as the fire dies. Seeded, so each explosion pops its own way.
std::vector<Layer> crackle(double from, double length, double gain, uint64_t seed) {
    Rng rng(seed);
    std::vector<Layer> pops;
    for (double at = from; at < from + length;) {
        const double fade = 1.0 - 0.8 * (at - from) / length;
        pops.push_back({.voice = {.wave = Wave::Noise, .frequency = rng.range(8000.0, 22050.0),
                                  .sustain = rng.range(0.0005, 0.004), .decay = rng.range(0.005, 0.03),
                                  .highPass = rng.range(900.0, 4000.0)},
                        .gain = gain * fade * rng.range(0.3, 1.0), .delay = at});
        at += rng.chance(0.45) ? rng.range(0.05, 0.16) : rng.range(0.007, 0.035);
    }
    return pops;
}

struct Blast {
    double size;     // 1 a grenade; longer and deeper above
    double seconds;  // until the rumble has died away
    uint64_t seed;   // the crackle's
};

// An explosion: a crack, a blast of mid noise that darkens as it spreads, a sub-bass drop for the
// weight, a low rumble that carries the tail, debris rattling down and embers crackling in it.
std::vector<Layer> boom(const Blast& b) {
    return join({{{.voice = {.wave = Wave::Noise, .frequency = 22050, .sustain = 0.008, .decay = 0.06,
                              .highPass = 1500},
                   .gain = 0.8},
                  {.voice = {.wave = Wave::Noise, .frequency = 2500 / b.size, .sustain = 0.08 * b.size, .punch = 1.0,
                             .decay = 0.3 * b.size, .lowPass = 3200 / b.size, .lowPassSweep = -2.5},
                   .gain = 1.0},
                  {.voice = {.wave = Wave::Sine, .frequency = 110 / b.size, .slide = -1.5, .sustain = 0.05,
                             .punch = 0.5, .decay = 0.3 * b.size},
                   .gain = 0.55},
                  {.voice = {.wave = Wave::Noise, .frequency = 500, .attack = 0.03, .sustain = 0.1,
                             .decay = b.seconds - 0.13, .lowPass = 700 / b.size, .lowPassSweep = -1, .resonance = 0.3},
                   .gain = 0.8},
                  {.voice = {.wave = Wave::Noise, .frequency = 3000, .attack = 0.05, .sustain = 0.05,
                             .decay = 0.5 * b.seconds, .lowPass = 1800, .lowPassSweep = -1.5, .resonance = 0.4,
                             .highPass = 400},
                   .gain = 0.35, .delay = 0.1 * b.size}},
                 crackle(0.1 * b.size, 0.6 * b.seconds, 0.12, b.seed)});
}

Layer click(double delay, double frequency, double lowPass, double decay, double gain) {
    return {.voice = {.wave = Wave::Noise, .frequency = frequency, .sustain = 0.003, .decay = decay,
                      .lowPass = lowPass, .resonance = 0.7, .highPass = 600},
            .gain = gain, .delay = delay};
}

// Three pickups, three characters: the machine gun is racked and lands as a low power chord, the
// launcher whooshes up and locks with a bright ping, the flame gun roars alight over a trill.
std::vector<Layer> heavyRack() {
    const Voice chord{.wave = Wave::Saw, .frequency = 98, .sustain = 0.12, .punch = 0.4, .decay = 0.3,
                      .lowPass = 1100, .lowPassSweep = -1.5, .resonance = 0.3, .arpeggio = 5, .arpeggioTime = 0.07};
    Voice fifth = chord;
    fifth.frequency = 147;
    return {click(0, 7000, 3000, 0.03, 0.8), click(0.08, 4000, 1800, 0.05, 0.9),
            {.voice = chord, .delay = 0.12}, {.voice = fifth, .gain = 0.7, .delay = 0.12}};
}

std::vector<Layer> launcherLock() {
    return {{.voice = {.wave = Wave::Noise, .frequency = 22050, .attack = 0.2, .sustain = 0.02, .decay = 0.06,
                       .lowPass = 500, .lowPassSweep = 9, .resonance = 0.6},
             .gain = 0.8},
            {.voice = {.wave = Wave::Square, .duty = 0.25, .frequency = 330, .slide = 5, .attack = 0.15,
                       .sustain = 0.05, .decay = 0.04, .lowPass = 6000},
             .gain = 0.35},
            {.voice = {.wave = Wave::Square, .duty = 0.125, .frequency = 1760, .sustain = 0.04, .decay = 0.25,
                       .arpeggio = 7, .arpeggioTime = 0.05},
             .gain = 0.5, .delay = 0.26}};
}

std::vector<Layer> flameRoar() {
    return {{.voice = {.wave = Wave::Noise, .frequency = 4000, .attack = 0.06, .sustain = 0.15, .decay = 0.25,
                       .lowPass = 900, .lowPassSweep = 2.5, .resonance = 0.5, .vibratoDepth = 4, .vibratoRate = 11},
             .gain = 0.9},
            {.voice = {.wave = Wave::Triangle, .frequency = 523, .attack = 0.02, .sustain = 0.3, .decay = 0.15,
                       .arpeggio = 4, .arpeggioTime = 0.035, .repeat = 0.07},
             .gain = 0.8, .delay = 0.05},
            {.voice = {.wave = Wave::Triangle, .frequency = 784, .sustain = 0.1, .decay = 0.2}, .gain = 0.6,
             .delay = 0.4}};
}

// The player's death must be told from a soldier's at once: a long, higher cry that breaks and falls,
// over a falling chip phrase the way a life is lost in an arcade game.
std::vector<Layer> playerDeath() {
    return join({vowel({300, 0.6, 850, 1350, 2700, 0, 0, 0.02, 0.12, 0.05, 0.6}),
                 vowel({340, -1.2, 800, 1250, 2600, -0.4, 0.14, 0.02, 0.25, 0.3, 0.9}),
                 {{.voice = {.wave = Wave::Square, .duty = 0.25, .frequency = 659, .sustain = 0.48, .decay = 0.3,
                             .lowPass = 5000, .arpeggio = -4, .arpeggioTime = 0.12, .arpeggioSteps = 4},
                   .gain = 0.45, .delay = 0.05},
                  {.voice = {.wave = Wave::Noise, .frequency = 22050, .sustain = 0.01, .decay = 0.08, .lowPass = 2500},
                   .gain = 0.7}}});
}

struct NamedEffect {
    const char* file;
    Effect effect;
};

std::vector<NamedEffect> effects() {
    return {
        {"gunShot.wav", {.layers = gunCrack(0, 10000), .drive = 5, .loudness = gun}},
        {"grenadeExplosion.wav",
         {.layers = boom({1.0, 0.8, 11}), .drive = 6, .loudness = blast, .crest = blastCrest}},
        {"hmgPickup.wav", {.layers = heavyRack(), .loudness = blip}},
        {"rocketLauncherPickup.wav", {.layers = launcherLock(), .loudness = blip}},
        {"flameshotPickup.wav", {.layers = flameRoar(), .loudness = blip}},
        // Soldiers are cut short: a hoarse grunt that chokes off, or a yelp that cracks. Both are
        // mostly breath over a wandering pitch, so they read as throats rather than tones.
        {"soldierDeath1.wav",
         {.layers = join({{hiss(0, 0.02, 0.05, 1500, 0.35)},
                          vowel({165, 1.2, 700, 1150, 2500, -0.9, 0.015, 0.02, 0.1, 0.16, 0.6, -9, 0.45, 0.9}),
                          {hiss(0.18, 0.05, 0.08, 900, 0.12)}}),
          .loudness = cue}},
        {"soldierDeath2.wav",
         {.layers = join({vowel({300, 0.8, 330, 2200, 2900, 0, 0, 0.008, 0.045, 0.02, 0.4, 0, 0.3, 0.6}),
                          vowel({390, 0.6, 750, 1700, 2700, -0.7, 0.06, 0.01, 0.09, 0.15, 0.9, -14, 0.5, 1.2}),
                          {hiss(0.05, 0.04, 0.12, 2000, 0.25)}}),
          .loudness = cue}},
        {"pow.wav",
         {.layers = {{.voice = {.wave = Wave::Square, .duty = 0.25, .frequency = 660, .sustain = 0.16, .decay = 0.18,
                                .vibratoDepth = 0.3, .vibratoRate = 12, .arpeggio = 5, .arpeggioTime = 0.07,
                                .arpeggioSteps = 2}},
                     {.voice = {.wave = Wave::Triangle, .frequency = 330, .sustain = 0.16, .decay = 0.18,
                                .arpeggio = 5, .arpeggioTime = 0.07, .arpeggioSteps = 2},
                      .gain = 0.6}},
          .loudness = blip}},
        {"mission1.wav",
         {.layers = join({{nasal(150, 0, 0.05)},
                          vowel({150, 0, 400, 2000, 2600, 0, 0.05, 0.02, 0.07, 0.03}),
                          {hiss(0.15, 0.09, 0.03, 4500, 0.4), hiss(0.27, 0.07, 0.03, 2200, 0.35)},
                          vowel({125, -0.3, 500, 1500, 2500, 0, 0.35, 0.02, 0.08, 0.03}),
                          {nasal(120, 0.46, 0.05)},
                          vowel({155, 0, 300, 700, 2200, 0, 0.7, 0.02, 0.05, 0.02}),
                          vowel({150, -0.9, 650, 1150, 2500, 0, 0.76, 0.02, 0.3, 0.08}),
                          {nasal(115, 1.12, 0.14)},
                          {{.voice = {.wave = Wave::Square, .duty = 0.25, .frequency = 196, .attack = 0.01,
                                      .sustain = 0.35, .decay = 0.45, .lowPass = 3000, .vibratoDepth = 0.2,
                                      .vibratoRate = 6, .arpeggio = 4, .arpeggioTime = 0.09, .arpeggioSteps = 2},
                            .gain = 0.45, .delay = 1.45},
                           {.voice = {.wave = Wave::Triangle, .frequency = 98, .sustain = 0.35, .decay = 0.5},
                            .gain = 0.6, .delay = 1.45}}}),
          .drive = 2,
          .loudness = gun}},
        {"flameShot.wav",
         {.layers = {{.voice = {.wave = Wave::Noise, .frequency = 22050, .sustain = 0.006, .decay = 0.04,
                                .highPass = 2000},
                      .gain = 0.6},
                     {.voice = {.wave = Wave::Noise, .frequency = 3000, .attack = 0.03, .sustain = 0.1, .decay = 0.27,
                                .lowPass = 800, .lowPassSweep = 4, .resonance = 0.5, .highPass = 200}},
                     {.voice = {.wave = Wave::Noise, .frequency = 600, .sustain = 0.05, .decay = 0.3, .lowPass = 1500},
                      .gain = 0.5}},
          .drive = 1.5,
          .loudness = heavyFire}},
        {"ammoBoxBreak.wav",
         {.layers = {{.voice = {.wave = Wave::Noise, .frequency = 2500, .sustain = 0.01, .decay = 0.08,
                                .lowPass = 1200, .resonance = 0.75},
                      .times = 4, .every = 0.045},
                     {.voice = {.wave = Wave::Triangle, .frequency = 160, .slide = -4, .sustain = 0.01, .decay = 0.1}},
                     hiss(0.02, 0.02, 0.18, 3000, 0.3)},
          .loudness = cue}},
        {"loadSound.wav",
         {.layers = {click(0, 20000, 6000, 0.03, 0.8), click(0.18, 9000, 2500, 0.05, 1.0),
                     {.voice = {.wave = Wave::Square, .frequency = 900, .slide = -8, .sustain = 0.005, .decay = 0.03},
                      .gain = 0.4, .delay = 0.18}},
          .loudness = blip}},
        {"coin.wav",
         {.layers = {{.voice = {.wave = Wave::Square, .frequency = 988, .sustain = 0.1, .decay = 0.3, .arpeggio = 5,
                                .arpeggioTime = 0.06}},
                     {.voice = {.wave = Wave::Triangle, .frequency = 1976, .sustain = 0.1, .decay = 0.3,
                                .arpeggio = 5, .arpeggioTime = 0.06},
                      .gain = 0.3}},
          .loudness = blip}},
        {"bombfalling.wav",
         {.layers = {{.voice = {.wave = Wave::Sine, .frequency = 2400, .slide = -1.2, .attack = 0.05, .sustain = 0.5,
                                .decay = 0.15, .vibratoDepth = 0.2, .vibratoRate = 7}},
                     hiss(0, 0.55, 0.15, 3000, 0.08)},
          .loudness = cue}},
        {"helicopter.wav",
         {.layers = {{.voice = {.wave = Wave::Noise, .frequency = 1500, .attack = 0.008, .sustain = 0.02,
                                .decay = 0.06, .lowPass = 900, .resonance = 0.3},
                      .times = 9, .every = 0.09},
                     {.voice = {.wave = Wave::Triangle, .frequency = 70, .slide = -1, .sustain = 0.01, .decay = 0.06},
                      .gain = 0.6, .times = 9, .every = 0.09},
                     {.voice = {.wave = Wave::Saw, .frequency = 125 / 0.72, .sustain = 0.85, .lowPass = 500},
                      .gain = 0.12},
                     {.voice = {.wave = Wave::Noise, .frequency = 400, .sustain = 0.85, .lowPass = 350}, .gain = 0.3}},
          .loop = 0.72,
          .loudness = engine}},
        {"bigExplosion.wav",
         {.layers = boom({1.6, 1.5, 12}), .drive = 8, .loudness = bigBlast, .crest = bigBlastCrest}},
        {"smallExplosion.wav", {.layers = boom({0.6, 0.35, 13}), .drive = 6, .loudness = blast, .crest = blastCrest}},
        {"onHit.wav",
         {.layers = {{.voice = {.wave = Wave::Triangle, .frequency = 330, .slide = -8, .sustain = 0.005,
                                .decay = 0.06},
                      .gain = 0.4},
                     {.voice = {.wave = Wave::Noise, .frequency = 3000, .sustain = 0.012, .decay = 0.085,
                                .lowPass = 4000},
                      .gain = 0.8}},
          .drive = 4,
          .loudness = cue}},
        {"enemyShots1.wav",
         {.layers = join({gunCrack(0, 6000), gunCrack(0.09, 6500), gunCrack(0.18, 5500)}), .drive = 4,
          .loudness = heavyFire, .crest = 7.5}},
        {"highPitchShot.wav",
         {.layers = join({{{.voice = {.wave = Wave::Square, .duty = 0.25, .frequency = 2400, .slide = -10,
                                      .sustain = 0.02, .decay = 0.08, .lowPass = 8000}}},
                          gunCrack(0, 12000)}),
          .drive = 2,
          .loudness = gun}},
        {"knifeSlash.wav",
         {.layers = {{.voice = {.wave = Wave::Noise, .frequency = 22050, .attack = 0.04, .sustain = 0.02,
                                .decay = 0.09, .lowPass = 1500, .lowPassSweep = 12, .resonance = 0.6,
                                .highPass = 800}},
                     {.voice = {.wave = Wave::Sine, .frequency = 3500, .slide = 1, .attack = 0.03, .sustain = 0.01,
                                .decay = 0.1},
                      .gain = 0.15}},
          .loudness = cue}},
        {"contraption1.wav",
         {.layers = {{.voice = {.wave = Wave::Square, .duty = 0.25, .frequency = 120, .slide = 1.5, .attack = 0.05,
                                .sustain = 0.4, .decay = 0.2, .lowPass = 1500, .vibratoDepth = 0.5,
                                .vibratoRate = 20}}},
          .loudness = cue}},
        {"contraption2.wav",
         {.layers = {{.voice = {.wave = Wave::Saw, .frequency = 300, .slide = -2, .attack = 0.02, .sustain = 0.2,
                                .decay = 0.1, .lowPass = 2000}},
                     {.voice = {.wave = Wave::Noise, .frequency = 4000, .sustain = 0.005, .decay = 0.12,
                                .lowPass = 2000, .resonance = 0.8},
                      .delay = 0.3},
                     {.voice = {.wave = Wave::Square, .frequency = 400, .slide = -6, .sustain = 0.005, .decay = 0.08},
                      .gain = 0.5, .delay = 0.3},
                     {.voice = {.wave = Wave::Noise, .frequency = 5000, .sustain = 0.005, .decay = 0.08,
                                .lowPass = 2600, .resonance = 0.8},
                      .gain = 0.6, .delay = 0.38}},
          .loudness = cue}},
        {"laser1.wav",
         {.layers = {{.voice = {.wave = Wave::Square, .duty = 0.25, .frequency = 1800, .slide = -6, .sustain = 0.02,
                                .decay = 0.1, .lowPass = 8000}}},
          .loudness = cue}},
        {"laser2.wav",
         {.layers = {{.voice = {.wave = Wave::Saw, .frequency = 1400, .slide = -5, .sustain = 0.05, .decay = 0.25,
                                .lowPass = 6000, .lowPassSweep = -4, .resonance = 0.5, .vibratoDepth = 1,
                                .vibratoRate = 30}},
                     {.voice = {.wave = Wave::Square, .duty = 0.125, .frequency = 700, .slide = -5, .sustain = 0.05,
                                .decay = 0.25},
                      .gain = 0.5}},
          .loudness = heavyFire}},
        {"laser3.wav",
         {.layers = {{.voice = {.wave = Wave::Square, .frequency = 1200, .slide = -8, .deltaSlide = 20,
                                .sustain = 0.02, .decay = 0.18, .lowPass = 8000}}},
          .loudness = cue}},
        {"laser4.wav",
         {.layers = {{.voice = {.wave = Wave::Saw, .frequency = 220, .slide = 2, .attack = 0.6, .sustain = 0.45,
                                .decay = 0.1, .lowPass = 800, .lowPassSweep = 2.5, .resonance = 0.6}},
                     {.voice = {.wave = Wave::Square, .duty = 0.25, .frequency = 440, .slide = 4, .attack = 0.3,
                                .sustain = 0.75, .decay = 0.1, .repeat = 0.11},
                      .gain = 0.3}},
          .loudness = cue}},
        {"laser5.wav",
         {.layers = {{.voice = {.wave = Wave::Square, .frequency = 2200, .slide = -4, .deltaSlide = -6,
                                .sustain = 0.03, .decay = 0.2, .lowPass = 8000}}},
          .loudness = cue}},
        {"laser6.wav",
         {.layers = {{.voice = {.wave = Wave::Saw, .frequency = 900, .slide = -3, .sustain = 0.06, .decay = 0.2,
                                .lowPass = 4000, .arpeggio = -5, .arpeggioTime = 0.05}}},
          .loudness = cue}},
        {"laser7.wav",
         {.layers = {{.voice = {.wave = Wave::Sine, .frequency = 3000, .slide = -9, .sustain = 0.12, .decay = 0.25,
                                .repeat = 0.06}}},
          .loudness = cue}},
        {"laser8.wav",
         {.layers = {{.voice = {.wave = Wave::Saw, .frequency = 110, .slide = -0.3, .attack = 0.02, .sustain = 0.9,
                                .punch = 0.6, .decay = 0.45, .lowPass = 3000, .lowPassSweep = -0.8,
                                .resonance = 0.5, .vibratoDepth = 0.3, .vibratoRate = 25}},
                     {.voice = {.wave = Wave::Square, .duty = 0.125, .frequency = 220, .slide = -0.3, .attack = 0.02,
                                .sustain = 0.9, .punch = 0.6, .decay = 0.45, .vibratoDepth = 0.3,
                                .vibratoRate = 25},
                      .gain = 0.4},
                     hiss(0, 0.9, 0.45, 2000, 0.3)},
          .drive = 4.5,
          .loudness = heavyFire}},
        {"plum.wav",
         {.layers = {{.voice = {.wave = Wave::Sine, .frequency = 300, .slide = 6, .deltaSlide = -60, .attack = 0.005,
                                .sustain = 0.03, .decay = 0.16}},
                     {.voice = {.wave = Wave::Triangle, .frequency = 150, .slide = 6, .deltaSlide = -60,
                                .attack = 0.005, .sustain = 0.03, .decay = 0.16},
                      .gain = 0.4}},
          .loudness = cue}},
        {"pressure.wav", {.layers = {hiss(0, 0.5, 0.4, 3000, 1.0)}, .loudness = cue}},
        {"tavenDeath.wav", {.layers = playerDeath(), .loudness = gun}},
        {"flame1.wav",
         {.layers = join({{{.voice = {.wave = Wave::Sine, .frequency = 90, .slide = -3, .sustain = 0.02,
                                      .decay = 0.15}},
                           {.voice = {.wave = Wave::Noise, .frequency = 1500, .sustain = 0.03, .punch = 1,
                                      .decay = 0.27, .lowPass = 2000, .lowPassSweep = -3}}},
                          gunCrack(0, 9000)}),
          .drive = 4,
          .loudness = heavyFire, .crest = 11}},
        {"flame2.wav",
         {.layers = {{.voice = {.wave = Wave::Noise, .frequency = 2500, .attack = 0.05, .sustain = 0.2, .decay = 0.3,
                                .lowPass = 1200, .lowPassSweep = 2, .resonance = 0.4}}},
          .loudness = cue}},
        {"tankRoll.wav",
         {.layers = {{.voice = {.wave = Wave::Saw, .frequency = 45, .sustain = 0.9, .lowPass = 700, .resonance = 0.3}},
                     {.voice = {.wave = Wave::Noise, .frequency = 200, .sustain = 0.9, .lowPass = 250}, .gain = 0.8},
                     {.voice = {.wave = Wave::Noise, .frequency = 5000, .sustain = 0.004, .decay = 0.03,
                                .lowPass = 4000, .resonance = 0.5, .highPass = 1500},
                      .gain = 0.9, .times = 9, .every = 0.1},
                     {.voice = {.wave = Wave::Square, .frequency = 600, .slide = -6, .sustain = 0.003, .decay = 0.02},
                      .gain = 0.3, .delay = 0.05, .times = 9, .every = 0.1}},
          .loop = 0.8,
          .drive = 1.5,
          .loudness = engine}},
        {"menuClick.wav",
         {.layers = {{.voice = {.wave = Wave::Square, .frequency = 880, .sustain = 0.03, .decay = 0.03,
                                .lowPass = 6000, .arpeggio = 12, .arpeggioTime = 0.015}}},
          .loudness = blip}},
    };
}

void generateSounds(const Output& out) {
    uint64_t seed = 1;
    for (const NamedEffect& e : effects()) {
        try {
            const std::vector<float> mono = renderEffect(e.effect, seed++);
            out.sound(e.file, Audio{mono, mono});
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(std::string(e.file) + ": " + error.what());
        }
    }
}

const GroupRegistration registration("audio.sounds", generateSounds);

}
