// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/engine/EffectSynth.h"
#include "audio/engine/Mixing.h"
#include "audio/engine/Sequencer.h"
#include "audio/music/Songs.h"
#include "core/Assets.h"
#include "core/GameFolders.h"
#include "core/Settings.h"
#include "core/Sound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <utility>
#include <vector>

// The balance of the effects as a player hears them: by loudness rather than by peak, each sound
// its own, and none sitting off zero.
namespace {

// The file's two channels as floats; the WAV's own format is checked in AudioTest.
Audio readSamples(const char* path) {
    SDL_AudioSpec spec;
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    Audio audio;
    if (!SDL_LoadWAV(assetPath(path).c_str(), &spec, &bytes, &length)) {
        ADD_FAILURE() << path << ": " << SDL_GetError();
        return audio;
    }
    const auto* pcm = reinterpret_cast<const Sint16*>(bytes);
    for (Uint32 i = 0; i + 1 < length / 2; i += 2) {
        audio.left.push_back(pcm[i] / 32768.0f);
        audio.right.push_back(pcm[i + 1] / 32768.0f);
    }
    SDL_FreeWAV(bytes);
    return audio;
}

double loudnessOf(SoundId id) { return loudness(readSamples(soundPaths[id])); }

// What a player must hear through the rest, and what only confirms an action.
constexpr SoundId fightSounds[] = {SFX_GUN_SHOT,       SFX_ENEMY_SHOTS1,       SFX_HIGH_PITCH_SHOT,
                                   SFX_FLAME_SHOT,     SFX_FLAME1,             SFX_GRENADE_EXPLOSION,
                                   SFX_BIG_EXPLOSION,  SFX_SMALL_EXPLOSION};
constexpr SoundId blips[] = {SFX_COIN,       SFX_MENU_CLICK,          SFX_POW,
                             SFX_LOAD_SOUND, SFX_HMG_PICKUP,          SFX_ROCKET_LAUNCHER_PICKUP,
                             SFX_FLAMESHOT_PICKUP};

TEST(SoundMix, FightSoundsCarryOverEveryBlip) {
    double quietestFight = 0, loudestBlip = -100;
    SoundId quietest = fightSounds[0], loudest = blips[0];
    for (SoundId id : fightSounds)
        if (const double db = loudnessOf(id); db < quietestFight) {
            quietestFight = db;
            quietest = id;
        }
    for (SoundId id : blips)
        if (const double db = loudnessOf(id); db > loudestBlip) {
            loudestBlip = db;
            loudest = id;
        }
    // 6 dB is heard as clearly louder; peak-matched, the shots sat 15 dB under the coin.
    EXPECT_GE(quietestFight - loudestBlip, 6.0)
        << soundPaths[quietest] << " at " << quietestFight << " dB, " << soundPaths[loudest] << " at " << loudestBlip;
}

// The order a fight is heard in: the big explosion over the other blasts, the blasts over the heavy
// weapons' shots (flame and rocket), those over the guns' shot (the pistol's and the machine gun's),
// the guns over the cues and the cues over the blips. Balanced to one level, the pistol sat over the
// boss's death blast and 6.5 dB over the menu click.
TEST(SoundMix, EffectsFollowTheFightsOrderOfLoudness) {
    struct Gap {
        SoundId louder, quieter;
        double dB;
    };
    const Gap gaps[] = {
        {SFX_BIG_EXPLOSION, SFX_GRENADE_EXPLOSION, 1.5}, {SFX_GRENADE_EXPLOSION, SFX_FLAME_SHOT, 1.5},
        {SFX_FLAME_SHOT, SFX_GUN_SHOT, 1.0},             {SFX_BIG_EXPLOSION, SFX_GUN_SHOT, 5.0},
        {SFX_GUN_SHOT, SFX_SOLDIER_DEATH1, 3.0},         {SFX_GUN_SHOT, SFX_ON_HIT, 3.0},
        {SFX_GUN_SHOT, SFX_KNIFE_SLASH, 3.0},            {SFX_SOLDIER_DEATH2, SFX_POW, 4.0},
        {SFX_AMMO_BOX_BREAK, SFX_COIN, 4.0},             {SFX_GUN_SHOT, SFX_MENU_CLICK, 8.0},
    };
    for (const Gap& g : gaps)
        EXPECT_GE(loudnessOf(g.louder) - loudnessOf(g.quieter), g.dB)
            << soundPaths[g.louder] << " over " << soundPaths[g.quieter];
}

struct Theme {
    MusicId id;
    Song (*compose)();
    bool startedMidScene;  // by playMusic in a level's update, at the unconverted volume
};

const Theme themes[] = {
    {MUS_STAGE1, stage1Song, false},     {MUS_STAGE2, stage2Song, false},     {MUS_THUNDER_RIG, thunderRigSong, true},
    {MUS_SURVIVAL, survivalSong, false}, {MUS_MAIN_MENU, mainMenuSong, false},
};

// The A-weighted level of a stretch of a track, from `bar` on for `bars` bars (0: to the end).
double barsLoudness(const Audio& track, const Song& song, int bar, int bars) {
    const size_t barFrames = size_t(samplesOf(stepsPerBar * stepSeconds(song)));
    const size_t from = std::min(track.frames(), size_t(bar) * barFrames);
    const size_t to = bars ? std::min(track.frames(), from + size_t(bars) * barFrames) : track.frames();
    const Audio part{{track.left.begin() + long(from), track.left.begin() + long(to)},
                     {track.right.begin() + long(from), track.right.begin() + long(to)}};
    return loudness(part, double(to - from) / Audio::sampleRate);
}

// A theme loops from its start, so its start comes round every minute and a half: a quiet intro there
// is a lull in every loop (Level 1 opened 10 dB under its body for eight bars).
TEST(SoundMix, LoopingThemesOpenAsLoudAsTheirBody) {
    for (const Theme& theme : themes) {
        const Song song = theme.compose();
        const Audio track = readSamples(musicPaths[theme.id]);
        ASSERT_GT(track.frames(), 0u) << musicPaths[theme.id];
        EXPECT_NEAR(barsLoudness(track, song, 0, 4), barsLoudness(track, song, 0, 0), 3.0) << musicPaths[theme.id];
    }
}

// The music under the guns, as the player hears both at the default volumes through the game's own
// volume calls: a level's theme at what the scene's entry applies, the boss's at what playMusic sets
// in the middle of the level.
TEST(SoundMix, MusicSitsUnderTheGunsAsHeard) {
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    auto device = std::make_unique<Sound>();
    musicVolume = defaultSettings.musicVolume;
    effectsVolume = defaultSettings.effectsVolume;
    const double gun = loudnessOf(SFX_GUN_SHOT);
    for (const Theme& theme : themes) {
        device->applyVolumes();
        if (theme.startedMidScene) device->playMusic(nullptr, true);
        const double trim = 20 * std::log10(double(Mix_VolumeMusic(-1)) / Mix_Volume(0, -1));
        const double heard = barsLoudness(readSamples(musicPaths[theme.id]), theme.compose(), 0, 0) + trim;
        EXPECT_GE(gun - heard, 4.0) << musicPaths[theme.id] << " heard at " << heard << " dB";
        EXPECT_LE(gun - heard, 6.0) << musicPaths[theme.id] << " heard at " << heard << " dB";
    }
    device.reset();
    Mix_CloseAudio();
    SDL_Quit();
}

// The file's samples as the mixer holds them: 16-bit, left and right interleaved.
std::vector<Sint16> pcmOf(const char* path) {
    SDL_AudioSpec spec;
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(assetPath(path).c_str(), &spec, &bytes, &length)) {
        ADD_FAILURE() << path << ": " << SDL_GetError();
        return {};
    }
    std::vector<Sint16> pcm(length / 2);
    std::memcpy(pcm.data(), bytes, pcm.size() * 2);
    SDL_FreeWAV(bytes);
    return pcm;
}

// One effect in an overlap: `times` plays, `every` seconds apart, from `at` on.
struct Play {
    SoundId id;
    double at = 0;
    int times = 1;
    double every = 0;
};

struct Overlap {
    const char* what;
    MusicId music;
    bool musicMidScene;
    std::vector<Play> plays;
};

// The mixer's own sum: the music first at its volume, then each channel in turn scaled by its volume,
// `sample * volume / 128` in integers, the total clamped to 16 bits after every addition.
void addScaled(std::vector<int>& mix, const std::vector<Sint16>& part, size_t at, int volume) {
    for (size_t i = 0; i < part.size() && at + i < mix.size(); ++i)
        mix[at + i] = std::clamp(mix[at + i] + part[i] * volume / MIX_MAX_VOLUME, -32768, 32767);
}

// The loudest moments of every mode, as the whole scripted runs play them, summed as the mixer sums them at
// the default volumes. Every source is centred, where panning leaves it at its full level on both sides: a
// pan only ever takes level off the far side. Plays that start together within one of the mixer's buffers
// start on the same sample, so two shots of the pistol in one buffer, a house's blast and its helicopter's,
// or three bombs, add up exactly; the music is laid with its own peak on the effects' loudest sample. With
// every effect's peak let up to -1 dB, the blasts, the hits and the pistol went past full scale thousands
// of times in a run of Level 1.
TEST(SoundMix, AFightsLoudestOverlapsStayUnderFullScale) {
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    auto device = std::make_unique<Sound>();
    musicVolume = defaultSettings.musicVolume;
    effectsVolume = defaultSettings.effectsVolume;
    constexpr double hmg = 1.0 / 12;
    const Overlap overlaps[] = {
        {"a rocket into a crowd, grenades going off", MUS_STAGE1, false,
         {{SFX_FLAME_SHOT}, {SFX_BIG_EXPLOSION, 0.25}, {SFX_GRENADE_EXPLOSION, 0.25}, {SFX_GRENADE_EXPLOSION, 0.3},
          {SFX_SOLDIER_DEATH1, 0.3}, {SFX_SOLDIER_DEATH2, 0.3}}},
        {"the machine gun on the boss", MUS_THUNDER_RIG, true,
         {{SFX_GUN_SHOT, 0, 6, hmg}, {SFX_ON_HIT, 0.02, 6, hmg}, {SFX_LASER8}, {SFX_CONTRAPTION2, 0.1},
          {SFX_GRENADE_EXPLOSION, 0.1}, {SFX_BIG_EXPLOSION, 0.2}}},
        {"the pistol on the tank as its cannon fires", MUS_STAGE1, false,
         {{SFX_TANK_ROLL}, {SFX_FLAME1}, {SFX_GUN_SHOT, 0, 2}, {SFX_ON_HIT, 0.03, 2}, {SFX_GRENADE_EXPLOSION},
          {SFX_BIG_EXPLOSION, 0.1}}},
        {"a house falling with the helicopter on it", MUS_STAGE1, false,
         {{SFX_GRENADE_EXPLOSION}, {SFX_BIG_EXPLOSION, 0.07, 2}, {SFX_GUN_SHOT, 0, 6, hmg}, {SFX_BOMB_FALLING}}},
        {"three of the helicopter's bombs at once", MUS_STAGE1, false,
         {{SFX_HELICOPTER}, {SFX_BOMB_FALLING}, {SFX_GRENADE_EXPLOSION, 0, 3}, {SFX_GUN_SHOT, 0, 2},
          {SFX_ON_HIT, 0.03, 2}, {SFX_SOLDIER_DEATH1, 0.05}}},
        {"survival's crowd under the machine gun", MUS_SURVIVAL, false,
         {{SFX_ENEMY_SHOTS1}, {SFX_ENEMY_SHOTS1, 0.05}, {SFX_BIG_EXPLOSION}, {SFX_GRENADE_EXPLOSION, 0.05},
          {SFX_GUN_SHOT, 0, 6, hmg}, {SFX_ON_HIT, 0.02, 6, hmg}, {SFX_KNIFE_SLASH}}},
    };
    for (const Overlap& overlap : overlaps) {
        device->applyVolumes();
        if (overlap.musicMidScene) device->playMusic(nullptr, true);
        const int musicLevel = Mix_VolumeMusic(-1), effectLevel = Mix_Volume(0, -1);
        int channels = 0;
        const auto addEffects = [&](std::vector<int>& mix) {
            channels = 0;
            for (const Play& play : overlap.plays) {
                const std::vector<Sint16> pcm = pcmOf(soundPaths[play.id]);
                for (int copy = 0; copy < play.times; ++copy, ++channels)
                    addScaled(mix, pcm, 2 * size_t(samplesOf(play.at + copy * play.every)), effectLevel);
            }
        };
        const auto largest = [](const std::vector<int>& mix) {
            return std::max_element(mix.begin(), mix.end(), [](int a, int b) { return std::abs(a) < std::abs(b); });
        };
        std::vector<int> effects(2 * size_t(samplesOf(2.0)));
        addEffects(effects);
        ASSERT_LE(channels, 20) << overlap.what << ": more plays than the mixer has channels";
        const auto loudest = largest(effects);
        const std::vector<Sint16> music = pcmOf(musicPaths[overlap.music]);
        ASSERT_FALSE(music.empty());
        // The music's largest sample of the effects' sign on the same side, laid on the effects' loudest.
        size_t musicPeak = size_t(loudest - effects.begin()) % 2;
        for (size_t i = musicPeak; i < music.size(); i += 2)
            if (music[i] * *loudest > music[musicPeak] * *loudest) musicPeak = i;
        const long shift = long(musicPeak) - long(loudest - effects.begin());
        std::vector<int> mix(effects.size());
        for (size_t i = 0; i < mix.size(); ++i)
            if (const long from = long(i) + shift; from >= 0 && from < long(music.size()))
                mix[i] = music[size_t(from)] * musicLevel / MIX_MAX_VOLUME;
        addEffects(mix);
        const long fullScale = std::count_if(mix.begin(), mix.end(), [](int s) { return s >= 32767 || s <= -32768; });
        EXPECT_EQ(fullScale, 0) << overlap.what << ": effects alone at " << *loudest << ", with the music at "
                                << *largest(mix);
    }
    device.reset();
    Mix_CloseAudio();
    SDL_Quit();
}

TEST(SoundMix, ThePlayersDeathStandsOutOverASoldiers) {
    const double player = loudnessOf(SFX_TAVEN_DEATH);
    for (SoundId soldier : {SFX_SOLDIER_DEATH1, SFX_SOLDIER_DEATH2})
        EXPECT_GE(player - loudnessOf(soldier), 3.0) << soundPaths[soldier];
}

// An offset is silent in itself, but a looped engine paused and resumed, or any effect cut off, steps
// by it: a thump. Random noise over a short burst averages off zero by far less than this.
TEST(SoundMix, NoSoundSitsOffZero) {
    constexpr double offset = 0.001;  // about 33 steps of 16 bits
    for (const char* path : soundPaths) {
        const Audio a = readSamples(path);
        for (const std::vector<float>* channel : {&a.left, &a.right}) {
            double sum = 0;
            for (float s : *channel) sum += s;
            EXPECT_LT(std::abs(sum / double(std::max<size_t>(channel->size(), 1))), offset) << path;
        }
    }
}

// The sound as a picture: 23 ms frames by 20 bands from 100 Hz to 11 kHz, each equally wide in octaves,
// in dB under the sound's loudest cell and floored at -60 dB.
using Sonogram = std::vector<std::vector<double>>;

void fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2 * std::numbers::pi / double(len));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w = 1;
            for (size_t k = 0; k < len / 2; ++k, w *= step) {
                const std::complex<double> odd = w * a[i + k + len / 2];
                a[i + k + len / 2] = a[i + k] - odd;
                a[i + k] += odd;
            }
        }
    }
}

Sonogram sonogram(SoundId id) {
    constexpr size_t frame = 1024, hop = 512, bands = 20;
    const std::vector<float> s = readSamples(soundPaths[id]).left;
    Sonogram picture;
    double loudest = -300;
    for (size_t at = 0; at < s.size(); at += hop) {
        std::vector<std::complex<double>> bins(frame);
        for (size_t i = 0; i < frame && at + i < s.size(); ++i)
            bins[i] = s[at + i] * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / frame));
        fft(bins);
        std::vector<double> row;
        for (size_t b = 0; b < bands; ++b) {
            auto bin = [&](size_t edge) { return size_t(100 * std::pow(110.0, double(edge) / bands) * frame / 44100); };
            const size_t from = bin(b), to = std::max(from + 1, bin(b + 1));
            double power = 0;
            for (size_t k = from; k < to; ++k) power += std::norm(bins[k]);
            row.push_back(10 * std::log10(power / double(to - from) + 1e-12));
            loudest = std::max(loudest, row.back());
        }
        picture.push_back(row);
    }
    for (std::vector<double>& row : picture)
        for (double& db : row) db = std::max(db - loudest, -60.0);
    return picture;
}

// Mean distance in dB between two sonograms over the frames both sound: timbre and envelope at once.
double difference(const Sonogram& a, const Sonogram& b) {
    const size_t frames = std::min(a.size(), b.size());
    double sum = 0;
    for (size_t f = 0; f < frames; ++f)
        for (size_t band = 0; band < a[f].size(); ++band) sum += std::abs(a[f][band] - b[f][band]);
    return sum / double(frames * a[0].size());
}

// Sounds for different events must be told apart. The three pickups that once shared one arpeggio
// scored 6 to 9 here, a soldier's death and the player's, 11.
TEST(SoundMix, SoundsOfDifferentEventsDifferInSpectrumAndShape) {
    constexpr double apart = 12;
    const std::pair<SoundId, SoundId> pairs[] = {
        {SFX_HMG_PICKUP, SFX_ROCKET_LAUNCHER_PICKUP}, {SFX_HMG_PICKUP, SFX_FLAMESHOT_PICKUP},
        {SFX_ROCKET_LAUNCHER_PICKUP, SFX_FLAMESHOT_PICKUP}, {SFX_SOLDIER_DEATH1, SFX_TAVEN_DEATH},
        {SFX_SOLDIER_DEATH2, SFX_TAVEN_DEATH},
    };
    for (const auto& [a, b] : pairs)
        EXPECT_GE(difference(sonogram(a), sonogram(b)), apart) << soundPaths[a] << " and " << soundPaths[b];
}

Audio tone(double hz, double seconds) {
    Audio a;
    for (long i = 0; i < samplesOf(seconds); ++i)
        a.left.push_back(float(std::sin(2 * std::numbers::pi * hz * double(i) / Audio::sampleRate)));
    a.right = a.left;
    return a;
}

// The measure itself, against the A-curve's published values; a full-scale sine is -3 dB.
TEST(Loudness, WeighsTonesByTheACurveAndAShortSoundOverTheWholeWindow) {
    struct Case {
        double hz, seconds, db, tolerance;
    };
    const Case cases[] = {
        {1000, 1, -3.01, 0.05}, {100, 1, -3.01 - 19.1, 0.3}, {50, 1, -3.01 - 30.2, 0.5},
        {4000, 1, -3.01 + 1.0, 0.5}, {10000, 1, -3.01 - 2.5, 1.0},  // near the top the transform bends the curve
        {1000, 0.05, -6.02, 0.1},  // half the window
    };
    for (const Case& c : cases)
        EXPECT_NEAR(loudness(tone(c.hz, c.seconds)), c.db, c.tolerance) << c.hz << " Hz for " << c.seconds << " s";
}

TEST(Loudness, AnEffectReachesTheLoudnessItAsksForOrIsRefused) {
    const Layer burst{.voice = {.wave = Wave::Noise, .frequency = 22050, .sustain = 0.05, .decay = 0.1}};
    for (double db : {-30.0, -15.0}) {
        const std::vector<float> s = renderEffect({.layers = {burst}, .loudness = db}, 3);
        EXPECT_NEAR(loudness(Audio{s, s}), db, 0.05);
    }
    EXPECT_THROW(renderEffect({.layers = {burst}, .loudness = -2}, 3), std::runtime_error);
}

// Held to a crest, a burst still reaches its loudness, its samples go no higher than the crest over it (left
// alone, they stand 9 dB over it) and its shape stays: the limiter only takes the top off. A crest the burst
// could only reach squashed is refused.
TEST(Loudness, ALimitedEffectKeepsItsLoudnessUnderItsCrest) {
    const Layer burst{.voice = {.wave = Wave::Noise, .frequency = 22050, .sustain = 0.05, .decay = 0.1}};
    const auto peakOf = [](const std::vector<float>& s) {
        float peak = 0;
        for (float v : s) peak = std::max(peak, std::abs(v));
        return 20 * std::log10(peak);
    };
    const auto dot = [](const std::vector<float>& a, const std::vector<float>& b) {
        double sum = 0;
        for (size_t i = 0; i < a.size(); ++i) sum += double(a[i]) * b[i];
        return sum;
    };
    const std::vector<float> free = renderEffect({.layers = {burst}, .loudness = -20}, 3);
    for (double crest : {8.5, 8.0}) {
        const std::vector<float> held = renderEffect({.layers = {burst}, .loudness = -20, .crest = crest}, 3);
        ASSERT_EQ(held.size(), free.size());
        EXPECT_NEAR(loudness(Audio{held, held}), -20, 0.05) << crest;
        EXPECT_LE(peakOf(held), -20 + crest + 0.01) << crest;
        EXPECT_GT(dot(held, free) / std::sqrt(dot(held, held) * dot(free, free)), 0.99) << crest;
    }
    EXPECT_THROW(renderEffect({.layers = {burst}, .loudness = -20, .crest = 6.0}, 3), std::runtime_error);
}

}
