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
#include "render/Geometry.h"
#include "player/Player.h"
#include "render/AnimationManager.h"
#include "render/RenderScene.h"
#include "world/GameWorld.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>

namespace {

class Level1RunTest : public GameTest {
protected:
    void TearDown() override { resetGameState(TITLE_SCREEN); }
};

// The player's invulnerability after a death runs in real time, and a headless run is far faster than real
// time: it would protect him for the whole run. This keeps it to its three seconds of simulated time.
class SimulatedInvulnerability {
public:
    void update(int frame) {
        auto* player = static_cast<Player*>(gameWorld->player);
        if (player->lastHitTime != lastSeenHit) {
            lastSeenHit = player->lastHitTime;
            hitFrame = frame;
            ++deaths;
        }
        if (frame - hitFrame > player->invulnerableTime * 60) player->lastHitTime = lastSeenHit = -1000;
    }

    int deaths = 0;

private:
    float lastSeenHit = 0;
    int hitFrame = -1000;
};

// Played by keys alone from the quay through the helicopter, the houses, the ramp and its tanks to the
// machine on top, which falls; the victory screen takes three confirms, and the time and the medal are on
// disk. The collider overlay's invulnerability keeps the scripted player alive: the run is about the way
// through, which an enemy, a box or an event left in the way would block. On the way nothing is printed
// and nothing is left behind.
TEST_F(Level1RunTest, ScriptedRunsWinBothModesAndStoreTheTimeAndTheMedal) {
    struct Mode {
        const char* what;
        int scene;
        int table;
    };
    for (const Mode& mode : {Mode{"level 1", LEVEL1, 0}, Mode{"level 1 hard", LEVEL1_HARD, 1}}) {
        SCOPED_TRACE(mode.what);
        const TempWorkDir folder;
        const DefaultTables tables;
        std::srand(Level1Player::seed);
        seedRandomUnit(Level1Player::seed);
        showColliders = true;
        const size_t controllersBefore = animationManager.controllers.size();
        StdoutCapture output;
        // Entered as the menus enter it, so the victory screen knows the mode's table.
        resetGameState(TITLE_SCREEN);
        pendingScene = mode.scene;
        stepFrame();
        const float viewStartY = cameraTarget.position.y;
        Level1Player player;
        std::set<uint32_t> killed;
        size_t mostObjects = 0, mostLeftFlying = 0, mostOrphans = 0;
        float furthest = 0, clearedAt = 0, viewRise = 0;
        bool helicopterFought = false;
        int frame = 0;
        for (; frame < 6 * 60 * 60 && currentScene == mode.scene; ++frame) {
            player.holdKeys(frame);
            stepFrame();
            if (currentScene != mode.scene) break;
            collectTheDead(killed);
            furthest = std::max(furthest, gameWorld->player->transform.position.x);
            mostObjects = std::max(mostObjects, liveObjectCount());
            helicopterFought = helicopterFought || (cameraLocked && helicopterNear(1700));
            viewRise = cameraTarget.position.y - viewStartY;
            if (!timerRunning && clearedAt == 0) clearedAt = runTime;
            // When the shooting stops for a while, what is flying about must die down. The machine's fall fills
            // the view with explosions on purpose.
            if (player.restsAfter(frame)) {
                stepFrames(Level1Player::restFrames);
                mostLeftFlying = std::max(mostLeftFlying, shortLivedCount());
                mostOrphans = std::max(mostOrphans, orphanPictures());
            }
        }
        player.keys.releaseAll();
        showColliders = false;
        // Taken before any check, whose messages would go to the same output.
        EXPECT_EQ(output.take(), "");
        EXPECT_LT(mostLeftFlying, 25u);
        EXPECT_EQ(mostOrphans, 0u);
        ASSERT_EQ(currentScene, VICTORY_SCREEN) << "stopped at x " << furthest << " after " << frame << " frames";
        EXPECT_TRUE(helicopterFought);
        EXPECT_FLOAT_EQ(viewRise, 80 + 40);
        EXPECT_GT(killed.size(), 30u);
        EXPECT_LT(mostObjects, 300u);
        EXPECT_EQ(liveObjectCount(), 0u);
        EXPECT_EQ(animationManager.controllers.size(), controllersBefore);
        confirmName();
        EXPECT_EQ(currentScene, LEADERBOARD);
        const auto stored = storedRun(folder.path(), mode.table);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->firstRow, expectedRow(clearedAt));
        EXPECT_EQ(stored->medals, onlyMedal(mode.table));
        resetGameState(TITLE_SCREEN);
    }
}

// A player who only stands on the quay is knifed and blown up by the soldiers until the run ends.
TEST_F(Level1RunTest, StandingStillOnTheQuayTheSoldiersTakeEveryLifeAndEndTheRun) {
    std::srand(5);
    seedRandomUnit(5);
    resetGameState(LEVEL1);
    SimulatedInvulnerability invulnerability;
    for (int frame = 0; frame < 3 * 60 * 60 && currentScene == LEVEL1; ++frame) {
        stepFrame();
        if (currentScene == LEVEL1) invulnerability.update(frame);
    }
    EXPECT_EQ(currentScene, GAME_OVER);
    EXPECT_EQ(invulnerability.deaths, 3);
}

}  // namespace
