// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/WorldFixture.h"

#include "core/SceneMachine.h"
#include "enemies/EnemyProyectiles.h"
#include "enemies/Explosions.h"
#include "render/RenderScene.h"
#include "world/StaticBoxRules.h"

#include <SDL.h>

namespace {

using EnemyShotTest = WorldTest;

// The one small explosion in the world, or null.
EnemyGrenadeExpl* onlyBurst() {
    const auto& explosions = gameWorld->objects[EXPLOSION];
    // Two explosions give null as well, so a shot that bursts twice fails a test that wants one.
    if (explosions.size() != 1) return nullptr;
    return dynamic_cast<EnemyGrenadeExpl*>(explosions.begin()->second);
}

int flipOf(const GameObject& object, int layer) {
    // The object must already have a picture in this layer, as the result of find is used
    // unchecked.
    return renderScene->layers[layer].find(object.id)->second->flip;
}

// Steps until the shot is gone, at most `limit` frames; the number of frames it took, or -1.
int stepUntilGone(uint32_t shotId, int limit = 600) {
    for (int frame = 0; frame < limit; ++frame) {
        // Tested before stepping, so a shot that is already gone gives 0 and one removed by the
        // first step gives 1.
        if (gameWorld->objects[ENEMY_SHOT].count(shotId) == 0) return frame;
        WorldTest::step();
    }
    return -1;
}

TEST_F(EnemyShotTest, AGrenadeFallsThroughAOneWayPlatformAndBurstsOnTheGroundBelow) {
    addBox(0, 0, 400, 20, false);
    // A burst on this platform would lie near y 62 and fail the upper limit of 20 below.
    addBox(50, 50, 250, 12, true);  // x 50 to 300, top 62, under the whole fall
    EnemyGrenade* grenade = new EnemyGrenade(Vec2(100, 80), 'R');
    EXPECT_FLOAT_EQ(grenade->velocity.x, 90);
    EXPECT_FLOAT_EQ(grenade->velocity.y, 190);
    ASSERT_GT(stepUntilGone(grenade->id), 0);
    EnemyGrenadeExpl* burst = onlyBurst();
    ASSERT_NE(burst, nullptr);
    // At the grenade's bottom, inside the ground's top edge by less than one frame's fall.
    EXPECT_LE(burst->transform.position.y, 20);
    EXPECT_GT(burst->transform.position.y, 14);
    // It started at x 100 with 90 units/s, so passing 200 takes more than 1.1 s of flight.
    EXPECT_GT(burst->transform.position.x, 200);
    EXPECT_FALSE(playerHit);
}

TEST_F(EnemyShotTest, GrenadesAreThrownEitherWayAndHigherInTheArena) {
    struct Case {
        char direction;
        int scene;
        float vx, vy;
        int flip;
    };
    // The 'x' row expects the same throw as 'R': only 'L' goes left. The arena adds 20 to the
    // upward speed and leaves the sideways one alone.
    const Case cases[] = {
        {'L', LEVEL1, -90, 190, 1}, {'R', LEVEL1, 90, 190, 0}, {'x', LEVEL2, 90, 190, 0}, {'L', SURVIVAL, -90, 210, 1},
    };
    const int scene = currentScene;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        // Set before the grenade is made, because its velocity is checked straight after
        // construction, without a step.
        currentScene = c.scene;
        EnemyGrenade* grenade = new EnemyGrenade(Vec2(100, 100), c.direction);
        EXPECT_FLOAT_EQ(grenade->velocity.x, c.vx);
        EXPECT_FLOAT_EQ(grenade->velocity.y, c.vy);
        EXPECT_EQ(flipOf(*grenade, LAYER_SHOTS), c.flip);
        const Transform& box = grenade->attackBoxes.front().transform;
        EXPECT_FLOAT_EQ(box.size.x, 16);
        EXPECT_FLOAT_EQ(box.position.x, 100);
    }
    // The loop holds only EXPECTs, which do not return on failure, so the scene is put back
    // whatever the outcome.
    currentScene = scene;
}

TEST_F(EnemyShotTest, AGrenadeThatHitsThePlayerBurstsAtItsBottom) {
    // Without gravity the player stays where he is put, in the grenade's way.
    placePlayer(Vec2(100, 20))->gravity = 0;
    new EnemyGrenade(Vec2(100, 40), 'R');
    step();
    EXPECT_TRUE(playerHit);
    EnemyGrenadeExpl* burst = onlyBurst();
    ASSERT_NE(burst, nullptr);
    EXPECT_FLOAT_EQ(burst->transform.position.y, 32);  // the stored box, 40 - 8
    EXPECT_TRUE(gameWorld->objects[ENEMY_SHOT].empty());
}

TEST_F(EnemyShotTest, ShellsAndRocketsEndAtWallsThePlayerAndTheViewsEdges) {
    enum Ends { EDGE_NO_BURST, WALL_BURST, PLAYER_BURST };
    struct Case {
        const char* what;
        bool rocket;
        Vec2 at, velocity;
        Ends ends;
    };
    // The heights choose what each shot meets. At y 75 it crosses the platform (y 70 to 80) and
    // then reaches the wall (y 60 to 100); at y 150 it passes above both; at y 30 it flies left at
    // the player, who stands at x 10.
    const Case cases[] = {
        {"shell straight up leaves by the ceiling", false, {150, 150}, {0, 200}, EDGE_NO_BURST},
        {"shell out of the right side", false, {250, 150}, {200, 0}, EDGE_NO_BURST},
        {"shell through a platform into the wall", false, {100, 75}, {200, 0}, WALL_BURST},
        {"shell into the player", false, {40, 30}, {-200, 0}, PLAYER_BURST},
        {"rocket into the wall", true, {100, 75}, {200, 0}, WALL_BURST},
        {"rocket into the player", true, {60, 30}, {-200, 0}, PLAYER_BURST},
        {"rocket out of the left side", true, {60, 150}, {-200, 0}, EDGE_NO_BURST},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gameWorld->clear();
        gameWorld->addScreenEdgeBoxes();
        // A global that an earlier case may have set, so it is reset for each one.
        playerHit = false;
        placePlayer(Vec2(10, 20))->gravity = 0;
        addBox(140, 70, 20, 10, true);    // a one-way platform in the way
        addBox(200, 60, 20, 40, false);   // the wall, x 200 to 220
        // Rocket and BazookaProyectile pointers have no common type of their own, so one branch is
        // cast to give the conditional its type.
        GameObject* shot = c.rocket ? static_cast<GameObject*>(new Rocket(c.at, c.velocity))
                                    : new BazookaProyectile(c.at, c.velocity);
        Transform lastBox = shot->attackBoxes.front().transform;
        for (int frame = 0; frame < 300 && !shot->removed; ++frame) {
            // Taken before the update, so when the loop ends it holds the box as it was before the
            // last move, which is where the burst is expected.
            lastBox = shot->attackBoxes.front().transform;
            gameWorld->update();
            gameWorld->resolveCollisions();
            // The parts of a step are run by hand so that removals can wait on the frame the shot
            // is marked: the loop condition and the assertion below still read it.
            if (!shot->removed) gameWorld->processRemovals();
        }
        ASSERT_TRUE(shot->removed);
        gameWorld->processRemovals();
        EXPECT_EQ(playerHit, c.ends == PLAYER_BURST);
        EnemyGrenadeExpl* burst = onlyBurst();
        EXPECT_EQ(burst != nullptr, c.ends != EDGE_NO_BURST);
        if (burst != nullptr) {
            // The shell bursts at its centre, the rocket at the bottom of its box, both before the last move.
            const float expectedY = c.rocket ? boxRules::bottom(lastBox) : lastBox.position.y;
            EXPECT_FLOAT_EQ(burst->transform.position.y, expectedY);
        }
    }
}

TEST_F(EnemyShotTest, AShellThatTouchesAWallAndThePlayerInOneFrameBurstsOnTheWall) {
    placePlayer(Vec2(100, 20))->gravity = 0;
    // The wall covers x 100 to 130 and y 20 to 60, so the shell at (100, 40) starts against both
    // it and the player, and a single step decides which one counts.
    addBox(100, 20, 30, 40, false);
    new BazookaProyectile(Vec2(100, 40), Vec2(-100, 0));
    step();
    EXPECT_FALSE(playerHit);
    ASSERT_NE(onlyBurst(), nullptr);
}

// The flip is fixed at construction from the direction of flight, so no step is needed. It is the
// reverse of the grenade's, which is flipped when thrown left.
TEST_F(EnemyShotTest, ARocketFlyingRightIsDrawnMirrored) {
    EXPECT_EQ(flipOf(*new Rocket(Vec2(0, 0), Vec2(100, 0)), LAYER_SHOTS), SDL_FLIP_HORIZONTAL);
    EXPECT_EQ(flipOf(*new Rocket(Vec2(0, 0), Vec2(-100, 0)), LAYER_SHOTS), SDL_FLIP_NONE);
}

}  // namespace
