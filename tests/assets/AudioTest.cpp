// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/AssetChecks.h"

#include "audio/engine/EffectSynth.h"
#include "audio/engine/Mixing.h"
#include "audio/engine/Sequencer.h"
#include "core/Assets.h"
#include "core/GameFolders.h"
#include "core/Sound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The device opened exactly as the game opens it, under the dummy audio driver.
class AudioFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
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
// A loop's last sample leads into its first: a jump beyond this is heard as a click. Cutting the
// music's tails at the seam instead of wrapping them round jumps by 1800 to 10000. Where the sound on
// both sides of the seam steps far from sample to sample (hats, noise), a seam under half those steps
// is lost among them.
constexpr int seamClick = 800;

int seamAllowed(const WavInfo& wav) { return std::max(seamClick, wav.edgeStep / 2); }
// A jingle has died away when its last 10 ms stay below this.
constexpr int silence = 40;

// Effects are balanced by loudness (SoundMixTest), so their peaks differ; none may pass the ceiling.
TEST_F(AudioFiles, EveryEffectLoadsAsAChunkWithoutClipping) {
    for (const char* path : soundPaths) {
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(assetPath(path).c_str(), "rb"), 1);
        ASSERT_NE(chunk, nullptr) << path << ": " << Mix_GetError();
        EXPECT_GT(chunk->alen, 0u) << path;
        Mix_FreeChunk(chunk);
        const WavInfo wav = readWav(assetPath(path));
        expectMixerFormat(wav, path);
        EXPECT_GT(wav.rms, audibleRms) << path;
        EXPECT_LE(wav.peak, std::lround(effectCeiling * fullScale)) << path;
    }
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
        const WavInfo wav = readWav(assetPath(soundPaths[c.id]));
        EXPECT_GE(wav.seconds, c.minSeconds) << soundPaths[c.id];
        EXPECT_LE(wav.seconds, c.maxSeconds) << soundPaths[c.id];
    }
}

TEST_F(AudioFiles, LoopedEffectsJoinWithoutAClick) {
    for (SoundId id : {SFX_HELICOPTER, SFX_TANK_ROLL}) {
        const WavInfo wav = readWav(assetPath(soundPaths[id]));
        EXPECT_GE(wav.seconds, 0.5) << soundPaths[id];
        EXPECT_LT(wav.edgeJump, seamClick) << soundPaths[id];
    }
}

TEST_F(AudioFiles, EveryTrackLoadsAsMusicWithoutClipping) {
    for (const char* path : musicPaths) {
        Mix_Music* music = Mix_LoadMUS(assetPath(path).c_str());
        ASSERT_NE(music, nullptr) << path << ": " << Mix_GetError();
        EXPECT_EQ(Mix_GetMusicType(music), MUS_WAV) << path;
        Mix_FreeMusic(music);
        const WavInfo wav = readWav(assetPath(path));
        expectMixerFormat(wav, path);
        EXPECT_GT(wav.rms, audibleRms) << path;
        EXPECT_LT(wav.peak, fullScale) << path;
    }
}

// Level and menu themes loop for as long as the scene lasts, long enough that a level does not hear its
// theme come round again and again; the jingles play once, over fades of the screen, and must die away
// rather than stop.
TEST_F(AudioFiles, ThemesLoopSeamlesslyAndJinglesEndInSilence) {
    struct Case {
        MusicId id;
        bool loops;
        double minSeconds, maxSeconds;
    };
    const Case cases[] = {
        {MUS_STAGE1, true, 90, 120},    {MUS_STAGE2, true, 90, 120},    {MUS_THUNDER_RIG, true, 90, 120},
        {MUS_SURVIVAL, true, 90, 120},  {MUS_MAIN_MENU, true, 60, 120}, {MUS_GAME_OVER, false, 4, 8},
        {MUS_STAGE_CLEAR, false, 4, 10}, {MUS_CREDITS, false, 30, 90},
    };
    for (const Case& c : cases) {
        const char* path = musicPaths[c.id];
        const WavInfo wav = readWav(assetPath(path));
        EXPECT_GE(wav.seconds, c.minSeconds) << path;
        EXPECT_LE(wav.seconds, c.maxSeconds) << path;
        if (c.loops) EXPECT_LE(wav.edgeJump, seamAllowed(wav)) << path;
        else EXPECT_LT(wav.endLevel, silence) << path;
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

Song oneTrack(std::string notes, bool loops = true) {
    const Instrument tone{.wave = Wave::Triangle, .attack = 0.002, .decay = 1, .sustain = 1, .release = 0.2};
    return {.bpm = 120, .tracks = {{.instrument = tone, .notes = std::move(notes)}}, .loops = loops};
}

TEST(Sequencer, NotesSoundAtTheirEqualTemperedPitch) {
    struct Case {
        const char* notes;
        double hz;
    };
    const Case cases[] = {
        {"A4:16 |", 440.0},  {"C4:16 |", 261.626}, {"Bb2:16 |", 116.541}, {"F#6:16 |", 1479.98},
        {"@p^7 |", 659.255},   // A4 a fifth up
        {"@xp^-12x1 |", 220},  // through a pattern whose name holds an x
    };
    for (const Case& c : cases) {
        Song song = oneTrack(c.notes);
        song.patterns["p"] = "A4:16";
        song.patterns["xp"] = "@p";
        const Audio a = renderSong(song, 1);
        EXPECT_NEAR(measuredFrequency(a.left, 0.2, 1.8), c.hz, c.hz * 0.002) << c.notes;
    }
}

TEST(Sequencer, StepsAreSixteenthsOfTheTempoAndTailsWrapRoundALoop) {
    // Two bars at 120 bpm: 4 s. The note starts on the fifth step and holds to the end of the loop.
    const Audio loop = renderSong(oneTrack("- - - - A4:12 | A4 .:15 |"), 1);
    ASSERT_EQ(loop.frames(), size_t(4 * Audio::sampleRate));
    auto loudest = [](const std::vector<float>& s, double from, double to) {
        float most = 0;
        for (long i = samplesOf(from); i < samplesOf(to); ++i) most = std::max(most, std::abs(s[size_t(i)]));
        return most;
    };
    EXPECT_GT(loudest(loop.left, 0.0, 0.1), 0.1f) << "the release crosses the seam into the start";
    EXPECT_LT(loudest(loop.left, 0.3, 0.49), 0.01f) << "silent between the release and the note";
    EXPECT_GT(loudest(loop.left, 0.5, 0.6), 0.3f);
    const Audio once = renderSong(oneTrack("- - - - A4:12 | A4 .:15 |", false), 1);
    EXPECT_LT(loudest(once.left, 0.0, 0.1), 0.001f) << "a jingle's tail does not come back at its start";
}

TEST(Sequencer, RejectsTracksThatDoNotFillTheirBars) {
    EXPECT_THROW(songSteps(oneTrack("A4:15 |")), std::runtime_error);
    EXPECT_THROW(songSteps(oneTrack("A4:15")), std::runtime_error);
    Song uneven = oneTrack("A4:16 |");
    uneven.tracks.push_back({.drums = true, .notes = "k:32 |"});
    EXPECT_THROW(songSteps(uneven), std::runtime_error);
    EXPECT_THROW(songSteps(oneTrack("@missing |")), std::runtime_error);
}

}
