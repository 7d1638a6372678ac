// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/GameHarness.h"
#include "support/LevelLayout.h"

#include "core/SceneMachine.h"
#include "enemies/BazookaSoldier.h"
#include "enemies/KnifeSoldiers.h"
#include "enemies/Mordak.h"
#include "enemies/RocketDiver.h"
#include "enemies/Spawners.h"
#include "enemies/Vantor.h"
#include "levels/BossFightEvents.h"
#include "levels/TriggerEvents.h"
#include "player/Buildings.h"
#include "player/Player.h"
#include "player/PowSitting.h"
#include "player/WeaponBox.h"
#include "render/RenderObject.h"
#include "render/StaticRenderObject.h"
#include "world/GameWorld.h"

#include <string>

// Both variants of the harbour level, built as the game loads them, checked against a few key objects
// written down by hand from the level's design.
namespace {

// Loads each variant of the level and holds the resulting world against a list of keys, which give
// a name, a category, a type and a position, in some cases also a size and a check of the object's
// own fields. Keys that hold for both variants are constants shared by the two tests; the rest are
// written into each test's own list. A list speaks only for the objects it names, so counts by
// type follow it to catch extra or lost ones. Going back to the title screen afterwards keeps the
// level from staying loaded for the next test.
class Level1LayoutTest : public GameTest {
protected:
    void TearDown() override { resetGameState(TITLE_SCREEN); }
};

// The limit is captured by value because the check runs long after this function has returned. The
// cast is unchecked, so this belongs only in keys whose type derives from Spawner.
auto spawnerLimit(int limit) {
    return [limit](const GameObject& o) { EXPECT_EQ(static_cast<const Spawner&>(o).limit, limit); };
}

// Serves the normal and the hard fight alike, reading both as VantorFightEvent; the cast holds
// only while VantorFightEventHard derives from it.
auto helicopterFight() {
    return [](const GameObject& o) {
        const auto& fight = static_cast<const VantorFightEvent&>(o);
        EXPECT_TRUE(fight.lockCamera);
        EXPECT_FALSE(fight.flipped);
        EXPECT_FLOAT_EQ(fight.speed, 75);
    };
}

// For SpecialSoldier keys only, as the cast is unchecked. The flag tells apart soldiers that
// otherwise share a type, such as those at x 345 (false) and x 1330 (true) in the hard variant.
auto special(bool ambusher) {
    return [ambusher](const GameObject& o) { EXPECT_EQ(static_cast<const SpecialSoldier&>(o).ambusher, ambusher); };
}

// Both tests use the keys from here to the last weapon box, so changing one changes what is
// expected of both variants. The numbers are x and y, then width and height where the size
// matters.
const Key picture{"the level's picture", SCENERY, typeid(StaticRenderObject), 0, 0, 4153, 374};
const Key house1{"first house", ENEMY, typeid(House1), 2877, 55};
const Key house2{"second house", ENEMY, typeid(House2), 2952, 32};
const Key firstRise{"first ramp rise", EVENT, typeid(MoveCameraTargetEvent), 3225, 0, 20, 300};
const Key bossPicture{"the boss's lair", SCENERY, typeid(StaticRenderObject), 3769, 80, 383, 288};
const Key player{"player", 0, typeid(Player), 90, 54};
const Key firstDiver{"first diver", ENEMY, typeid(RocketDiver), 2010, 25};
const Key topTank{"top tank", VEHICLE, typeid(Mordak), 3740, 161};
// The limit of 1 is the same in both variants, unlike that of the first rebel spawner, which goes
// from 30 to 50.
const Key eliteSpawner{"boss platform's elite spawner", SPAWNER, typeid(EliteSoldierSpawner), 3810, 120, 400, 200,
                       spawnerLimit(1)};
const Key prisoner{"first prisoner", ENEMY, typeid(PowSitting), 3230, 24};
const Key lastWeaponBox{"last weapon box", ENEMY, typeid(WeaponBox), 2613, 105};

TEST_F(Level1LayoutTest, Level1HoldsItsKeyObjectsInTheirOrder) {
    resetGameState(LEVEL1);
    // The sequence is part of the expectation and does not follow x: the boss fight at 3900 comes
    // before the player at 90, and the first diver at 2010 before the spawner at 1880. A new key
    // has to go where its object comes in the level's order, not where it stands.
    expectInOrder({
        picture,
        {"first rebel spawner", SPAWNER, typeid(RebelSoldierSpawner), 0, 20, 1520, 200, spawnerLimit(30)},
        {"helicopter fight", EVENT, typeid(VantorFightEvent), 1630, 0, 20, 200, helicopterFight()},
        house1,
        house2,
        firstRise,
        {"boss fight, from the platform up", EVENT, typeid(GorvalindEvent), 3900, 131, 20, 300},
        bossPicture,
        player,
        {"first quay elite", ENEMY, typeid(EliteSoldier), 300, 56},
        {"last quay rebel", ENEMY, typeid(RebelSoldier), 1750, 23},
        firstDiver,
        {"water section's spawner", SPAWNER, typeid(RebelSoldierSpawner), 1880, 20, 700, 200, spawnerLimit(10)},
        topTank,
        eliteSpawner,
        prisoner,
        lastWeaponBox,
    });
    EXPECT_EQ(countOf<EliteSoldier>(ENEMY), 10);
    EXPECT_EQ(countOf<SpecialSoldier>(ENEMY), 0);
    // The helicopter fight is present only as an event when the level loads; no Vantor exists yet.
    EXPECT_EQ(countOf<Vantor>(ENEMY), 0);
    EXPECT_EQ(countOf<Mordak>(VEHICLE), 3);
    EXPECT_EQ(countOf<RocketDiver>(ENEMY), 5);
    EXPECT_EQ(countOf<BazookaSoldier>(ENEMY), 2);
    // 80 ramp rises and one on the boss platform, the houses' two locks, the two fights.
    EXPECT_EQ(gameWorld->objects[EVENT].size(), 85u);
}

TEST_F(Level1LayoutTest, TheHardVariantSwapsSoldiersAndFightsInPlaceAndAddsItsEnemiesAtTheEnd) {
    resetGameState(LEVEL1_HARD);
    // Swapped objects keep their coordinates and their place in the list: the elite at 300, 56
    // becomes a rebel, the rebel at 1750, 23 an ambusher. What the variant adds comes after the
    // last weapon box, whatever its x, so the rebel at x 10 is near the end.
    expectInOrder({
        picture,
        {"first rebel spawner, larger", SPAWNER, typeid(RebelSoldierSpawner), 0, 20, 1520, 200, spawnerLimit(50)},
        {"hard helicopter fight", EVENT, typeid(VantorFightEventHard), 1630, 0, 20, 200, helicopterFight()},
        house1,
        house2,
        firstRise,
        {"hard boss fight, at any height", EVENT, typeid(GorvalindEventHard), 3900, 0, 20, 300},
        bossPicture,
        player,
        {"a rebel where the first elite stood", ENEMY, typeid(RebelSoldier), 300, 56},
        {"a special soldier where the second stood", ENEMY, typeid(SpecialSoldier), 345, 56, 0, 0, special(false)},
        {"an unchanged rebel", ENEMY, typeid(RebelSoldier), 1070, 103},
        {"an ambusher on the first platforms", ENEMY, typeid(SpecialSoldier), 1330, 23, 0, 0, special(true)},
        {"the last quay soldier, an ambusher", ENEMY, typeid(SpecialSoldier), 1750, 23, 0, 0, special(true)},
        firstDiver,
        {"water section's special spawner", SPAWNER, typeid(SpecialSoldierSpawner), 1880, 20, 700, 200,
         spawnerLimit(10)},
        {"an unchanged water elite", ENEMY, typeid(EliteSoldier), 2280, 98},
        topTank,
        eliteSpawner,
        prisoner,
        lastWeaponBox,
        {"helicopter over the start", ENEMY, typeid(Vantor), 50, 320, 0, 0,
         [](const GameObject& o) {
             // This helicopter is in the world from the start, so its own fields are read, not
             // those of a fight event as in helicopterFight.
             const auto& helicopter = static_cast<const Vantor&>(o);
             EXPECT_EQ(helicopter.sprite.render->flip, 1);
             EXPECT_FLOAT_EQ(helicopter.speed, 75);
             EXPECT_FALSE(helicopter.unlockCamera);
         }},
        {"rebel behind the start", ENEMY, typeid(RebelSoldier), 10, 56},
        {"first added tank", VEHICLE, typeid(Mordak), 1000, 56},
        {"last added tank", VEHICLE, typeid(Mordak), 2600, 56},
        {"first added diver", ENEMY, typeid(RocketDiver), 600, 10},
        {"last added diver", ENEMY, typeid(RocketDiver), 3770, 60},
        {"first added bazooka soldier", ENEMY, typeid(BazookaSoldier), 950, 135},
        {"last added bazooka soldier", ENEMY, typeid(BazookaSoldier), 2500, 150},
    });
    // Set against the normal counts, elites fall from 10 to 4 and special soldiers rise from 0 to
    // 9.
    EXPECT_EQ(countOf<EliteSoldier>(ENEMY), 4);
    EXPECT_EQ(countOf<SpecialSoldier>(ENEMY), 9);
    // Five more tanks than the normal 3, ten more divers than 5 and eight more bazooka soldiers
    // than 2. The list names just the first and last added of each, so these totals cover the ones
    // between.
    EXPECT_EQ(countOf<Mordak>(VEHICLE), 8);
    EXPECT_EQ(countOf<RocketDiver>(ENEMY), 15);
    EXPECT_EQ(countOf<BazookaSoldier>(ENEMY), 10);
    // The same total as in the normal variant, because the hard fights replace the normal ones and
    // are not added beside them.
    EXPECT_EQ(gameWorld->objects[EVENT].size(), 85u);
}

}  // namespace
