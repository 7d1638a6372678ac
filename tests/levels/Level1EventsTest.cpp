// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/GameHarness.h"

#include "core/SceneMachine.h"
#include "enemies/BazookaSoldier.h"
#include "enemies/KnifeSoldiers.h"
#include "enemies/Mordak.h"
#include "levels/BossFightEvents.h"
#include "levels/Level1Geometry.h"
#include "levels/TriggerEvents.h"
#include "render/Geometry.h"
#include "world/GameWorld.h"
#include "world/StaticBoxRules.h"

#include <vector>

namespace {

class Level1EventsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        resetGameState(LEVEL1);
    }
    void TearDown() override { resetGameState(TITLE_SCREEN); }
};

template <class T>
std::vector<const T*> all(int category) {
    std::vector<const T*> found;
    for (const auto& [id, o] : gameWorld->objects[category])
        if (auto* t = dynamic_cast<const T*>(o)) found.push_back(t);
    return found;
}

uint32_t pictureId(const LevelPicture& p) {
    for (const int category : {SCENERY, DECORATION})
        for (const auto& [id, o] : gameWorld->objects[category])
            if (o->transform.position.x == p.x && o->transform.position.y == p.y && o->transform.size.x == p.width)
                return id;
    return 0;
}

// The three tanks face left on the ramp's steps, created after the bazooka soldiers and before the boss
// platform's infantry.
TEST_F(Level1EventsTest, ThreeTanksFaceLeftOnTheRampInTheirPlaceInTheOrder) {
    const auto tanks = all<Mordak>(VEHICLE);
    ASSERT_EQ(tanks.size(), 3u);
    EXPECT_EQ(gameWorld->objects[VEHICLE].size(), 3u);
    const float xs[] = {3420, 3570, 3740}, ys[] = {66, 128, 161};
    for (size_t i = 0; i < tanks.size(); ++i) {
        EXPECT_FLOAT_EQ(tanks[i]->transform.position.x, xs[i]) << i;
        EXPECT_FLOAT_EQ(tanks[i]->transform.position.y, ys[i]) << i;
        EXPECT_TRUE(tanks[i]->facingLeft);
        EXPECT_EQ(tanks[i]->sprite.render->flip, 0);
    }
    const auto bazookas = all<BazookaSoldier>(ENEMY);
    ASSERT_FALSE(bazookas.empty());
    EXPECT_GT(tanks.front()->id, bazookas.back()->id);
    const auto rebels = all<RebelSoldier>(ENEMY);
    EXPECT_LT(tanks.back()->id, rebels.back()->id);  // the boss platform's rebel
    EXPECT_FLOAT_EQ(rebels.back()->transform.position.x, 3815);
}

// Eighty rises of one unit, 20 x 300 and 5 apart from x 3225, then one of forty at x 3900: placed after the
// ramp's pictures and before the boss machine's, before the player.
TEST_F(Level1EventsTest, TheRampsRisesStandInARowAfterTheRampPictures) {
    const auto rises = all<MoveCameraTargetEvent>(EVENT);
    ASSERT_EQ(rises.size(), 81u);
    // Besides them, the two houses' camera locks and the two fights.
    EXPECT_EQ(all<UsableCameraLockEvent>(EVENT).size(), 2u);
    EXPECT_EQ(all<VantorFightEvent>(EVENT).size(), 1u);
    EXPECT_EQ(all<GorvalindEvent>(EVENT).size(), 1u);
    EXPECT_EQ(gameWorld->objects[EVENT].size(), 85u);
    for (size_t k = 0; k < rises.size(); ++k) {
        const Transform& box = rises[k]->bodyBoxes.front().transform;
        const bool last = k == 80;
        SCOPED_TRACE(k);
        EXPECT_FLOAT_EQ(boxRules::left(box), last ? 3900 : 3225 + 5.0f * k);
        EXPECT_FLOAT_EQ(boxRules::bottom(box), 0);
        EXPECT_FLOAT_EQ(box.size.x, 20);
        EXPECT_FLOAT_EQ(box.size.y, 300);
        EXPECT_FLOAT_EQ(rises[k]->offset.x, 0);
        EXPECT_FLOAT_EQ(rises[k]->offset.y, last ? 40 : 1);
    }
    const uint32_t rampForeground = pictureId(level1::rampForeground), gorvalind = pictureId(level1::gorvalind);
    ASSERT_NE(rampForeground, 0u);
    ASSERT_NE(gorvalind, 0u);
    EXPECT_GT(rises.front()->id, rampForeground);
    EXPECT_LT(rises.back()->id, gorvalind);
    EXPECT_LT(rises.back()->id, gameWorld->player->id);
}

// Carried up the ramp, the player lifts the view's target by one for every rise he reaches, 80 in all, and
// by 40 more at x 3900; carried back down, it stays up.
TEST_F(Level1EventsTest, ClimbingTheRampRaisesTheViewByOneARiseAndFortyOnThePlatform) {
    GameObject* player = gameWorld->player;
    const float startY = cameraTarget.position.y;
    auto carryTo = [&](float x) {
        // Held above the steps, inside the rises' height.
        player->moveBy(Vec2(x, 200) - player->transform.position);
        player->velocity = Vec2(0, 0);
        stepFrame();
    };
    carryTo(3200);
    EXPECT_FLOAT_EQ(cameraTarget.position.y, startY);
    // In steps of 5, the width of the gap between two rises' left edges.
    for (float x = 3205; x <= 3415; x += 5) carryTo(x);
    EXPECT_FLOAT_EQ(cameraTarget.position.y, startY + 41);  // the body's right edge is at the 41st rise
    for (float x = 3420; x <= 3880; x += 5) carryTo(x);
    EXPECT_FLOAT_EQ(cameraTarget.position.y, startY + 80);
    carryTo(3900);
    EXPECT_FLOAT_EQ(cameraTarget.position.y, startY + 120);
    EXPECT_TRUE(all<MoveCameraTargetEvent>(EVENT).empty());
    for (float x = 3900; x >= 3200; x -= 50) carryTo(x);
    EXPECT_FLOAT_EQ(cameraTarget.position.y, startY + 120);
}

}  // namespace
