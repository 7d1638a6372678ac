// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/GameHarness.h"
#include "support/MixerTap.h"

#include "core/Settings.h"
#include "core/Sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <vector>

namespace {

// Checks the Sound class against the real mixer: volume conversion, music state, channel
// allocation, the handling of channel -1, and panning. The fixture supplies a silent chunk, so
// most tests look at what the mixer reports about its channels; the panning test measures the
// mixed output instead. A last test runs without any audio device, in a process of its own.
constexpr int channelCount = 20;

class SoundTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The mixer plays straight from this buffer without copying it, so `silence` must outlive
        // the chunk.
        chunk = Mix_QuickLoad_RAW(silence.data(), static_cast<Uint32>(silence.size()));
        ASSERT_NE(chunk, nullptr) << Mix_GetError();
    }
    void TearDown() override {
        // Looped sounds never end by themselves, so every channel is halted before the chunk they
        // play is freed.
        Mix_HaltChannel(-1);
        Mix_FreeChunk(chunk);
    }

    std::vector<Uint8> silence = std::vector<Uint8>(8192, 0);
    Mix_Chunk* chunk = nullptr;
};

TEST_F(SoundTest, VolumesMapToTheMixerScale) {
    struct Case {
        int setting;
        int mixer;
    };
    // The setting times 128 / 100, rounded down: 10 gives 12.8, so 12, and 99 gives 126.72, so
    // 126.
    const Case cases[] = {{0, 0}, {10, 12}, {33, 42}, {50, 64}, {99, 126}, {100, 128}};
    for (const Case& c : cases) {
        musicVolume = c.setting;
        effectsVolume = c.setting;
        sound->applyVolumes();
        EXPECT_EQ(Mix_VolumeMusic(-1), c.mixer) << "setting " << c.setting;
        EXPECT_EQ(Mix_Volume(0, -1), c.mixer) << "setting " << c.setting;
        // The last channel is read as well as the first, to show that the effects volume is not
        // set on channel 0 alone.
        EXPECT_EQ(Mix_Volume(channelCount - 1, -1), c.mixer) << "setting " << c.setting;
    }
}

TEST_F(SoundTest, MusicStartsUnconvertedAndStopOnlyMutes) {
    musicVolume = 50;
    sound->stopMusic();
    EXPECT_FALSE(sound->musicPlaying);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);

    sound->playMusic(nullptr, true);  // no track file: plays nothing, but the state still follows
    EXPECT_TRUE(sound->musicPlaying);
    EXPECT_EQ(Mix_VolumeMusic(-1), 50);

    // playMusic passed the setting of 50 to the mixer as it stood; applyVolumes is what scales it
    // to 64.
    sound->applyVolumes();
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);
}

TEST_F(SoundTest, EffectsTakeFreeChannelsUntilAllTwentyAreBusy) {
    EXPECT_EQ(Mix_AllocateChannels(-1), channelCount);
    std::vector<int> channels;
    // Looping keeps each channel busy, so none can come free while the rest are being filled.
    for (int i = 0; i < channelCount; ++i) channels.push_back(sound->playSoundLooped(chunk));
    for (int i = 0; i < channelCount; ++i) EXPECT_EQ(channels[i], i);
    EXPECT_EQ(sound->playSound(chunk), -1);
    EXPECT_EQ(sound->playSoundLooped(chunk), -1);

    sound->haltChannel(channels[7]);
    EXPECT_EQ(sound->playSound(chunk), 7);
}

TEST_F(SoundTest, NullChunksAndChannelMinusOneTouchNothingElse) {
    const int engine = sound->playSoundLooped(chunk);
    ASSERT_GE(engine, 0);
    const int rotor = sound->playSoundLooped(chunk);
    // One channel plays and the other is paused, so each call below has a witness: the mixer takes
    // -1 as every channel, and passing it on would pause the engine, resume the rotor or halt
    // both.
    sound->pauseChannel(rotor);

    EXPECT_EQ(sound->playSound(nullptr), -1);
    const int failed = sound->playSoundLooped(nullptr);
    EXPECT_EQ(failed, -1);
    // What a tank or helicopter that got no channel does with it.
    sound->pauseChannel(failed);
    EXPECT_EQ(Mix_Paused(engine), 0) << "pausing -1 must not pause every channel";
    sound->resumeChannel(failed);
    EXPECT_EQ(Mix_Paused(rotor), 1) << "resuming -1 must not resume every channel";
    sound->haltChannel(failed);
    EXPECT_EQ(Mix_Playing(engine), 1) << "halting -1 must not halt every channel";
    // A paused channel still counts as playing, so this shows that the rotor was not halted.
    EXPECT_EQ(Mix_Playing(rotor), 1);

    sound->resumeChannel(rotor);
    EXPECT_EQ(Mix_Paused(rotor), 0);
    sound->haltChannel(engine);
    EXPECT_EQ(Mix_Playing(engine), 0);
}

// What reaches the speakers, as fractions of the same sound unpanned: by an edge of the screen the far
// side keeps 30%, in the middle both sides play in full, and beyond an edge the pan holds there.
TEST_F(SoundTest, PanningReachesTheSpeakersAndEveryPlayStartsCentred) {
    MixerTap tap;
    effectsVolume = 100;
    sound->applyVolumes();
    const int channel = sound->playSoundLooped(tap.steady);
    ASSERT_GE(channel, 0);
    const MixerTap::Sides unpanned = tap.listen();
    // The checks below divide by these levels, so a silent baseline would make them meaningless.
    ASSERT_GT(unpanned.left, 1000) << "the mixer did not run";
    struct Case {
        float pan;
        double left, right;
    };
    // The far side loses 70% in proportion to the pan: at -0.5 the right keeps 1 - 0.7 * 0.5 =
    // 0.65. A pan of 3 counts as 1, and -7 as -1.
    const Case cases[] = {{-1, 1, 0.3}, {0, 1, 1}, {1, 0.3, 1}, {-0.5f, 1, 0.65}, {3, 0.3, 1}, {-7, 1, 0.3}};
    for (const Case& c : cases) {
        sound->panChannel(channel, c.pan);
        const MixerTap::Sides heard = tap.listen();
        EXPECT_NEAR(heard.left / unpanned.left, c.left, 0.01) << "pan " << c.pan;
        EXPECT_NEAR(heard.right / unpanned.right, c.right, 0.01) << "pan " << c.pan;
    }

    // The channel is freed while placed by the right edge; the next sound on it is the player's own.
    sound->haltChannel(channel);
    // It must be the same channel: a different one was never panned and would sound centred
    // anyway. The last row left this one with its right side at 30%, which the new play has to
    // undo.
    ASSERT_EQ(sound->playSound(tap.steady), channel);
    sound->panChannel(-1, -1);  // a failed play's channel moves nothing
    const MixerTap::Sides reused = tap.listen();
    EXPECT_NEAR(reused.left / unpanned.left, 1, 0.01);
    EXPECT_NEAR(reused.right / unpanned.right, 1, 0.01);
}

TEST(SilentSoundTest, WithoutAnAudioDeviceEveryCallDoesNothing) {
    // This style starts the test program afresh for the child instead of only forking it, which
    // matters when other threads, such as an audio thread, may be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child's changes to the environment and volumes end with it, and its exit status carries
    // the result: 0 only if all the conditions in the final call hold.
    EXPECT_EXIT(
        {
            setenv("SDL_AUDIODRIVER", "no-such-device", 1);
            Sound silent;
            musicVolume = 50;
            effectsVolume = 50;
            silent.applyVolumes();
            Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile("assets/sounds/gunShot.wav", "rb"), 1);
            const int shot = silent.playSound(chunk);
            silent.panChannel(0, 1);
            const int loop = silent.playSoundLooped(nullptr);
            silent.pauseChannel(loop);
            silent.resumeChannel(loop);
            silent.haltChannel(loop);
            silent.playMusic(Mix_LoadMUS("assets/music/stage1.wav"), true);
            silent.stopMusic();
            std::exit(chunk == nullptr && shot == -1 && loop == -1 && !silent.musicPlaying ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
