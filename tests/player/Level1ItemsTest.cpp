// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Level1Fixture.h"
#include "support/WorldFixture.h"

#include "core/Settings.h"
#include "levels/Level1Geometry.h"
#include "levels/LevelRun.h"
#include "levels/LevelScene.h"
#include "player/Pickup.h"
#include "player/Player.h"
#include "player/PowSitting.h"
#include "player/WeaponBox.h"
#include "world/GameWorld.h"

#include <SDL.h>

#include <vector>

namespace {

// The first level with its prisoners, items and boxes, alone with the player where a test wants it.
class Level1ItemsTest : public Level1Test {
protected:
    // Leaves the player alone with the level's boxes, prisoners and items: no soldier, spawner or shot.
    static void sendTheEnemiesAway() {
        // Calling removeObject inside a loop over the same map works because the objects leave it
        // only in processRemovals below.
        for (const auto& [id, object] : gameWorld->objects[ENEMY])
            if (dynamic_cast<Breakable*>(object) == nullptr && dynamic_cast<PowSitting*>(object) == nullptr)
                gameWorld->removeObject(ENEMY, id);
        for (const int category : {VEHICLE, SPAWNER, ENEMY_SHOT})
            for (const auto& [id, object] : gameWorld->objects[category]) gameWorld->removeObject(category, id);
        gameWorld->processRemovals();
    }
};

TEST_F(Level1ItemsTest, PrisonersThenItemsThenWeaponBoxesComeLastInTheLevelsOrder) {
    const std::vector<PowSitting*> prisoners = allOf<PowSitting>(ENEMY);
    const std::vector<Pickup*> items = allOf<Pickup>(PICKUP);
    const std::vector<WeaponBox*> boxes = allOf<WeaponBox>(ENEMY);
    // The sizes are asserted first because the loops below pair the objects with the level's
    // tables by index.
    ASSERT_EQ(prisoners.size(), level1::prisoners.size());
    ASSERT_EQ(items.size(), 4u);
    ASSERT_EQ(boxes.size(), level1::weaponBoxes.size());
    for (size_t i = 0; i < prisoners.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(prisoners[i]->transform.position.x, level1::prisoners[i].at.x);
        EXPECT_EQ(prisoners[i]->content, level1::prisoners[i].content);
    }
    for (size_t i = 0; i < boxes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(boxes[i]->transform.position.x, level1::weaponBoxes[i].at.x);
        EXPECT_EQ(boxes[i]->content, level1::weaponBoxes[i].content);
    }
    EXPECT_NE(dynamic_cast<PigPickup*>(items[0]), nullptr);
    EXPECT_NE(dynamic_cast<FishPickup*>(items[1]), nullptr);
    EXPECT_NE(dynamic_cast<GrenadePickup*>(items[2]), nullptr);
    EXPECT_NE(dynamic_cast<GasCanPickup*>(items[3]), nullptr);
    EXPECT_FLOAT_EQ(items[3]->transform.size.x, 27);

    // Everything else the load built is older; what spawners and shots made since is younger.
    for (const auto& map : gameWorld->objects)
        for (const auto& [id, object] : map) {
            // A WeaponBox is a Pickup by type although the world keeps it under ENEMY, so the
            // first cast lets the boxes through too.
            const bool holder = dynamic_cast<Pickup*>(object) != nullptr || dynamic_cast<PowSitting*>(object);
            // Ids grow in the order of creation, so an object that is neither prisoner, item nor
            // box must lie outside the range from the first prisoner to the last box.
            EXPECT_TRUE(holder || id < prisoners.front()->id || id > boxes.back()->id) << id;
        }
    // The groups do not overlap: the last of one is older than the first of the next.
    EXPECT_LT(prisoners.back()->id, items.front()->id);
    EXPECT_LT(items.back()->id, boxes.front()->id);
}

TEST_F(Level1ItemsTest, EverythingPlacedSettlesOnTheLevelsBoxes) {
    // Three seconds at 60 frames a second, time enough for everything placed in the air to fall
    // and land.
    stepFrames(180);
    for (const PowSitting* prisoner : allOf<PowSitting>(ENEMY)) EXPECT_TRUE(prisoner->grounded) << prisoner->id;
    for (const Pickup* item : allOf<Pickup>(PICKUP)) EXPECT_TRUE(item->grounded) << item->id;
    for (const WeaponBox* box : allOf<WeaponBox>(ENEMY)) EXPECT_TRUE(box->grounded) << box->id;
}

TEST_F(Level1ItemsTest, TheQuaysWeaponBoxShotOpenArmsThePlayerWithTheMachineGunAndTheHudCountsIt) {
    // With the soldiers, spawners and their shots gone, the player can walk up to the box
    // undisturbed and open it with a shot of its own.
    sendTheEnemiesAway();
    WeaponBox* box = allOf<WeaponBox>(ENEMY).front();
    ASSERT_EQ(box->content, DROP_HMG);
    // The pistol uses no count, so the label shows "[]" where a number stands for the machine gun.
    EXPECT_EQ(hudText(level().ammoLabel), "[]");

    // Up the quay to within a shot of the box, then one pistol shot.
    pushKey(SDL_SCANCODE_RIGHT, true);
    while (player().transform.position.x < 400) stepFrame();
    pushKey(SDL_SCANCODE_RIGHT, false);
    stepFrame();
    tap(settings.shootKey);
    stepFrames(30);
    ASSERT_TRUE(box->broken);
    const std::vector<HmgPickup*> dropped = allOf<HmgPickup>(PICKUP);
    ASSERT_EQ(dropped.size(), 1u);
    // Breaking the box only drops the item; the weapon changes when the player touches it.
    EXPECT_EQ(currentWeapon, PISTOL);

    pushKey(SDL_SCANCODE_RIGHT, true);
    // At most 300 frames, five seconds, so a missed item fails the check below and does not hang
    // the test.
    for (int n = 0; n < 300 && !allOf<HmgPickup>(PICKUP).empty(); ++n) stepFrame();
    pushKey(SDL_SCANCODE_RIGHT, false);
    stepFrame();
    EXPECT_TRUE(allOf<HmgPickup>(PICKUP).empty()) << "walked over and taken";
    EXPECT_EQ(currentWeapon, HMG);
    EXPECT_EQ(ammo, 200);
    EXPECT_EQ(hudText(level().ammoLabel), "200");

    // The next press fires a burst of six from the machine gun.
    tap(settings.shootKey);
    stepFrames(60);
    // One tap, and 60 frames for the burst to run out: 200 - 6 = 194.
    EXPECT_EQ(ammo, 194);
    EXPECT_EQ(hudText(level().ammoLabel), "194");
}

TEST_F(Level1ItemsTest, TheLoosePigBeyondTheRockIsWorthAThousandPoints) {
    sendTheEnemiesAway();
    EXPECT_EQ(hudText(level().scoreLabel), "SCORE:0");
    pushKey(SDL_SCANCODE_RIGHT, true);
    while (player().transform.position.x < 500) stepFrame();
    // One jump from x 500 with right still held carries the player over the rock; the run then
    // goes on until the pig is taken or ten seconds are up.
    tap(settings.jumpKey);
    for (int n = 0; n < 600 && !allOf<PigPickup>(PICKUP).empty(); ++n) stepFrame();
    pushKey(SDL_SCANCODE_RIGHT, false);
    stepFrame();
    EXPECT_TRUE(allOf<PigPickup>(PICKUP).empty());
    EXPECT_EQ(score, 1000);
    EXPECT_EQ(hudText(level().scoreLabel), "SCORE:1000");
}

}  // namespace
