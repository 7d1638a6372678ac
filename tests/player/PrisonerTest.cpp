// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/WorldFixture.h"

#include "levels/LevelRun.h"
#include "player/BulletProyectile.h"
#include "player/Pickup.h"
#include "player/PlayerGrenade.h"
#include "player/PowSitting.h"
#include "player/PrisonerAnimationTables.h"

namespace {

// Heights count upward from y 0, so this is both the thickness of the ground box and the y at
// which the prisoner's feet stand.
constexpr float groundTop = 20;
// Turns counted frames into seconds. It has to equal the time one frame() advances, or the
// duration checks below drift.
constexpr float frameTime = 1.0f / 60;

// A prisoner tied up on flat ground, stepped like a level: the world, then the animations.
class PrisonerTest : public WorldTest {
protected:
    // The base set-up comes first because both the ground and the prisoner are placed in its
    // world. Two frames then run, so each test's own count starts after them.
    void SetUp() override {
        WorldTest::SetUp();
        addBox(0, 0, 1000, groundTop, false);
        prisoner = new PowSitting(Vec2(200, groundTop), DROP_GRENADES);
        frames(2);
    }

    static size_t items() { return gameWorld->objects[PICKUP].size(); }
    // Fires from the left at the prisoner's body and steps until it is freed; the frames it took, or -1.
    int shoot() const {
        // Height 30 lies within the body, which spans y 20 to 48. The bullet's front starts at x
        // 155 and gains 7.5 units a frame, so it needs about six frames to reach x 200.
        new PistolBullet(Vec2(150, 30), 'R');
        for (int n = 0; n < 60; ++n) {
            if (prisoner->freeState != PowSitting::TIED_UP) return n;
            frame();
        }
        return -1;
    }

    // Held only for looking at. The tests read it after hundreds of frames, which works because
    // the prisoner stays in the world even after running out of view.
    PowSitting* prisoner = nullptr;
};

TEST_F(PrisonerTest, ItSitsTiedUpAmongTheEnemiesWithItsBodyRightOfItsFeet) {
    EXPECT_EQ(gameWorld->objects[ENEMY].count(prisoner->id), 1u);
    EXPECT_EQ(prisoner->freeState, PowSitting::TIED_UP);
    EXPECT_EQ(prisoner->animation->currentAnimation, powRecord::tiedUp);
    const Transform& body = prisoner->bodyBoxes[0].transform;
    EXPECT_FLOAT_EQ(body.topLeft().x, 200);
    EXPECT_FLOAT_EQ(body.bottomRight().x, 230);
    EXPECT_FLOAT_EQ(body.bottomRight().y, groundTop);
    EXPECT_FLOAT_EQ(body.topLeft().y, groundTop + 28);
    frames(600);
    EXPECT_EQ(items(), 0u) << "nothing happens until it is freed";
}

TEST_F(PrisonerTest, AShotFreesItItHandsOverItsItemAndRunsOffToTheLeftForGood) {
    ASSERT_GE(shoot(), 0);
    EXPECT_FALSE(prisoner->bodyBoxes[0].active) << "no further hit reaches it";
    EXPECT_EQ(prisoner->animation->currentAnimation, powRecord::released);
    EXPECT_TRUE(gameWorld->objects[PLAYER_SHOT].empty()) << "the bullet stopped at the prisoner";

    int n = 0;
    // n starts at the moment of release and runs on into the later loop, so both durations share
    // one origin. The item is due after 1.2 s: 0.53 s of release, then ten hand-over frames of
    // 1/15 s.
    for (; items() == 0 && n < 200; ++n) frame();
    EXPECT_NEAR(n * frameTime, 1.2f, 0.02f) << "the item comes during the hand-over";
    EXPECT_EQ(prisoner->freeState, PowSitting::ITEM_HANDED_OVER);
    EXPECT_EQ(prisoner->animation->currentAnimation, powRecord::handingOver);
    const GameObject* dropped = gameWorld->objects[PICKUP].begin()->second;
    ASSERT_NE(dynamic_cast<const GrenadePickup*>(dropped), nullptr);
    EXPECT_FLOAT_EQ(dropped->transform.position.x, 185);
    EXPECT_NEAR(dropped->transform.position.y, groundTop + 5, 0.2f) << "it has begun to fall";

    for (; prisoner->freeState != PowSitting::LEAVING && n < 400; ++n) frame();
    // The release (4 frames of 2/15 s) and the hand-over (27 of 1/15 s) play back to back.
    EXPECT_NEAR(n * frameTime, 4 * 0.1333333f + 27 * 0.0666666f, 0.05f);
    EXPECT_EQ(prisoner->animation->currentAnimation, powRecord::runningOff);
    EXPECT_FLOAT_EQ(prisoner->velocity.x, -80);

    const float x = prisoner->transform.position.x;
    // Ten seconds at 80 units per second make the 800 units expected below.
    frames(600);
    EXPECT_EQ(gameWorld->objects[ENEMY].count(prisoner->id), 1u) << "never removed";
    EXPECT_NEAR(prisoner->transform.position.x, x - 800, 1) << "through the view's edge";
    EXPECT_FLOAT_EQ(prisoner->transform.position.y, groundTop);
    EXPECT_EQ(prisoner->animation->frame, 8) << "the last running frame holds";
    EXPECT_EQ(items(), 1u);
}

TEST_F(PrisonerTest, TwoHitsInOneFrameFreeItOnceAndDropOneItem) {
    // Both fronts start at x 195 and the body begins at x 200, so a single 7.5 unit step brings
    // both bullets into it in the same frame.
    new PistolBullet(Vec2(190, 30), 'R');
    new PistolBullet(Vec2(190, 36), 'R');
    frames(3);
    EXPECT_NE(prisoner->freeState, PowSitting::TIED_UP);
    EXPECT_EQ(gameWorld->objects[PLAYER_SHOT].size(), 1u) << "the second bullet flies on";
    // Three seconds outlast the whole release and hand-over of about 2.33 s, so a second item
    // would have appeared by now.
    frames(180);
    EXPECT_EQ(items(), 1u);
}

TEST_F(PrisonerTest, AGrenadeThrownAtItFreesItThroughItsBurst) {
    PlayerGrenade* grenade = new PlayerGrenade(Vec2(215, 70), 'R');
    // Replacing the throw's velocity makes the grenade drop straight down from y 70 onto the
    // middle of the body, x 200 to 230.
    grenade->velocity = Vec2(0, 0);
    frames(60);
    EXPECT_NE(prisoner->freeState, PowSitting::TIED_UP);
}

}  // namespace
