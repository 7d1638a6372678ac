// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ByteFiles.h"
#include "support/DefaultTables.h"
#include "support/GameHarness.h"
#include "support/ScriptedRun.h"
#include "support/StdoutCapture.h"
#include "support/TempWorkDir.h"

#include "core/Application.h"
#include "core/Random.h"
#include "core/SaveData.h"
#include "core/SceneMachine.h"
#include "core/Settings.h"
#include "levels/LevelRun.h"
#include "levels/Survival.h"
#include "player/Player.h"
#include "player/PowSitting.h"
#include "render/AnimationManager.h"
#include "render/RenderScene.h"
#include "world/GameWorld.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>

// Whole survival runs played headless by keys: a long one that the collider overlay's invulnerability keeps
// going, and a mortal one that ends and is submitted.
namespace {

constexpr int minute = 60 * 60;  // frames

class SurvivalRunTest : public GameTest {
protected:
    void TearDown() override {
        showColliders = false;
        resetGameState(TITLE_SCREEN);
    }
};

size_t heapInUse() { return mallinfo2().uordblks; }

size_t pictureCount() {
    size_t n = 0;
    for (const auto& layer : renderScene->layers) n += layer.size();
    return n;
}

// A freed prisoner runs off to the left for good and is never removed; a supply in two is a prisoner.
size_t prisonerCount() {
    size_t n = 0;
    for (const auto& [id, object] : gameWorld->objects[ENEMY]) n += dynamic_cast<const PowSitting*>(object) != nullptr;
    return n;
}

// A player who mashes keys: each frame every key may change, the shoot key often, the others now and then,
// so that he holds a direction or aims for a while. No Escape: the pause menu would take his presses.
class KeyMasher {
public:
    explicit KeyMasher(unsigned seed) : engine(seed) {}

    void play(HeldKeys& keys) {
        struct Key {
            int scancode;
            double changeChance;
        };
        const Key mashed[] = {{settings.shootKey, 0.3},   {settings.jumpKey, 0.04},   {settings.secondaryKey, 0.01},
                              {SDL_SCANCODE_LEFT, 0.02}, {SDL_SCANCODE_RIGHT, 0.02}, {SDL_SCANCODE_UP, 0.02},
                              {SDL_SCANCODE_DOWN, 0.01}};
        for (const Key& key : mashed) {
            if (chance(engine) >= key.changeChance) continue;
            bool& down = held[key.scancode];
            down = !down;
            keys.hold(key.scancode, down);
        }
    }

private:
    std::mt19937 engine;
    std::uniform_real_distribution<double> chance{0, 1};
    std::map<int, bool> held;
};

// Enters the mode the way the menus do, so that the end-of-run screens know it, with the game's draws seeded.
void enterSurvival(unsigned seed) {
    std::srand(seed);
    seedRandomUnit(seed);
    resetGameState(TITLE_SCREEN);
    pendingScene = SURVIVAL;
    GameTest::stepFrame();
}

// Thirty minutes of the arena's waves and extra attacks. Nothing is printed; apart from the prisoners and the
// items lying about, what the world holds levels off; every picture belongs to a live object; and once the
// scene is left the heap is back where a short run leaves it, although some twenty thousand objects came and
// went. The peaks are recorded as test properties.
TEST_F(SurvivalRunTest, ThirtyMinutesOfMashingStayBoundedQuietAndGiveBackTheirMemory) {
    showColliders = true;
    const size_t controllersBefore = animationManager.controllers.size();
    // A short run first: what the game keeps from any run (container capacity and the like) is then in place.
    enterSurvival(21);
    stepFrames(minute);
    resetGameState(TITLE_SCREEN);
    const size_t heapBefore = heapInUse();
    const uint32_t idsBefore = nextGameObjectId;
    StdoutCapture output;
    enterSurvival(21);
    HeldKeys keys;
    KeyMasher masher(21);
    size_t mostFighting = 0, mostObjects = 0, mostControllers = 0, mostPictures = 0, mostOrphans = 0;
    size_t mostPrisoners = 0;
    int frame = 0;
    for (; frame < 30 * minute && currentScene == SURVIVAL; ++frame) {
        masher.play(keys);
        stepFrame();
        const size_t objects = liveObjectCount();
        const size_t prisoners = prisonerCount();
        mostObjects = std::max(mostObjects, objects);
        mostFighting = std::max(mostFighting, objects - prisoners - gameWorld->objects[PICKUP].size());
        mostPrisoners = std::max(mostPrisoners, prisoners);
        mostControllers = std::max(mostControllers, animationManager.controllers.size());
        mostPictures = std::max(mostPictures, pictureCount());
        if (frame % minute == minute - 1) mostOrphans = std::max(mostOrphans, orphanPictures());
    }
    keys.releaseAll();
    const int waves = static_cast<Survival*>(sceneTable[SURVIVAL])->waveNumber;
    resetGameState(TITLE_SCREEN);
    showColliders = false;
    const size_t heapAfter = heapInUse();
    // Taken before any check, whose messages would go to the same output.
    EXPECT_EQ(output.take(), "");
    RecordProperty("peakObjects", std::to_string(mostObjects));
    RecordProperty("peakFightingObjects", std::to_string(mostFighting));
    RecordProperty("peakControllers", std::to_string(mostControllers));
    RecordProperty("peakPictures", std::to_string(mostPictures));
    RecordProperty("heapGrowthBytes", std::to_string(static_cast<long>(heapAfter) - static_cast<long>(heapBefore)));
    ASSERT_EQ(frame, 30 * minute) << "the run left the arena";
    EXPECT_EQ(waves, 90);
    EXPECT_LT(mostFighting, 150u);
    EXPECT_LE(mostPrisoners, static_cast<size_t>(waves));
    EXPECT_LT(mostControllers, 200u);
    EXPECT_LT(mostPictures, 250u);
    EXPECT_EQ(mostOrphans, 0u);
    EXPECT_EQ(liveObjectCount(), 0u);
    EXPECT_EQ(animationManager.controllers.size(), controllersBefore);
    EXPECT_GT(nextGameObjectId - idsBefore, 10000u);
    EXPECT_LT(heapAfter, heapBefore + 64 * 1024);
}

// A mortal player who stands and shoots falls to the waves; the retry screen submits his time, three confirms
// name it "AAA", and the survival table on disk holds it first.
TEST_F(SurvivalRunTest, AMortalRunEndsOnTheRetryScreenAndItsTimeIsStoredAsAAA) {
    const TempWorkDir folder;
    const DefaultTables tables;
    enterSurvival(4);
    ASSERT_EQ(currentScene, SURVIVAL);
    // The invulnerability after a death runs in real time since start-up; a fast headless run would spend far
    // more than its three seconds inside it.
    static_cast<Player*>(gameWorld->player)->lastHitTime = -1000;
    HeldKeys keys;
    float lastTime = 0;
    for (int frame = 0; frame < 10 * minute && currentScene == SURVIVAL; ++frame) {
        // He lets go once hit: a key still held when the retry screen comes up would confirm its first entry.
        keys.hold(settings.shootKey, lives > 0 && frame % 10 < 5);
        stepFrame();
        if (currentScene == SURVIVAL) lastTime = runTime;
    }
    ASSERT_EQ(currentScene, RETRY);
    EXPECT_GT(lastTime, 1.0f);
    stepFrame(1.0f);  // the screen's fade-in
    for (const int key : {static_cast<int>(SDL_SCANCODE_DOWN), settings.shootKey}) {
        pushKey(key, true);
        stepFrame();
        pushKey(key, false);
        stepFrame();
    }
    ASSERT_EQ(currentScene, VICTORY_SCREEN);
    confirmName();
    EXPECT_EQ(currentScene, LEADERBOARD);
    const auto stored = storedRun(folder.path(), survivalLeaderboard);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->firstRow, expectedRow(lastTime));
}

}  // namespace
