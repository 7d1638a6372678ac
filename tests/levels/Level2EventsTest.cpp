// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ByteFiles.h"
#include "support/DefaultTables.h"
#include "support/GameHarness.h"
#include "support/TempWorkDir.h"

#include "core/Application.h"
#include "core/Random.h"
#include "core/SaveData.h"
#include "core/SceneMachine.h"
#include "core/Settings.h"
#include "enemies/Vantor.h"
#include "player/Buildings.h"
#include "world/GameWorld.h"
#include "world/StaticBoxRules.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

// The street level's camera holds and its end, played in the loaded level with the real keys; the player is
// carried to where each scene starts. The collider overlay's invulnerability keeps him standing meanwhile.
namespace {

class Level2EventsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        std::srand(3);
        seedRandomUnit(3);
        showColliders = true;
        resetGameState(LEVEL2);
    }
    void TearDown() override {
        releaseKeys();
        showColliders = false;
        resetGameState(TITLE_SCREEN);
    }

    static constexpr float streetTop = 27;

    // Feet on the street at x, the view where following him would put it.
    static void carryPlayerTo(float x) {
        GameObject* player = gameWorld->player;
        player->moveBy(Vec2(x, streetTop) - player->transform.position);
        player->velocity = Vec2(0, 0);
        camera.position.x = cameraTarget.position.x = x + 60;
        stepFrame();
    }
    static float playerX() { return gameWorld->player->transform.position.x; }
    // Fires every other frame, for a number of frames or until `done`.
    template <class Done>
    static void fireUntil(Done done, int frames) {
        for (int f = 0; f < frames && !done(); ++f) {
            pushKey(settings.shootKey, f % 2 == 0);
            stepFrame();
        }
        pushKey(settings.shootKey, false);
        stepFrame();
    }
    static void releaseKeys() {
        for (const int key : {SDL_SCANCODE_RIGHT, SDL_SCANCODE_LEFT, SDL_SCANCODE_UP}) pushKey(key, false);
        pushKey(settings.shootKey, false);
        stepFrame();
    }
    template <class T>
    static T* first(int category) {
        for (const auto& [id, object] : gameWorld->objects[category])
            if (auto* found = dynamic_cast<T*>(object)) return found;
        return nullptr;
    }
    static bool alive(int category, uint32_t id) { return gameWorld->objects[category].count(id) == 1; }
};

// The second helicopter comes over the harbour side without holding the view: a free view scrolls on, a held
// one stays held, also once the helicopter is down.
TEST_F(Level2EventsTest, TheSecondHelicopterLeavesTheViewAsItWas) {
    for (const bool locked : {false, true}) {
        SCOPED_TRACE(locked ? "held" : "free");
        resetGameState(LEVEL2);
        carryPlayerTo(2040);
        cameraLocked = locked;
        pushKey(SDL_SCANCODE_RIGHT, true);
        for (int f = 0; f < 120 && first<Vantor>(ENEMY) == nullptr; ++f) stepFrame();
        pushKey(SDL_SCANCODE_RIGHT, false);
        const Vantor* helicopter = first<Vantor>(ENEMY);
        ASSERT_NE(helicopter, nullptr) << "no helicopter with the player at " << playerX();
        EXPECT_EQ(helicopter->sprite.render->flip, 1);
        EXPECT_FLOAT_EQ(helicopter->speed, 100);
        EXPECT_EQ(cameraLocked, locked);
        const uint32_t id = helicopter->id;
        pushKey(SDL_SCANCODE_UP, true);
        fireUntil([&] { return !alive(ENEMY, id); }, 60 * 60);
        ASSERT_FALSE(alive(ENEMY, id)) << "the helicopter stands after a minute of fire";
        EXPECT_EQ(cameraLocked, locked);
        releaseKeys();
    }
}

// Walking up to a road block holds the view 126 units before it: the player is fenced in before the block.
// Shooting it down frees the view and opens the road, and the player walks on past it.
TEST_F(Level2EventsTest, EachRoadBlockHoldsTheViewUntilItIsShotDown) {
    struct Case {
        const char* what;
        float x;  // the block's position
        int hitPoints;
    };
    for (const Case& c : {Case{"first", 3067, 50}, Case{"second", 3451, 100}}) {
        SCOPED_TRACE(c.what);
        resetGameState(LEVEL2);
        carryPlayerTo(c.x - 150);
        ASSERT_FALSE(cameraLocked);
        const Blockade* blockade = nullptr;
        for (const auto& [id, object] : gameWorld->objects[ENEMY])
            if (object->transform.position.x == c.x) blockade = dynamic_cast<const Blockade*>(object);
        ASSERT_NE(blockade, nullptr);
        ASSERT_EQ(blockade->hitPoints, c.hitPoints);
        const uint32_t id = blockade->id;
        const CollisionBox* roadBlock = nullptr;
        for (const CollisionBox& box : gameWorld->staticBoxes)
            if (boxRules::left(box.transform) == c.x + 30 && boxRules::top(box.transform) == 113) roadBlock = &box;
        ASSERT_NE(roadBlock, nullptr);

        pushKey(SDL_SCANCODE_RIGHT, true);
        stepFrames(180);
        EXPECT_TRUE(cameraLocked);
        const float heldAt = camera.position.x;
        stepFrames(60);
        EXPECT_FLOAT_EQ(camera.position.x, heldAt);
        EXPECT_LT(playerX(), c.x + 30);

        fireUntil([&] { return !alive(ENEMY, id); }, 60 * 60);
        ASSERT_FALSE(alive(ENEMY, id)) << "the road block stands after a minute of fire";
        EXPECT_FALSE(cameraLocked);
        EXPECT_FALSE(roadBlock->active);
        stepFrames(180);
        EXPECT_GT(playerX(), c.x + 30 + 75);
        EXPECT_GT(camera.position.x, heldAt + 60);
        releaseKeys();
    }
}

// At x 4030 the view stops for good with the outhouse in it. A shot brings the outhouse down; the clock runs
// on through its four-second fade, the medal is on disk at once, and the victory screen follows.
TEST_F(Level2EventsTest, TheOuthouseEndsTheLevelWithTheMedalOnDiskAndTheClockRunningThroughTheFade) {
    const TempWorkDir folder;
    const DefaultTables tables;
    resetGameState(TITLE_SCREEN);
    pendingScene = LEVEL2;
    stepFrame();
    carryPlayerTo(3980);
    pushKey(SDL_SCANCODE_RIGHT, true);
    stepFrames(240);
    EXPECT_TRUE(cameraLocked);
    const float heldAt = camera.position.x, fencedAt = playerX();
    stepFrames(60);
    EXPECT_FLOAT_EQ(camera.position.x, heldAt);
    EXPECT_FLOAT_EQ(playerX(), fencedAt);
    const Outhouse* outhouse = first<Outhouse>(ENEMY);
    ASSERT_NE(outhouse, nullptr);
    EXPECT_TRUE(gameWorld->isBetweenScreenEdges(outhouse->transform)) << "view at " << heldAt;
    // He has run past it to the edge of the view: he turns round to shoot.
    pushKey(SDL_SCANCODE_RIGHT, false);
    pushKey(SDL_SCANCODE_LEFT, true);
    stepFrames(3);
    pushKey(SDL_SCANCODE_LEFT, false);
    fireUntil([&] { return outhouse->triggered; }, 10 * 60);
    ASSERT_TRUE(outhouse->triggered);
    releaseKeys();
    const float hitAt = runTime;
    EXPECT_FALSE(readBytes(folder.path() / dataPath())) << "no medal before the fade is over";
    float lastLevelTime = hitAt;
    int frames = 0;
    for (; frames < 6 * 60 && currentScene == LEVEL2; ++frames) {
        lastLevelTime = runTime;
        stepFrame();
    }
    ASSERT_EQ(currentScene, VICTORY_SCREEN);
    EXPECT_NEAR(lastLevelTime - hitAt, 4, 0.05f);
    const auto file = readBytes(folder.path() / dataPath());
    ASSERT_TRUE(file);
    ASSERT_EQ(file->size(), 324u);
    for (int medal = 0; medal < 4; ++medal) EXPECT_EQ((*file)[320 + medal], medal == 2) << medal;
    EXPECT_EQ(currentLeaderboard, 2);
}

}  // namespace
