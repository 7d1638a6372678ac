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
#include "player/Buildings.h"
#include "render/AnimationManager.h"
#include "world/GameWorld.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace {

class Level2RunTest : public GameTest {
protected:
    void TearDown() override { resetGameState(TITLE_SCREEN); }
};

template <class T>
const T* first(int category) {
    for (const auto& [id, object] : gameWorld->objects[category])
        if (const auto* found = dynamic_cast<const T*>(object)) return found;
    return nullptr;
}

size_t blockadesStanding() {
    size_t n = 0;
    for (const auto& [id, object] : gameWorld->objects[ENEMY]) n += dynamic_cast<const Blockade*>(object) != nullptr;
    return n;
}

// A player who runs right and fires all the time, jumps every second over the cars, throws a grenade every
// three seconds for the soldiers on the balconies and the road blocks, and aims up while a helicopter is near.
// Keys only: where he gets to is up to the level.
void playOneFrame(HeldKeys& keys, int frame) {
    const Vec2 feet = gameWorld->player->transform.position;
    keys.hold(settings.shootKey, frame % 2 == 0);
    keys.hold(SDL_SCANCODE_UP, helicopterNear(feet.x));
    keys.hold(settings.secondaryKey, frame % 180 == 90);
    keys.hold(settings.jumpKey, frame % 60 < 20);
    keys.hold(SDL_SCANCODE_RIGHT, true);
}

// Played by keys alone from the town through the beach fight, the harbour side, both road blocks and the
// ambush between them to the outhouse, whose fall wins the level; the run timer keeps running through its
// four-second fade, the victory screen takes three confirms, and that time and the medal are on disk. The
// collider overlay's invulnerability keeps the scripted player alive: the run is about the way through, which
// an enemy, a box or an event left in the way would block. On the way nothing is printed and nothing is
// left behind.
TEST_F(Level2RunTest, AScriptedRunReachesTheOuthouseAndStoresTheTimeAndTheMedal) {
    const TempWorkDir folder;
    const DefaultTables tables;
    std::srand(13);
    seedRandomUnit(13);
    showColliders = true;
    const size_t controllersBefore = animationManager.controllers.size();
    StdoutCapture output;
    // Entered as the menus enter it, so the victory screen knows the level's table.
    resetGameState(TITLE_SCREEN);
    pendingScene = LEVEL2;
    stepFrame();
    HeldKeys keys;
    std::set<uint32_t> killed;
    size_t mostObjects = 0, mostLeftFlying = 0, mostOrphans = 0;
    float furthest = 0, outhouseHitAt = -1, lastTime = 0;
    bool beachFought = false, lockedAtTheEnd = false;
    size_t blockadesLeft = 2;
    // What the run went through, looked at after every frame of the level.
    const auto observe = [&] {
        lastTime = runTime;
        collectTheDead(killed);
        furthest = std::max(furthest, gameWorld->player->transform.position.x);
        mostObjects = std::max(mostObjects, liveObjectCount());
        beachFought = beachFought || (cameraLocked && helicopterNear(1550));
        const Outhouse* outhouse = first<Outhouse>(ENEMY);
        if (outhouse != nullptr && outhouse->triggered && outhouseHitAt < 0) {
            outhouseHitAt = runTime;
            blockadesLeft = blockadesStanding();
        }
        lockedAtTheEnd = cameraLocked && furthest > 4030;
    };
    int frame = 0;
    for (; frame < 6 * 60 * 60; ++frame) {
        playOneFrame(keys, frame);
        stepFrame();
        if (currentScene != LEVEL2) break;
        observe();
        // Every ten seconds the shooting stops for two: what is flying about must die down.
        if (frame % 600 == 599 && outhouseHitAt < 0) {
            keys.releaseAll();
            for (int still = 0; still < 120 && currentScene == LEVEL2; ++still) {
                stepFrame();
                observe();
            }
            mostLeftFlying = std::max(mostLeftFlying, shortLivedCount());
            mostOrphans = std::max(mostOrphans, orphanPictures());
        }
    }
    keys.releaseAll();
    showColliders = false;
    // Taken before any check, whose messages would go to the same output.
    EXPECT_EQ(output.take(), "");
    EXPECT_LT(mostLeftFlying, 25u);
    EXPECT_EQ(mostOrphans, 0u);
    ASSERT_EQ(currentScene, VICTORY_SCREEN) << "stopped at x " << furthest << " after " << frame << " frames";
    EXPECT_TRUE(beachFought);
    EXPECT_TRUE(lockedAtTheEnd);
    ASSERT_GT(outhouseHitAt, 0);
    EXPECT_EQ(blockadesLeft, 0u);
    // The clock ran on through the outhouse's fade, to the frame before the victory screen.
    EXPECT_NEAR(lastTime - outhouseHitAt, 4, 0.05f);
    EXPECT_GT(killed.size(), 30u);
    EXPECT_LT(mostObjects, 300u);
    EXPECT_EQ(liveObjectCount(), 0u);
    EXPECT_EQ(animationManager.controllers.size(), controllersBefore);
    confirmName();
    EXPECT_EQ(currentScene, LEADERBOARD);
    constexpr int table = 2;
    const auto stored = storedRun(folder.path(), table);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->firstRow, expectedRow(lastTime));
    EXPECT_EQ(stored->medals, onlyMedal(table));
}

}  // namespace
