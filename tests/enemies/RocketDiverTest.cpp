// SPDX-License-Identifier: GPL-3.0-or-later
#include "EnemyFixture.h"

#include "enemies/EnemyProyectiles.h"
#include "enemies/RocketDiver.h"
#include "enemies/RocketDiverAnimationTables.h"
#include "render/RenderScene.h"

#include <algorithm>
#include <cmath>

namespace {

using RocketDiverTest = EnemyTest;

Rocket* onlyRocket() {
    const auto& shots = gameWorld->objects[ENEMY_SHOT];
    return shots.size() == 1 ? dynamic_cast<Rocket*>(shots.begin()->second) : nullptr;
}

void movePlayerTo(float x) {
    GameObject* player = gameWorld->player;
    player->moveBy(Vec2(x - player->transform.position.x, 0));
}

// Hidden until the player comes within 150 units, then a leap of 112 units, an aim at the top, one rocket
// when its feet pass the player's height, and a fall through the ground until it is below the view.
TEST_F(RocketDiverTest, ItLeapsWhenThePlayerComesNearFiresOnceLevelWithHimAndSinksAway) {
    Walker* player = playerAt(40);
    RocketDiver* diver = new RocketDiver(Vec2(200, 25), false, false);
    const uint32_t id = diver->id;
    Shot* early = new Shot(Vec2(150, 40), Vec2(300, 0), PLAYER_SHOT);
    int earlyHits = 0;
    early->react = [&](int kind, Transform&, const Transform&, const CollisionBox&) { earlyHits += kind == ENEMY_CONTACT; };
    frames(60);
    EXPECT_FALSE(diver->surfaced);
    EXPECT_EQ(earlyHits, 0);  // untouchable while hidden
    EXPECT_FLOAT_EQ(diver->transform.position.y, 25);
    EXPECT_EQ(diver->sprite.controller->currentAnimation, rocketDiverEntry::hidden);

    movePlayerTo(60);
    frame();
    EXPECT_TRUE(diver->surfaced);
    EXPECT_TRUE(diver->bodyBoxes.front().active);
    EXPECT_EQ(diver->sprite.controller->currentAnimation, rocketDiverEntry::leapingOut);
    float peak = 0;
    while (!diver->apexReached) {
        frame();
        peak = std::max(peak, diver->transform.position.y);
    }
    EXPECT_LE(diver->velocity.y, 50);
    EXPECT_EQ(diver->sprite.controller->currentAnimation, rocketDiverEntry::aiming);
    while (!diver->fired) {
        frame();
        peak = std::max(peak, diver->transform.position.y);
    }
    EXPECT_NEAR(peak, 25 + 112, 3);
    EXPECT_LT(std::fabs(diver->transform.position.y - player->transform.position.y), 10 + 5);
    EXPECT_EQ(diver->sprite.controller->currentAnimation, rocketDiverEntry::firing);
    Rocket* rocket = onlyRocket();
    ASSERT_NE(rocket, nullptr);
    EXPECT_FLOAT_EQ(rocket->velocity.x, -200);
    EXPECT_NEAR(rocket->transform.position.y - diver->transform.position.y, 29, 5);
    // It sinks out of sight before it goes: the last height seen while it lives is under the water line.
    float lastHeight = diver->transform.position.y;
    const auto frameWatchingIt = [&] {
        frame();
        if (alive(ENEMY, id)) lastHeight = diver->transform.position.y;
    };
    for (int i = 0; i < 60 && !playerHit; ++i) frameWatchingIt();
    EXPECT_TRUE(playerHit);
    for (int falling = 0; alive(ENEMY, id) && falling < 300; ++falling) frameWatchingIt();
    EXPECT_FALSE(alive(ENEMY, id));
    EXPECT_LT(lastHeight, 0);
}

TEST_F(RocketDiverTest, APlayerAboveTheLeapIsNeverShotAt) {
    addBox(0, 180, 120, 10, false);
    placePlayer(Vec2(100, 190))->gravity = 0;
    RocketDiver* diver = new RocketDiver(Vec2(200, 25), false, false);
    const uint32_t id = diver->id;
    int f = 0;
    while (alive(ENEMY, id) && f++ < 400) frame();
    EXPECT_FALSE(alive(ENEMY, id));
    EXPECT_EQ(countOf(ENEMY_SHOT), 0);
    EXPECT_FALSE(playerHit);
}

TEST_F(RocketDiverTest, AFacingRightDiverIsMirroredAndFiresToTheRight) {
    playerAt(260);
    RocketDiver* diver = new RocketDiver(Vec2(150, 25), true, true);
    EXPECT_EQ(renderScene->layers[LAYER_ACTORS].find(diver->id)->second->flip, 1);
    // The ripple over the hiding place stays when the diver is gone.
    ASSERT_EQ(countOf(SCENERY), 1);
    const GameObject* puddle = gameWorld->objects[SCENERY].begin()->second;
    EXPECT_FLOAT_EQ(puddle->transform.position.x, 154);
    EXPECT_FLOAT_EQ(puddle->transform.position.y, 29);
    int f = 0;
    while (!diver->fired && f++ < 300) frame();
    Rocket* rocket = onlyRocket();
    ASSERT_NE(rocket, nullptr);
    EXPECT_FLOAT_EQ(rocket->velocity.x, 200);
}

TEST_F(RocketDiverTest, KilledInMidLeapItFallsAndLiesOnTheGroundUntilItsTimeIsUp) {
    playerAt(60);
    addBox(150, 60, 100, 10, false);  // a jetty over the water, top 70
    RocketDiver* diver = new RocketDiver(Vec2(200, 25), false, false);
    const uint32_t id = diver->id;
    while (diver->transform.position.y < 110) frame();
    Transform box = diver->bodyBoxes.front().transform;
    diver->onCollision(SHOT_HIT, box, box, diver->bodyBoxes.front());
    EXPECT_TRUE(diver->dead);
    EXPECT_FALSE(diver->bodyBoxes.front().active);
    frames(5);
    EXPECT_EQ(diver->sprite.controller->currentAnimation, rocketDiverEntry::death);
    frames(80);
    EXPECT_FLOAT_EQ(diver->transform.position.y, 70);  // rests on the jetty, not the water below
    EXPECT_TRUE(alive(ENEMY, id));
    frames(15);  // 1.6 s after the hit
    EXPECT_FALSE(alive(ENEMY, id));
    EXPECT_EQ(countOf(ENEMY_SHOT), 0);
}

// Off screen a diver is treated as a soldier is: left behind it is removed, far on the right it waits unseen
// however near the player is. In the survival arena it acts wherever it is.
TEST_F(RocketDiverTest, OffScreenItIsDroppedOnTheLeftAndWaitsOnTheRightExceptInTheArena) {
    struct Case {
        const char* what;
        float diverX, playerX;  // the player within 150 units each time
        int scene;
        bool removed, surfaced;
    };
    const Case cases[] = {
        {"left behind", -100, 40, LEVEL1, true, false},
        {"left behind in the arena", -100, 40, SURVIVAL, false, true},
        {"far right", 400, 290, LEVEL1, false, false},
        {"far right in the arena", 400, 290, SURVIVAL, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restartWorld();
        playerAt(c.playerX);
        RocketDiver* diver = new RocketDiver(Vec2(c.diverX, 25), false, false);
        const uint32_t id = diver->id;
        framesIn(c.scene, 3);
        ASSERT_EQ(!alive(ENEMY, id), c.removed);
        if (!c.removed) {
            EXPECT_EQ(diver->surfaced, c.surfaced);
            EXPECT_EQ(diver->transform.position.y > 25, c.surfaced);
        }
    }
}

}  // namespace
