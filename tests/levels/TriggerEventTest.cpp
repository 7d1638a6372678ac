// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/WorldFixture.h"

#include "enemies/Mordak.h"
#include "enemies/Spawners.h"
#include "levels/TriggerEvents.h"
#include "render/Geometry.h"
#include "world/StaticBoxRules.h"

#include <functional>
#include <string>

namespace {

// Triggers on a flat ground (top at 20) with a walker for the player.
class TriggerEventTest : public WorldTest {
protected:
    static constexpr float groundTop = 20;

    void SetUp() override {
        WorldTest::SetUp();
        addBox(-500, 0, 5000, groundTop, false);
    }

    static Transform area(float x, float width = 20) { return Transform(x, 0, width, 300, 0, 1); }
    // By id: a trigger that fired is deleted at the end of its frame.
    static bool registered(uint32_t trigger) { return gameWorld->objects[EVENT].count(trigger) == 1; }
    // The walker's feet moved to x, without a step of the world.
    static void walkTo(Walker* player, float x) { player->moveBy(Vec2(x - player->transform.position.x, 0)); }
};

// Each trigger is one active, solid body box over its area, under EVENT, and answers the player alone.
TEST_F(TriggerEventTest, TriggersAreTheirAreaUnderEventAndIgnoreAllButThePlayer) {
    struct Case {
        std::string what;
        std::function<GameObject*(const Transform&)> make;
    };
    const Case cases[] = {
        {"lock", [](const Transform& t) { return new LockCameraEvent(t, 3); }},
        {"usable lock", [](const Transform& t) { return new UsableCameraLockEvent(t); }},
        {"move", [](const Transform& t) { return new MoveCameraTargetEvent(t, Vec2(5, 7)); }},
        {"ambush", [](const Transform& t) { return new AmbushEvent(t); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gameWorld->clear();
        gameWorld->addScreenEdgeBoxes();
        cameraLocked = false;
        const Vec2 target = cameraTarget.position;
        GameObject* trigger = c.make(area(400, 30));
        ASSERT_TRUE(registered(trigger->id));
        ASSERT_EQ(trigger->bodyBoxes.size(), 1u);
        EXPECT_TRUE(trigger->bodyBoxes[0].active);
        EXPECT_FALSE(trigger->bodyBoxes[0].platform);
        EXPECT_FLOAT_EQ(boxRules::left(trigger->bodyBoxes[0].transform), 400);
        EXPECT_FLOAT_EQ(trigger->bodyBoxes[0].transform.size.x, 30);
        for (const int kind : {STATIC_BOX, SCREEN_EDGE, ENEMY_CONTACT, VEHICLE_CONTACT, SHOT_HIT, GRENADE_HIT,
                               FLAME_HIT, EXPLOSION_HIT}) {
            Transform box = trigger->bodyBoxes[0].transform;
            trigger->onCollision(kind, box, box, trigger->bodyBoxes[0]);
        }
        step();
        EXPECT_TRUE(registered(trigger->id));
        EXPECT_FALSE(cameraLocked);
        EXPECT_FLOAT_EQ(cameraTarget.position.y, target.y);
        EXPECT_TRUE(gameWorld->objects[VEHICLE].empty());
    }
}

// A rise fires once however long the player stands in it; a row of overlapping rises 5 apart lifts the
// target by one for every 5 units walked into it, and walking back lowers nothing.
TEST_F(TriggerEventTest, RisesActOnceAndARowLiftsTheTargetStepByStep) {
    Walker* player = placePlayer(Vec2(60, groundTop));
    const float startY = cameraTarget.position.y;
    const uint32_t single = (new MoveCameraTargetEvent(area(50), Vec2(0, 3)))->id;
    steps(30);
    EXPECT_FLOAT_EQ(cameraTarget.position.y, startY + 3);
    EXPECT_FALSE(registered(single));

    constexpr int rowLength = 20;
    for (int k = 0; k < rowLength; ++k) new MoveCameraTargetEvent(area(200 + 5.0f * k), Vec2(0, 1));
    // The walker's body is 20 wide: at x it touches every rise whose left edge is at most x + 10.
    for (float x = 150; x <= 340; x += 1) {
        walkTo(player, x);
        step();
        int touched = 0;
        for (int k = 0; k < rowLength; ++k) touched += 200 + 5.0f * k <= x + 10;
        ASSERT_FLOAT_EQ(cameraTarget.position.y, startY + 3 + touched) << x;
    }
    EXPECT_EQ(gameWorld->objects[EVENT].size(), 0u);
    for (float x = 340; x >= 150; x -= 5) {
        walkTo(player, x);
        step();
    }
    EXPECT_FLOAT_EQ(cameraTarget.position.y, startY + 3 + rowLength);
}

// A sideways move lasts only while the camera is locked: the follow step rewrites the target's x otherwise.
TEST_F(TriggerEventTest, ASidewaysMoveHoldsOnlyUnderALock) {
    Walker* player = placePlayer(Vec2(60, groundTop));
    player->gravity = 0;
    cameraLocked = true;
    const Vec2 start = cameraTarget.position;
    new MoveCameraTargetEvent(area(50), Vec2(40, 0));
    steps(10);
    EXPECT_FLOAT_EQ(cameraTarget.position.x, start.x + 40);
    cameraLocked = false;
    step();
    EXPECT_LT(cameraTarget.position.x, start.x + 40);
}

// The plain lock holds the view and is gone; the building's lock holds it the first time only and stays.
TEST_F(TriggerEventTest, LocksHoldTheViewTheUsableOneOnlyOnce) {
    Walker* player = placePlayer(Vec2(60, groundTop));
    const uint32_t lock = (new LockCameraEvent(area(50), 0))->id;
    UsableCameraLockEvent* usable = new UsableCameraLockEvent(area(200));
    step();
    EXPECT_TRUE(cameraLocked);
    EXPECT_FALSE(registered(lock));
    EXPECT_FALSE(usable->used);

    cameraLocked = false;
    walkTo(player, 210);
    step();
    EXPECT_TRUE(cameraLocked);
    EXPECT_TRUE(usable->used);
    // Released while the player still stands in it: it does not lock again.
    cameraLocked = false;
    steps(30);
    EXPECT_FALSE(cameraLocked);
    EXPECT_TRUE(registered(usable->id));
    // Its building takes it away.
    gameWorld->removeObject(EVENT, usable->id);
    step();
    EXPECT_EQ(gameWorld->objects[EVENT].size(), 0u);
}

// The ambush at x 3325 puts a tank facing right at (3175, 27), behind the player, and a knife-soldier
// spawner over x 3104 to 3408 and y 0 to 224 that sends aggressive soldiers from beyond the left edge at a
// fixed height, seven at most, 0.75 a second; then it is gone.
TEST_F(TriggerEventTest, TheAmbushSpringsATankBehindThePlayerAndKnifeSoldiersFromTheLeft) {
    Walker* player = placePlayer(Vec2(3330, groundTop));
    player->gravity = 0;
    const uint32_t ambush = (new AmbushEvent(area(3325)))->id;
    step();
    EXPECT_FALSE(registered(ambush));
    const auto tanks = allOf<Mordak>(VEHICLE);
    ASSERT_EQ(tanks.size(), 1u);
    EXPECT_FLOAT_EQ(tanks[0]->transform.position.x, 3175);
    EXPECT_NEAR(tanks[0]->transform.position.y, 27, 1);
    EXPECT_FALSE(tanks[0]->facingLeft);
    EXPECT_EQ(tanks[0]->sprite.render->flip, 1);
    const auto spawners = allOf<SpecialSoldierSpawner>(SPAWNER);
    ASSERT_EQ(spawners.size(), 1u);
    const SpecialSoldierSpawner& s = *spawners[0];
    EXPECT_FLOAT_EQ(boxRules::left(s.transform), 3104);
    EXPECT_FLOAT_EQ(boxRules::right(s.transform), 3408);
    EXPECT_FLOAT_EQ(boxRules::bottom(s.transform), 0);
    EXPECT_FLOAT_EQ(boxRules::top(s.transform), 224);
    EXPECT_FLOAT_EQ(s.interval, 1 / 0.75f);
    EXPECT_EQ(s.placement, FIXED_HEIGHT);
    EXPECT_FLOAT_EQ(s.spawnY, 27);
    EXPECT_FALSE(s.rightSide);
    EXPECT_EQ(s.limit, 7);
    EXPECT_TRUE(s.aggressive);
    EXPECT_FALSE(s.ambusher);
    steps(60);
    EXPECT_EQ(allOf<Mordak>(VEHICLE).size(), 1u);
    EXPECT_EQ(allOf<SpecialSoldierSpawner>(SPAWNER).size(), 1u);
}

}  // namespace
