// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/StandInMusic.h"
#include "support/WorldFixture.h"

#include "core/Assets.h"
#include "enemies/Gorvalind.h"
#include "enemies/Spawners.h"
#include "enemies/Vantor.h"
#include "levels/BossFightEvents.h"
#include "render/RenderObject.h"
#include "world/StaticBoxRules.h"

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <typeinfo>

namespace {

// The fights' triggers on a flat ground (top at 20), with a walker for the player.
class BossFightEventTest : public WorldTest {
protected:
    static constexpr float groundTop = 20;

    void SetUp() override {
        WorldTest::SetUp();
        addBox(-500, 0, 5000, groundTop, false);
        cameraLocked = false;
    }
    void TearDown() override {
        WorldTest::TearDown();
        cameraLocked = false;
    }

    static Transform area(float x, float y, float height) { return Transform(x, y, 20, height, 0, 1); }
    static bool registered(const GameObject* trigger) { return gameWorld->objects[EVENT].count(trigger->id) == 1; }
    static Vantor* onlyHelicopter() {
        const auto helicopters = allOf<Vantor>(ENEMY);
        return helicopters.size() == 1 ? helicopters.front() : nullptr;
    }
    // Forty-six bullets bring a helicopter down; it is gone at the end of that frame.
    static void shootDown(Vantor& helicopter) {
        for (int shot = 0; shot < 46; ++shot) {
            Transform box = helicopter.bodyBoxes.front().transform;
            helicopter.onCollision(SHOT_HIT, box, box, helicopter.bodyBoxes.front());
        }
        gameWorld->processRemovals();
    }
};

// Touched, each helicopter trigger sets the lock to its own flag, is gone, and sends a helicopter 50 right of
// it and 300 up, flipped and cruising as told. The plain trigger's helicopter frees the view only if the
// trigger locked it; the hard and the beach ones always do. A fight that does not lock leaves alone a lock
// someone else set meanwhile.
TEST_F(BossFightEventTest, HelicopterTriggersSendTheHelicopterAndItsFallFreesTheViewAsTheirKindSays) {
    using Make = std::function<VantorFightEvent*(const Transform&, bool lock, bool flipped, float speed)>;
    struct Case {
        std::string what;
        Make make;
        bool lockCamera;
        bool unlocks;
    };
    const Make plain = [](const Transform& t, bool l, bool f, float s) { return new VantorFightEvent(t, l, f, s); };
    const Make hard = [](const Transform& t, bool l, bool f, float s) { return new VantorFightEventHard(t, l, f, s); };
    const Make beach = [](const Transform& t, bool l, bool f, float s) { return new BeachVantorFightEvent(t, l, f, s); };
    const Case cases[] = {
        {"level 1's fight", plain, true, true},
        {"level 2's second helicopter", plain, false, false},
        {"hard fight", hard, true, true},
        {"hard fight without a lock", hard, false, true},
        {"beach fight", beach, true, true},
    };
    for (const Case& c : cases) {
        for (const bool flipped : {false, true}) {
            SCOPED_TRACE(c.what + (flipped ? ", flipped" : ""));
            gameWorld->clear();
            gameWorld->addScreenEdgeBoxes();
            addBox(-500, 0, 5000, groundTop, false);
            cameraLocked = false;
            placePlayer(Vec2(1640, groundTop));
            VantorFightEvent* trigger = c.make(area(1630, 0, 200), c.lockCamera, flipped, 75);
            step();
            EXPECT_FALSE(registered(trigger));
            EXPECT_EQ(cameraLocked, c.lockCamera);
            Vantor* helicopter = onlyHelicopter();
            ASSERT_NE(helicopter, nullptr);
            // Placed by the trigger, then one frame of its own descent.
            EXPECT_FLOAT_EQ(helicopter->transform.position.x, 1680);
            EXPECT_NEAR(helicopter->transform.position.y, 300, 2);
            EXPECT_EQ(helicopter->sprite.render->flip, flipped ? 1 : 0);
            EXPECT_FLOAT_EQ(helicopter->speed, 75);
            EXPECT_EQ(helicopter->unlockCamera, c.unlocks);
            steps(120);
            EXPECT_EQ(allOf<Vantor>(ENEMY).size(), 1u) << "one helicopter however long the player stands there";
            cameraLocked = true;  // held by the fight, or by something else in the meantime
            shootDown(*helicopter);
            EXPECT_TRUE(allOf<Vantor>(ENEMY).empty());
            EXPECT_EQ(cameraLocked, !c.unlocks);
        }
    }
}

// The beach trigger brings its bazooka soldiers' spawner with it at the level's load, whether or not the
// fight starts: over x 1397 to 1701 and y 0 to 224, 0.3 a second from beyond the left edge, two at a time,
// on the highest ground. It stays when the fight starts.
TEST_F(BossFightEventTest, TheBeachTriggerBringsItsBazookaSpawnerFromTheStart) {
    placePlayer(Vec2(100, groundTop));
    BeachVantorFightEvent* trigger = new BeachVantorFightEvent(area(1500, 0, 300), true, false, 75);
    const auto spawners = allOf<BazookaSoldierSpawner>(SPAWNER);
    ASSERT_EQ(spawners.size(), 1u);
    const BazookaSoldierSpawner& s = *spawners[0];
    EXPECT_FLOAT_EQ(boxRules::left(s.transform), 1397);
    EXPECT_FLOAT_EQ(boxRules::right(s.transform), 1701);
    EXPECT_FLOAT_EQ(boxRules::bottom(s.transform), 0);
    EXPECT_FLOAT_EQ(boxRules::top(s.transform), 224);
    EXPECT_FLOAT_EQ(s.interval, 1 / 0.3f);
    EXPECT_FALSE(s.rightSide);
    EXPECT_EQ(s.limit, 2);
    EXPECT_EQ(s.placement, GROUND);
    EXPECT_EQ(s.maxGroundY, std::numeric_limits<float>::infinity());
    EXPECT_TRUE(registered(trigger));
    GameObject* player = gameWorld->player;
    player->moveBy(Vec2(1510, groundTop) - player->transform.position);
    step();
    EXPECT_FALSE(registered(trigger));
    EXPECT_EQ(allOf<BazookaSoldierSpawner>(SPAWNER).size(), 1u);
}

// The boss triggers lock the view, switch to the boss music at once and raise exactly one machine of their
// kind at (4030, 131). The first level's box starts on the boss platform, 131 up; the hard one's on the
// ground, so a player at any height sets it off.
TEST_F(BossFightEventTest, BossTriggersLockTheViewStartTheBossMusicAndRaiseOneMachine) {
    struct Case {
        std::string what;
        std::function<GameObject*(const Transform&)> make;
        const std::type_info& boss;
        float bottom;
        bool firesFromTheGround;
    };
    const Case cases[] = {
        {"level 1", [](const Transform& t) { return new GorvalindEvent(t); }, typeid(Gorvalind), 131, false},
        {"level 1 hard", [](const Transform& t) { return new GorvalindEventHard(t); }, typeid(GorvalindHard), 0,
         true},
    };
    StandInMusic bossMusic(MUS_THUNDER_RIG);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gameWorld->clear();
        gameWorld->addScreenEdgeBoxes();
        addBox(-500, 0, 5000, groundTop, false);
        cameraLocked = false;
        bossMusic.silence();
        Walker* player = placePlayer(Vec2(3905, groundTop));
        GameObject* trigger = c.make(area(3900, c.bottom, 300));
        step();
        EXPECT_EQ(registered(trigger), !c.firesFromTheGround);
        // Up on the platform.
        player->gravity = 0;
        player->moveBy(Vec2(0, 160));
        step();
        EXPECT_FALSE(registered(trigger));
        EXPECT_TRUE(cameraLocked);
        EXPECT_TRUE(bossMusic.playing());
        steps(60);
        int bosses = 0;
        for (const auto& [id, enemy] : gameWorld->objects[ENEMY]) {
            if (typeid(*enemy) != c.boss) continue;
            ++bosses;
            EXPECT_FLOAT_EQ(enemy->transform.position.x, 4030);
            EXPECT_FLOAT_EQ(enemy->transform.position.y, 131);
        }
        EXPECT_EQ(bosses, 1);
    }
}

}  // namespace
