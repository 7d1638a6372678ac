#include "audio/engine/EffectSynth.h"

#include "kit/Output.h"

#include <string>
#include <vector>

// Every effect of the game as a few synthesized layers. Voices are chip approximations: a buzzing
// source through two resonant filters tuned to a vowel's first two formants.
namespace {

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
};

std::vector<Layer> vowel(const Vowel& v, double gain = 1) {
    const Voice source{.wave = Wave::Saw, .frequency = v.pitch, .slide = v.slide, .attack = v.attack,
                       .sustain = v.sustain, .decay = v.decay, .resonance = 0.93, .band = true,
                       .vibratoDepth = v.vibrato, .vibratoRate = 6.5};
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

std::vector<Layer> gunCrack(double pitch, double delay) {
    return {{.voice = {.wave = Wave::Noise, .frequency = pitch, .sustain = 0.008, .punch = 1.0, .decay = 0.09,
                       .lowPass = 9000, .lowPassSweep = -12, .highPass = 250},
             .delay = delay},
            {.voice = {.wave = Wave::Square, .frequency = 190, .slide = -7, .sustain = 0.01, .decay = 0.06,
                       .lowPass = 1500},
             .gain = 0.5, .delay = delay}};
}

std::vector<Layer> boom(double rumble, double decay, double sub, double crackGain) {
    return {{.voice = {.wave = Wave::Noise, .frequency = rumble, .sustain = 0.06, .punch = 1.0, .decay = decay,
                       .lowPass = 3.5 * rumble, .lowPassSweep = -2.5, .resonance = 0.2}},
            {.voice = {.wave = Wave::Sine, .frequency = sub, .slide = -1.8, .sustain = 0.06, .punch = 0.5,
                       .decay = 0.7 * decay},
             .gain = 0.9},
            {.voice = {.wave = Wave::Noise, .frequency = 9000, .sustain = 0.01, .decay = 0.05, .highPass = 1200},
             .gain = crackGain}};
}

// A rising arpeggio with a slightly detuned narrow copy for width.
std::vector<Layer> pickupSting(Wave wave, double root, double interval, int steps, double stepTime) {
    const Voice lead{.wave = wave, .duty = 0.5, .frequency = root, .sustain = stepTime * (steps + 1), .decay = 0.25,
                     .lowPass = 5000, .vibratoDepth = 0.15, .vibratoRate = 9, .arpeggio = interval,
                     .arpeggioTime = stepTime, .arpeggioSteps = steps};
    Voice shade = lead;
    shade.wave = Wave::Square;
    shade.duty = 0.125;
    shade.frequency = root * 1.006;
    return {{.voice = lead}, {.voice = shade, .gain = 0.45}, {.voice = lead, .gain = 0.3, .delay = 0.11}};
}

Layer click(double delay, double frequency, double lowPass, double decay, double gain) {
    return {.voice = {.wave = Wave::Noise, .frequency = frequency, .sustain = 0.003, .decay = decay,
                      .lowPass = lowPass, .resonance = 0.7, .highPass = 600},
            .gain = gain, .delay = delay};
}

struct NamedEffect {
    const char* file;
    Effect effect;
};

std::vector<NamedEffect> effects() {
    return {
        {"gunShot.wav", {gunCrack(8000, 0)}},
        {"grenadeExplosion.wav", {boom(1100, 0.55, 95, 0.5)}},
        {"hmgPickup.wav",
         {join({pickupSting(Wave::Saw, 110, 7, 3, 0.07),
                {click(0, 7000, 3000, 0.03, 0.6), click(0.06, 4000, 1800, 0.05, 0.7)}})}},
        {"rocketLauncherPickup.wav", {pickupSting(Wave::Square, 196, 5, 4, 0.06)}},
        {"flameshotPickup.wav",
         {join({pickupSting(Wave::Square, 262, 4, 4, 0.05),
                {{.voice = {.wave = Wave::Noise, .frequency = 22050, .attack = 0.15, .sustain = 0.05, .decay = 0.15,
                            .lowPass = 700, .lowPassSweep = 6, .resonance = 0.5},
                  .gain = 0.35}}})}},
        {"soldierDeath1.wav",
         {join({vowel({230, -1.6, 800, 1200, 2500, -0.5, 0, 0.01, 0.14, 0.25, 0.9}),
                {hiss(0, 0.05, 0.08, 2500, 0.15)}})}},
        {"soldierDeath2.wav",
         {join({vowel({300, -0.4, 300, 2300, 3000, 0, 0, 0.01, 0.06, 0.03}),
                vowel({290, -2.0, 750, 1150, 2500, -0.5, 0.07, 0.02, 0.12, 0.2, 0.7})})}},
        {"pow.wav",
         {{{.voice = {.wave = Wave::Square, .duty = 0.25, .frequency = 660, .sustain = 0.16, .decay = 0.18,
                      .vibratoDepth = 0.3, .vibratoRate = 12, .arpeggio = 5, .arpeggioTime = 0.07, .arpeggioSteps = 2}},
           {.voice = {.wave = Wave::Triangle, .frequency = 330, .sustain = 0.16, .decay = 0.18, .arpeggio = 5,
                      .arpeggioTime = 0.07, .arpeggioSteps = 2},
            .gain = 0.6}}}},
        {"mission1.wav",
         {join({{nasal(150, 0, 0.05)},
                vowel({150, 0, 400, 2000, 2600, 0, 0.05, 0.02, 0.07, 0.03}),
                {hiss(0.15, 0.09, 0.03, 4500, 0.4), hiss(0.27, 0.07, 0.03, 2200, 0.35)},
                vowel({125, -0.3, 500, 1500, 2500, 0, 0.35, 0.02, 0.08, 0.03}),
                {nasal(120, 0.46, 0.05)},
                vowel({155, 0, 300, 700, 2200, 0, 0.7, 0.02, 0.05, 0.02}),
                vowel({150, -0.9, 650, 1150, 2500, 0, 0.76, 0.02, 0.3, 0.08}),
                {nasal(115, 1.12, 0.14)},
                {{.voice = {.wave = Wave::Square, .duty = 0.25, .frequency = 196, .attack = 0.01, .sustain = 0.35,
                            .decay = 0.45, .lowPass = 3000, .vibratoDepth = 0.2, .vibratoRate = 6, .arpeggio = 4,
                            .arpeggioTime = 0.09, .arpeggioSteps = 2},
                  .gain = 0.45, .delay = 1.45},
                 {.voice = {.wave = Wave::Triangle, .frequency = 98, .sustain = 0.35, .decay = 0.5}, .gain = 0.6,
                  .delay = 1.45}}})}},
        {"flameShot.wav",
         {{{.voice = {.wave = Wave::Noise, .frequency = 3000, .attack = 0.03, .sustain = 0.1, .decay = 0.27,
                      .lowPass = 800, .lowPassSweep = 4, .resonance = 0.5, .highPass = 200}},
           {.voice = {.wave = Wave::Noise, .frequency = 600, .sustain = 0.05, .decay = 0.3, .lowPass = 1500},
            .gain = 0.5}}}},
        {"ammoBoxBreak.wav",
         {{{.voice = {.wave = Wave::Noise, .frequency = 2500, .sustain = 0.01, .decay = 0.08, .lowPass = 1200,
                      .resonance = 0.75},
            .times = 4, .every = 0.045},
           {.voice = {.wave = Wave::Triangle, .frequency = 160, .slide = -4, .sustain = 0.01, .decay = 0.1}},
           hiss(0.02, 0.02, 0.18, 3000, 0.3)}}},
        {"loadSound.wav",
         {{click(0, 20000, 6000, 0.03, 0.8), click(0.18, 9000, 2500, 0.05, 1.0),
           {.voice = {.wave = Wave::Square, .frequency = 900, .slide = -8, .sustain = 0.005, .decay = 0.03},
            .gain = 0.4, .delay = 0.18}}}},
        {"coin.wav",
         {{{.voice = {.wave = Wave::Square, .frequency = 988, .sustain = 0.1, .decay = 0.3, .arpeggio = 5,
                      .arpeggioTime = 0.06}},
           {.voice = {.wave = Wave::Triangle, .frequency = 1976, .sustain = 0.1, .decay = 0.3, .arpeggio = 5,
                      .arpeggioTime = 0.06},
            .gain = 0.3}}}},
        {"bombfalling.wav",
         {{{.voice = {.wave = Wave::Sine, .frequency = 2400, .slide = -1.2, .attack = 0.05, .sustain = 0.5,
                      .decay = 0.15, .vibratoDepth = 0.2, .vibratoRate = 7}},
           hiss(0, 0.55, 0.15, 3000, 0.08)}}},
        {"helicopter.wav",
         {{{.voice = {.wave = Wave::Noise, .frequency = 1500, .attack = 0.008, .sustain = 0.02, .decay = 0.06,
                      .lowPass = 900, .resonance = 0.3},
            .times = 9, .every = 0.09},
           {.voice = {.wave = Wave::Triangle, .frequency = 70, .slide = -1, .sustain = 0.01, .decay = 0.06},
            .gain = 0.6, .times = 9, .every = 0.09},
           {.voice = {.wave = Wave::Saw, .frequency = 125 / 0.72, .sustain = 0.85, .lowPass = 500}, .gain = 0.12},
           {.voice = {.wave = Wave::Noise, .frequency = 400, .sustain = 0.85, .lowPass = 350}, .gain = 0.3}},
          0.72}},
        {"bigExplosion.wav",
         {join({boom(600, 1.2, 60, 0.6),
                {{.voice = {.wave = Wave::Noise, .frequency = 300, .sustain = 0.1, .decay = 1.1, .lowPass = 600},
                  .gain = 0.7, .delay = 0.08}}})}},
        {"smallExplosion.wav", {boom(1800, 0.3, 140, 0.4)}},
        {"onHit.wav",
         {{{.voice = {.wave = Wave::Triangle, .frequency = 220, .slide = -8, .sustain = 0.005, .decay = 0.06}},
           {.voice = {.wave = Wave::Noise, .frequency = 3000, .sustain = 0.004, .decay = 0.04, .lowPass = 2500},
            .gain = 0.6}}}},
        {"enemyShots1.wav", {join({gunCrack(5000, 0), gunCrack(5200, 0.09), gunCrack(4800, 0.18)})}},
        {"highPitchShot.wav",
         {{{.voice = {.wave = Wave::Square, .duty = 0.25, .frequency = 2400, .slide = -10, .sustain = 0.02,
                      .decay = 0.08, .lowPass = 8000}}}}},
        {"knifeSlash.wav",
         {{{.voice = {.wave = Wave::Noise, .frequency = 22050, .attack = 0.04, .sustain = 0.02, .decay = 0.09,
                      .lowPass = 1500, .lowPassSweep = 12, .resonance = 0.6, .highPass = 800}},
           {.voice = {.wave = Wave::Sine, .frequency = 3500, .slide = 1, .attack = 0.03, .sustain = 0.01,
                      .decay = 0.1},
            .gain = 0.15}}}},
        {"contraption1.wav",
         {{{.voice = {.wave = Wave::Square, .duty = 0.25, .frequency = 120, .slide = 1.5, .attack = 0.05,
                      .sustain = 0.4, .decay = 0.2, .lowPass = 1500, .vibratoDepth = 0.5, .vibratoRate = 20}}}}},
        {"contraption2.wav",
         {{{.voice = {.wave = Wave::Saw, .frequency = 300, .slide = -2, .attack = 0.02, .sustain = 0.2, .decay = 0.1,
                      .lowPass = 2000}},
           {.voice = {.wave = Wave::Noise, .frequency = 4000, .sustain = 0.005, .decay = 0.12, .lowPass = 2000,
                      .resonance = 0.8},
            .delay = 0.3},
           {.voice = {.wave = Wave::Square, .frequency = 400, .slide = -6, .sustain = 0.005, .decay = 0.08},
            .gain = 0.5, .delay = 0.3},
           {.voice = {.wave = Wave::Noise, .frequency = 5000, .sustain = 0.005, .decay = 0.08, .lowPass = 2600,
                      .resonance = 0.8},
            .gain = 0.6, .delay = 0.38}}}},
        {"laser1.wav",
         {{{.voice = {.wave = Wave::Square, .duty = 0.25, .frequency = 1800, .slide = -6, .sustain = 0.02,
                      .decay = 0.1, .lowPass = 8000}}}}},
        {"laser2.wav",
         {{{.voice = {.wave = Wave::Saw, .frequency = 1400, .slide = -5, .sustain = 0.05, .decay = 0.25,
                      .lowPass = 6000, .lowPassSweep = -4, .resonance = 0.5, .vibratoDepth = 1, .vibratoRate = 30}},
           {.voice = {.wave = Wave::Square, .duty = 0.125, .frequency = 700, .slide = -5, .sustain = 0.05,
                      .decay = 0.25},
            .gain = 0.5}}}},
        {"laser3.wav",
         {{{.voice = {.wave = Wave::Square, .frequency = 1200, .slide = -8, .deltaSlide = 20, .sustain = 0.02,
                      .decay = 0.18, .lowPass = 8000}}}}},
        {"laser4.wav",
         {{{.voice = {.wave = Wave::Saw, .frequency = 220, .slide = 2, .attack = 0.6, .sustain = 0.45, .decay = 0.1,
                      .lowPass = 800, .lowPassSweep = 2.5, .resonance = 0.6}},
           {.voice = {.wave = Wave::Square, .duty = 0.25, .frequency = 440, .slide = 4, .attack = 0.3, .sustain = 0.75,
                      .decay = 0.1, .repeat = 0.11},
            .gain = 0.3}}}},
        {"laser5.wav",
         {{{.voice = {.wave = Wave::Square, .frequency = 2200, .slide = -4, .deltaSlide = -6, .sustain = 0.03,
                      .decay = 0.2, .lowPass = 8000}}}}},
        {"laser6.wav",
         {{{.voice = {.wave = Wave::Saw, .frequency = 900, .slide = -3, .sustain = 0.06, .decay = 0.2,
                      .lowPass = 4000, .arpeggio = -5, .arpeggioTime = 0.05}}}}},
        {"laser7.wav",
         {{{.voice = {.wave = Wave::Sine, .frequency = 3000, .slide = -9, .sustain = 0.12, .decay = 0.25,
                      .repeat = 0.06}}}}},
        {"laser8.wav",
         {{{.voice = {.wave = Wave::Saw, .frequency = 110, .slide = -0.3, .attack = 0.02, .sustain = 0.9,
                      .punch = 0.6, .decay = 0.45, .lowPass = 3000, .lowPassSweep = -0.8, .resonance = 0.5,
                      .vibratoDepth = 0.3, .vibratoRate = 25}},
           {.voice = {.wave = Wave::Square, .duty = 0.125, .frequency = 220, .slide = -0.3, .attack = 0.02,
                      .sustain = 0.9, .punch = 0.6, .decay = 0.45, .vibratoDepth = 0.3, .vibratoRate = 25},
            .gain = 0.4},
           hiss(0, 0.9, 0.45, 2000, 0.3)}}},
        {"plum.wav",
         {{{.voice = {.wave = Wave::Sine, .frequency = 300, .slide = 6, .deltaSlide = -60, .attack = 0.005,
                      .sustain = 0.03, .decay = 0.16}},
           {.voice = {.wave = Wave::Triangle, .frequency = 150, .slide = 6, .deltaSlide = -60, .attack = 0.005,
                      .sustain = 0.03, .decay = 0.16},
            .gain = 0.4}}}},
        {"pressure.wav", {{hiss(0, 0.5, 0.4, 3000, 1.0)}}},
        {"tavenDeath.wav",
         {join({vowel({190, 0.3, 350, 800, 2300, 0, 0, 0.02, 0.08, 0.03, 0.5}),
                vowel({180, -0.8, 750, 1100, 2500, -0.3, 0.09, 0.03, 0.3, 0.38, 0.8}),
                {hiss(0, 0.08, 0.1, 2500, 0.12)}})}},
        {"flame1.wav",
         {{{.voice = {.wave = Wave::Sine, .frequency = 90, .slide = -3, .sustain = 0.02, .decay = 0.15}},
           {.voice = {.wave = Wave::Noise, .frequency = 1500, .sustain = 0.03, .punch = 1, .decay = 0.27,
                      .lowPass = 2000, .lowPassSweep = -3}},
           {.voice = {.wave = Wave::Noise, .frequency = 9000, .sustain = 0.005, .decay = 0.03}, .gain = 0.4}}}},
        {"flame2.wav",
         {{{.voice = {.wave = Wave::Noise, .frequency = 2500, .attack = 0.05, .sustain = 0.2, .decay = 0.3,
                      .lowPass = 1200, .lowPassSweep = 2, .resonance = 0.4}}}}},
        {"tankRoll.wav",
         {{{.voice = {.wave = Wave::Saw, .frequency = 45, .sustain = 0.9, .lowPass = 300, .resonance = 0.3}},
           {.voice = {.wave = Wave::Noise, .frequency = 200, .sustain = 0.9, .lowPass = 250}, .gain = 0.8},
           {.voice = {.wave = Wave::Noise, .frequency = 5000, .sustain = 0.004, .decay = 0.03, .lowPass = 4000,
                      .resonance = 0.5, .highPass = 1500},
            .gain = 0.4, .times = 9, .every = 0.1},
           {.voice = {.wave = Wave::Square, .frequency = 600, .slide = -6, .sustain = 0.003, .decay = 0.02},
            .gain = 0.15, .delay = 0.05, .times = 9, .every = 0.1}},
          0.8}},
        {"menuClick.wav",
         {{{.voice = {.wave = Wave::Square, .frequency = 880, .sustain = 0.03, .decay = 0.03, .lowPass = 6000,
                      .arpeggio = 12, .arpeggioTime = 0.015}}}}},
    };
}

void generateSounds(const Output& out) {
    uint64_t seed = 1;
    for (const NamedEffect& e : effects()) {
        const std::vector<float> mono = renderEffect(e.effect, seed++);
        out.sound(e.file, Audio{mono, mono});
    }
}

const GroupRegistration registration("audio.sounds", generateSounds);

}
