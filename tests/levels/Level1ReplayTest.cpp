// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/GameHarness.h"
#include "support/ScriptedRun.h"
#include "support/StdoutCapture.h"
#include "support/TempWorkDir.h"

#include "core/FrameTimer.h"
#include "core/Input.h"
#include "core/RecordedRun.h"
#include "core/SceneMachine.h"
#include "core/Settings.h"
#include "levels/LevelRun.h"
#include "world/GameWorld.h"

#include <SDL.h>

#include <cstring>
#include <variant>
#include <vector>

namespace {

class Level1ReplayTest : public GameTest {
protected:
    void TearDown() override { resetGameState(TITLE_SCREEN); }
};

// FNV-1a over what the world holds: the scene, the run's numbers and every live object's place, by kind.
class Digest {
public:
    template <typename T>
    void add(const T& value) {
        unsigned char raw[sizeof value];
        std::memcpy(raw, &value, sizeof value);
        for (unsigned char byte : raw) hash = (hash ^ byte) * 1099511628211ull;
    }
    uint64_t hash = 14695981039346656037ull;
};

uint64_t worldDigest() {
    Digest digest;
    digest.add(currentScene);
    digest.add(score);
    digest.add(lives);
    digest.add(grenades);
    digest.add(paused);
    digest.add(runTime);
    if (gameWorld->player != nullptr) digest.add(gameWorld->player->transform.position);
    for (size_t kind = 0; kind < gameWorld->objects.size(); ++kind) {
        digest.add(kind);
        for (const auto& [id, object] : gameWorld->objects[kind]) digest.add(object->transform.position);
    }
    return digest.hash;
}

// The recording's clock runs a second a frame, so the three seconds of safety after a death are over three
// frames later; the replay's stands still, so a replay that read it instead of the recording's would keep
// the player safe for ever after his first death, and its world would part from the recording's.
uint64_t secondPerFrame() {
    static uint64_t now = 0;
    return now += 1000;
}
uint64_t standingStill() { return 0; }
void noDelay(uint32_t) {}

// Through the title, the main menu, the level select and the difficulty select by Return alone; then the
// player runs right shooting, jumps over the rocks and throws a grenade now and then, and once the window
// loses the focus (the pause menu opens) and Escape closes the pause again. No overlay: he dies.
void playOneFrame(HeldKeys& keys, int frame) {
    if (frame < 40) {
        keys.hold(SDL_SCANCODE_RETURN, frame % 10 < 3);
        return;
    }
    // Paused, anything pressed would work the pause menu: only Escape, to close it.
    const bool playing = frame < 400 || frame >= 470;
    if (frame == 400) GameTest::pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    keys.hold(SDL_SCANCODE_ESCAPE, frame >= 460 && frame < 464);
    keys.hold(settings.shootKey, playing && frame % 2 == 0);
    keys.hold(settings.secondaryKey, playing && frame % 180 == 90);
    keys.hold(settings.jumpKey, playing && frame % 60 < 20);
    keys.hold(SDL_SCANCODE_RIGHT, playing && frame % 300 < 240);
}

// Keys and window events a replay must not listen to.
void pressEverything(int frame) {
    GameTest::pushKey(SDL_SCANCODE_LEFT, frame % 7 < 3);
    GameTest::pushKey(SDL_SCANCODE_ESCAPE, frame % 50 == 0);
    GameTest::pushKey(settings.jumpKey, frame % 5 == 0);
    if (frame % 97 == 0) GameTest::pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
}

// A run recorded through the menus into Level 1 and to its end, replayed from its file alone: frame for frame
// the world is the same, though the replay's keys, focus, time step and clock are all different. When the
// frames run out the keyboard has the game again.
TEST_F(Level1ReplayTest, AReplayedRunGoesFrameForFrameAsTheRecordedOne) {
    const TempWorkDir folder;
    const auto file = folder.path() / "run.kvxr";
    resetRunGlobals(false);
    gameClock = {secondPerFrame, noDelay};
    ASSERT_EQ(startRecording(file), "");
    beginRecordedRun();
    HeldKeys keys;
    std::vector<uint64_t> recorded;
    int levelFrames = 0, pausedFrames = 0, leastLives = 99, afterTheRun = 0;
    bool pausedByTheFocus = false, resumedByEscape = false;
    for (int frame = 0; frame < 5 * 60 * 60 && afterTheRun < 120; ++frame) {
        // Once the run is over the keys are let go: held, they would start the next one.
        if (levelFrames > 0 && currentScene != LEVEL1)
            keys.releaseAll();
        else
            playOneFrame(keys, frame);
        stepFrame();
        recorded.push_back(worldDigest());
        if (currentScene == LEVEL1) {
            ++levelFrames;
            pausedFrames += paused;
            if (frame == 430) pausedByTheFocus = paused;
            if (frame == 500) resumedByEscape = !paused;
            leastLives = std::min(leastLives, lives);
        } else if (levelFrames > 0) {
            ++afterTheRun;
        }
    }
    keys.releaseAll();
    finishRecordedRun();
    // The run is worth replaying: it got into the level, paused, lost lives and left the level.
    ASSERT_GT(levelFrames, 0);
    EXPECT_TRUE(pausedByTheFocus);
    EXPECT_TRUE(resumedByEscape);
    EXPECT_EQ(pausedFrames, 60);
    EXPECT_LT(leastLives, 2);
    EXPECT_EQ(afterTheRun, 120) << "the run never ended";

    resetGameState(TITLE_SCREEN);
    auto read = readRecording(file);
    ASSERT_TRUE(std::holds_alternative<Recording>(read)) << std::get<std::string>(read);
    ASSERT_EQ(std::get<Recording>(read).frames.size(), recorded.size());
    resetRunGlobals(false);
    gameClock = {standingStill, noDelay};
    startReplay(std::move(std::get<Recording>(read)));
    beginRecordedRun();
    for (size_t frame = 0; frame < recorded.size(); ++frame) {
        pressEverything(static_cast<int>(frame));
        stepFrame(1.0f / 25);
        ASSERT_EQ(worldDigest(), recorded[frame]) << "the replay parted from the recording at frame " << frame;
    }
    GameTest::pushKey(SDL_SCANCODE_LEFT, false);
    GameTest::pushKey(settings.jumpKey, false);
    StdoutCapture output;
    stepFrame();
    EXPECT_EQ(output.take(), "korvaxe: the replay ended after " + std::to_string(recorded.size()) +
                                 " frames; the keyboard and pads have the game now\n");
    EXPECT_FALSE(replaying());
    pushKey(settings.shootKey, true);
    stepFrame();
    EXPECT_TRUE(keyShoot);
}

}  // namespace
