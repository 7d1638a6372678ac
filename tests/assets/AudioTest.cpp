#include "support/AssetChecks.h"

#include "audio/engine/EffectSynth.h"
#include "audio/engine/Mixing.h"
#include "core/Assets.h"
#include "core/Sound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <vector>

namespace {

// The device opened exactly as the game opens it, under the dummy audio driver.
class AudioFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // ctest passes on only the first variable of the tests' environment, so name the driver here too.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        device = std::make_unique<Sound>();
        ASSERT_EQ(Mix_QuerySpec(&frequency, &format, &channels), 1) << Mix_GetError();
    }
    static void TearDownTestSuite() {
        device.reset();
        Mix_CloseAudio();
        SDL_Quit();
    }

    // The file's own header must be what the mixer plays, so nothing is converted on load.
    static void expectMixerFormat(const WavInfo& wav, const char* path) {
        ASSERT_TRUE(wav.readable) << path;
        EXPECT_EQ(wav.format, 1) << path;
        EXPECT_EQ(wav.sampleRate, frequency) << path;
        EXPECT_EQ(wav.channels, channels) << path;
        EXPECT_EQ(wav.bitsPerSample, SDL_AUDIO_BITSIZE(format)) << path;
    }

    static inline std::unique_ptr<Sound> device;
    static inline int frequency = 0, channels = 0;
    static inline Uint16 format = 0;
};

constexpr int fullScale = 32767;
// Below this RMS a file is, to the ear, silent.
constexpr double audibleRms = 300;
// A loop's last sample leads into its first: a jump beyond this is heard as a click.
constexpr int seamClick = 600;

TEST_F(AudioFiles, EveryEffectLoadsAsAChunkAtOneCommonPeakWithoutClipping) {
    int quietest = fullScale, loudest = 0;
    for (const char* path : soundPaths) {
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(path, "rb"), 1);
        ASSERT_NE(chunk, nullptr) << path << ": " << Mix_GetError();
        EXPECT_GT(chunk->alen, 0u) << path;
        Mix_FreeChunk(chunk);
        const WavInfo wav = readWav(path);
        expectMixerFormat(wav, path);
        EXPECT_GT(wav.rms, audibleRms) << path;
        EXPECT_LT(wav.peak, fullScale) << path;
        quietest = std::min(quietest, wav.peak);
        loudest = std::max(loudest, wav.peak);
    }
    EXPECT_LT(loudest - quietest, loudest / 50) << "peaks range from " << quietest << " to " << loudest;
}

// How long each played effect may last: the frequent ones must free their mixer channel quickly, the
// others must cover the game event they accompany.
TEST_F(AudioFiles, EffectsLastAsLongAsTheirEvents) {
    struct Case {
        SoundId id;
        double minSeconds, maxSeconds;
    };
    const Case cases[] = {
        {SFX_GUN_SHOT, 0.04, 0.15},        {SFX_ON_HIT, 0.03, 0.1},           {SFX_KNIFE_SLASH, 0.08, 0.2},
        {SFX_MENU_CLICK, 0.02, 0.1},       {SFX_GRENADE_EXPLOSION, 0.4, 1.0}, {SFX_BIG_EXPLOSION, 0.9, 1.6},
        {SFX_SOLDIER_DEATH1, 0.25, 0.6},   {SFX_SOLDIER_DEATH2, 0.25, 0.6},   {SFX_TAVEN_DEATH, 0.5, 1.0},
        {SFX_MISSION1, 1.5, 2.5},          {SFX_BOMB_FALLING, 0.6, 0.8},      {SFX_LASER4, 0.9, 1.33},
        {SFX_LASER8, 1.0, 1.5},            {SFX_PLUM, 0.1, 0.3},              {SFX_FLAME1, 0.2, 0.4},
    };
    for (const Case& c : cases) {
        const WavInfo wav = readWav(soundPaths[c.id]);
        EXPECT_GE(wav.seconds, c.minSeconds) << soundPaths[c.id];
        EXPECT_LE(wav.seconds, c.maxSeconds) << soundPaths[c.id];
    }
}

TEST_F(AudioFiles, LoopedEffectsJoinWithoutAClick) {
    for (SoundId id : {SFX_HELICOPTER, SFX_TANK_ROLL}) {
        const WavInfo wav = readWav(soundPaths[id]);
        EXPECT_GE(wav.seconds, 0.5) << soundPaths[id];
        EXPECT_LT(wav.edgeJump, seamClick) << soundPaths[id];
    }
}

// Frequency from the rising zero crossings between two times.
double measuredFrequency(const std::vector<float>& s, double from, double to) {
    const size_t begin = static_cast<size_t>(samplesOf(from)), end = static_cast<size_t>(samplesOf(to));
    size_t first = 0, last = 0, crossings = 0;
    for (size_t i = begin + 1; i < end; ++i)
        if (s[i - 1] < 0 && s[i] >= 0) {
            if (crossings++ == 0) first = i;
            last = i;
        }
    if (crossings < 2) return 0;
    return (crossings - 1) * double(Audio::sampleRate) / double(last - first);
}

TEST(EffectSynth, EveryWaveSoundsAtThePitchAsked) {
    for (Wave wave : {Wave::Square, Wave::Triangle, Wave::Saw, Wave::Sine})
        for (double hz : {55.0, 440.0, 1975.5}) {
            const std::vector<float> s = renderVoice({.wave = wave, .duty = 0.25, .frequency = hz, .sustain = 1}, 1);
            EXPECT_NEAR(measuredFrequency(s, 0.1, 0.9), hz, hz * 0.002) << int(wave) << " at " << hz;
        }
}

TEST(EffectSynth, SlideAndArpeggioMoveThePitchByTheirIntervals) {
    const std::vector<float> slid = renderVoice({.wave = Wave::Sine, .frequency = 200, .slide = 1, .sustain = 1}, 1);
    EXPECT_NEAR(measuredFrequency(slid, 0.49, 0.51), 200 * std::exp2(0.5), 3.0);
    const std::vector<float> arp = renderVoice(
        {.wave = Wave::Square, .frequency = 300, .sustain = 1, .arpeggio = 7, .arpeggioTime = 0.25, .arpeggioSteps = 2},
        1);
    EXPECT_NEAR(measuredFrequency(arp, 0.3, 0.45), 300 * std::exp2(7 / 12.0), 1.5);
    EXPECT_NEAR(measuredFrequency(arp, 0.8, 0.95), 300 * std::exp2(14 / 12.0), 2.0);
}

TEST(EffectSynth, LayersSoundOnlyFromTheirDelayUntilTheirEnvelopeEnds) {
    const Voice tone{.wave = Wave::Sine, .frequency = 500, .attack = 0.01, .sustain = 0.1, .decay = 0.1};
    const std::vector<float> s = renderEffect({{{.voice = tone, .delay = 0.3}}}, 1);
    EXPECT_EQ(s.size(), size_t(samplesOf(0.51)));
    auto loudest = [&](double from, double to) {
        return *std::max_element(s.begin() + samplesOf(from), s.begin() + samplesOf(to),
                                 [](float a, float b) { return std::abs(a) < std::abs(b); });
    };
    EXPECT_EQ(loudest(0, 0.3), 0.0f);
    EXPECT_NEAR(std::abs(loudest(0.31, 0.41)), effectPeak, 0.01);
    EXPECT_LT(std::abs(loudest(0.5, 0.51)), 0.01);
}

TEST(EffectSynth, ALoopEndsOnASampleThatLeadsIntoItsStart) {
    // 441.3 Hz does not fit a whole number of periods into 0.5 s: cut plainly, the seam would jump.
    const Voice tone{.wave = Wave::Sine, .frequency = 441.3, .sustain = 0.6};
    const std::vector<float> s = renderEffect({{{.voice = tone}}, 0.5}, 1);
    ASSERT_EQ(s.size(), size_t(samplesOf(0.5)));
    const float step = float(2 * std::numbers::pi * 441.3 / Audio::sampleRate) * effectPeak;
    EXPECT_LE(std::abs(s.back() - s.front()), step * 1.05f);
}

}
