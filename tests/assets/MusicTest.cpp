// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/engine/EffectSynth.h"
#include "audio/engine/Mixing.h"
#include "audio/engine/Sequencer.h"
#include "audio/music/Songs.h"
#include "core/Assets.h"
#include "core/GameFolders.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The two channels of a generated track as the mixer reads them.
struct Channels {
    std::vector<int16_t> left, right;
};

Channels readTrack(const char* path) {
    SDL_AudioSpec spec;
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    Channels out;
    if (!SDL_LoadWAV(assetPath(path).c_str(), &spec, &bytes, &length)) return out;
    if (spec.format == AUDIO_S16LSB && spec.channels == 2) {
        std::vector<int16_t> frames(length / sizeof(int16_t));
        std::memcpy(frames.data(), bytes, frames.size() * sizeof(int16_t));
        for (size_t i = 0; i + 1 < frames.size(); i += 2) {
            out.left.push_back(frames[i]);
            out.right.push_back(frames[i + 1]);
        }
    }
    SDL_FreeWAV(bytes);
    return out;
}

double mean(const std::vector<int16_t>& samples) {
    double sum = 0;
    for (int16_t s : samples) sum += s;
    return sum / static_cast<double>(samples.size());
}

struct Theme {
    MusicId id;
    Song (*compose)();
};

const Theme themes[] = {
    {MUS_STAGE1, stage1Song},     {MUS_STAGE2, stage2Song},      {MUS_THUNDER_RIG, thunderRigSong},
    {MUS_SURVIVAL, survivalSong}, {MUS_MAIN_MENU, mainMenuSong},
};

// An offset in a track is no note at all: it eats headroom and thumps when the music starts or stops.
// Left in, the mix put the tracks ten to two hundred sample units off centre.
TEST(Music, EveryTrackIsCentred) {
    for (const char* path : musicPaths) {
        const Channels track = readTrack(path);
        ASSERT_FALSE(track.left.empty()) << path << ": " << SDL_GetError();
        EXPECT_LT(std::abs(mean(track.left)), 1.0) << path;
        EXPECT_LT(std::abs(mean(track.right)), 1.0) << path;
    }
}

// A long theme made of one phrase pasted again and again would still pass its length: shifted by any
// whole number of bars up to half its length, a theme built of sections must look unlike itself.
TEST(Music, ThemesComeRoundOnlyAsAWhole) {
    for (const Theme& theme : themes) {
        const Channels track = readTrack(musicPaths[theme.id]);
        ASSERT_FALSE(track.left.empty()) << musicPaths[theme.id];
        const std::vector<int16_t>& s = track.left;
        const double bar = stepsPerBar * stepSeconds(theme.compose());
        constexpr size_t every = 4;  // every fourth sample is plenty to compare whole bars
        double energy = 0;
        for (size_t i = 0; i < s.size(); i += every) energy += double(s[i]) * s[i];
        double closest = 1e9;
        int closestBars = 0;
        for (int bars = 1; samplesOf(bars * bar) <= long(s.size() / 2); ++bars) {
            const size_t shift = size_t(samplesOf(bars * bar));
            double difference = 0;
            for (size_t i = 0; i < s.size(); i += every) {
                const double d = double(s[i]) - s[(i + shift) % s.size()];
                difference += d * d;
            }
            if (difference / energy < closest) closest = difference / energy, closestBars = bars;
        }
        EXPECT_GT(closest, 0.8) << musicPaths[theme.id] << " nearly repeats after " << closestBars << " bars";
    }
}

// Every looping theme has a band of its own: no instrument and no drum sound appears in two of them.
TEST(Music, EachThemeHasItsOwnInstrumentsAndDrums) {
    struct Band {
        std::vector<Instrument> instruments;
        std::vector<std::pair<char, std::vector<float>>> drums;
    };
    std::vector<Band> bands;
    for (const Theme& theme : themes) {
        const Song song = theme.compose();
        Band& band = bands.emplace_back();
        for (const Track& track : song.tracks)
            if (!track.drums) band.instruments.push_back(track.instrument);
        for (const auto& [hit, drum] : song.kit) band.drums.emplace_back(hit, renderEffect(drum.sound, 1));
    }
    for (size_t a = 0; a < bands.size(); ++a)
        for (size_t b = a + 1; b < bands.size(); ++b) {
            const std::string pair = std::string(musicPaths[themes[a].id]) + " and " + musicPaths[themes[b].id];
            for (const Instrument& x : bands[a].instruments)
                for (const Instrument& y : bands[b].instruments) EXPECT_FALSE(x == y) << pair << " share an instrument";
            for (const auto& [hitA, soundA] : bands[a].drums)
                for (const auto& [hitB, soundB] : bands[b].drums)
                    EXPECT_FALSE(soundA == soundB) << pair << " share a drum: '" << hitA << "' and '" << hitB << "'";
        }
}

}
