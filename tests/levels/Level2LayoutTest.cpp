// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/GameHarness.h"
#include "support/LevelLayout.h"

#include "core/SceneMachine.h"
#include "enemies/BazookaSoldier.h"
#include "enemies/KnifeSoldiers.h"
#include "enemies/Mordak.h"
#include "enemies/RocketDiver.h"
#include "enemies/Spawners.h"
#include "levels/BossFightEvents.h"
#include "levels/TriggerEvents.h"
#include "player/Buildings.h"
#include "player/PickupKind.h"
#include "player/Player.h"
#include "player/PowSitting.h"
#include "player/WeaponBox.h"
#include "render/AnimatedObject.h"
#include "render/RenderScene.h"
#include "render/StaticRenderObject.h"
#include "world/StaticBoxRules.h"

#include <limits>
#include <string>

// The street level, built as the game loads it, checked against a few key objects and boxes written down by
// hand from the level's design.
namespace {

// Loads LEVEL2 and holds the resulting world against tables of expected objects and boxes. The
// factories return small checks that table rows carry, so a row can also test fields of its
// object's own type. The first test looks up sampled objects and then counts whole types, which
// covers those no row names. The second finds static boxes by their edges and checks their order.
// Both read the global world that the fixture loads before a test and leaves for the title screen
// afterwards.
class Level2LayoutTest : public GameTest {
protected:
    // No frame is stepped here or in the tests, so objects are checked where loading put them.
    void SetUp() override {
        GameTest::SetUp();
        resetGameState(LEVEL2);
    }
    void TearDown() override { resetGameState(TITLE_SCREEN); }
};

// Stands for no height limit: finite ground heights lie below it, and it equals itself, so the
// exact comparison of maxGroundY still works.
constexpr float anyHeight = std::numeric_limits<float>::infinity();

// Captures by value because the lambda is kept in a table row and runs after this call has
// returned. The cast inside checks nothing at run time, so only rows whose type derives from
// Spawner may use it.
auto spawner(float rate, float maxGroundY, int limit, bool rightSide = true) {
    return [=](const GameObject& o) {
        const auto& s = static_cast<const Spawner&>(o);
        // Rows give a rate and the object holds its inverse: 0.25 becomes 4, and 10 becomes 0.1.
        EXPECT_FLOAT_EQ(s.interval, 1 / rate);
        EXPECT_EQ(s.placement, GROUND);
        EXPECT_EQ(s.maxGroundY, maxGroundY);
        EXPECT_EQ(s.limit, limit);
        EXPECT_EQ(s.rightSide, rightSide);
    };
}

// Serves both helicopter events, since the beach fight's own type is read through VantorFightEvent
// and its three fields.
auto fight(bool lockCamera, bool flipped, float speed) {
    return [=](const GameObject& o) {
        const auto& f = static_cast<const VantorFightEvent&>(o);
        EXPECT_EQ(f.lockCamera, lockCamera);
        EXPECT_EQ(f.flipped, flipped);
        EXPECT_FLOAT_EQ(f.speed, speed);
    };
}

// The layer is not read from the object: the scene keeps the ids of each layer, and this one must
// contain the object's id.
auto onLayer(int layer) {
    return [layer](const GameObject& o) { EXPECT_EQ(renderScene->layers[layer].count(o.id), 1u); };
}

// T appears only in the body and can't be deduced, so a row has to name it, as in
// holding<PowSitting>(DROP_HMG).
template <class T>
auto holding(int content) {
    return [content](const GameObject& o) { EXPECT_EQ(static_cast<const T&>(o).content, content); };
}

auto hitPoints(int points) {
    return [points](const GameObject& o) { EXPECT_EQ(static_cast<const Blockade&>(o).hitPoints, points); };
}

TEST_F(Level2LayoutTest, TheStreetHoldsItsKeyObjectsInTheirOrder) {
    // The rows are a sample in the expected order, so a new one goes in at its place and not at
    // the end. Five of the ten cars are listed, and of the six balconies the first and the last.
    expectInOrder({
        {"the street", SCENERY, typeid(StaticRenderObject), 0, 0, 4304, 224, onLayer(LAYER_SCENERY)},
        {"the beach", DECORATION, typeid(AnimatedObject), 1523, 64, 93, 81, onLayer(LAYER_SCENERY)},
        {"the first car", SCENERY, typeid(StaticRenderObject), -20, 25, 87, 45},
        {"the car of type 2", SCENERY, typeid(StaticRenderObject), 400, 25, 87, 45},
        {"the car of type 5 in town", SCENERY, typeid(StaticRenderObject), 1150, 25, 73, 41},
        {"weapon box over it", ENEMY, typeid(WeaponBox), 1155, 60, 0, 0, holding<WeaponBox>(DROP_HMG)},
        {"the car of type 3 by the harbour", SCENERY, typeid(StaticRenderObject), 2350, 25, 87, 51},
        {"the last car", SCENERY, typeid(StaticRenderObject), 2800, 25, 73, 41},
        {"weapon box over it", ENEMY, typeid(WeaponBox), 2800, 60, 0, 0, holding<WeaponBox>(DROP_ROCKET_LAUNCHER)},
        {"first balcony, in front", SCENERY, typeid(StaticRenderObject), 137, 139, 46, 23, onLayer(LAYER_FOREGROUND)},
        {"last balcony", SCENERY, typeid(StaticRenderObject), 1049, 139, 46, 23, onLayer(LAYER_FOREGROUND)},
        {"town rebels", SPAWNER, typeid(RebelSoldierSpawner), 0, 0, 1397, 224, spawner(0.6f, 100, 4)},
        {"harbour rebels", SPAWNER, typeid(RebelSoldierSpawner), 1705, 0, 1100, 224, spawner(0.6f, 125, 7)},
        {"dense rebels", SPAWNER, typeid(RebelSoldierSpawner), 2805, 0, 340, 224, spawner(10, 125, 7)},
        {"dense knife soldier", SPAWNER, typeid(SpecialSoldierSpawner), 2805, 0, 340, 224, spawner(10, 125, 1)},
        {"elites", SPAWNER, typeid(EliteSoldierSpawner), 3155, 0, 360, 224, spawner(0.3f, 125, 10)},
        {"bazookas from behind", SPAWNER, typeid(BazookaSoldierSpawner), 3130, 0, 350, 224,
         spawner(0.25f, anyHeight, 3, false)},
        {"prisoner on the first balcony", ENEMY, typeid(PowSitting), 145, 149, 0, 0,
         holding<PowSitting>(DROP_GRENADES)},
        {"last prisoner", ENEMY, typeid(PowSitting), 2550, 27, 0, 0, holding<PowSitting>(DROP_HMG)},
        {"player", 0, typeid(Player), 90, 27},
        {"first diver", ENEMY, typeid(RocketDiver), 704, 20},
        {"the last diver", ENEMY, typeid(RocketDiver), 3400, 21},
        {"its puddle", SCENERY, typeid(StaticRenderObject), 3404, 25, 53, 15, onLayer(LAYER_SCENERY)},
        {"first elite", ENEMY, typeid(EliteSoldier), 300, 27, 0, 0,
         [](const GameObject& o) {
             EXPECT_EQ(static_cast<const EliteSoldier&>(o).dropType, DROP_GRENADES);
             EXPECT_FALSE(static_cast<const EliteSoldier&>(o).aggressive);
         }},
        {"last elite", ENEMY, typeid(EliteSoldier), 700, 27, 0, 0,
         [](const GameObject& o) { EXPECT_EQ(static_cast<const EliteSoldier&>(o).dropType, DROP_FLAMESHOT); }},
        {"first balcony bazooka", ENEMY, typeid(BazookaSoldier), 385, 135, 0, 0,
         [](const GameObject& o) { EXPECT_TRUE(static_cast<const BazookaSoldier&>(o).stationary); }},
        {"last balcony bazooka", ENEMY, typeid(BazookaSoldier), 1072, 150},
        {"first tank", VEHICLE, typeid(Mordak), 2000, 27, 0, 0,
         [](const GameObject& o) { EXPECT_TRUE(static_cast<const Mordak&>(o).facingLeft); }},
        {"last tank", VEHICLE, typeid(Mordak), 3700, 27},
        {"beach fight", EVENT, typeid(BeachVantorFightEvent), 1500, 0, 20, 300, fight(true, false, 75)},
        {"second helicopter", EVENT, typeid(VantorFightEvent), 2073, 0, 20, 300, fight(false, true, 100)},
        {"first blockade", ENEMY, typeid(Blockade), 3067, 6, 83, 127, hitPoints(50)},
        {"its lock, 126 before it", EVENT, typeid(UsableCameraLockEvent), 2941, 25, 20, 300},
        {"ambush", EVENT, typeid(AmbushEvent), 3325, 0, 20, 300},
        {"second blockade", ENEMY, typeid(Blockade), 3451, 6, 83, 127, hitPoints(100)},
        {"the end's lock", EVENT, typeid(LockCameraEvent), 4030, 25, 20, 300},
        {"outhouse", ENEMY, typeid(Outhouse), 4150, 25, 70, 70},
    });
    // The second blockade's lock, 126 before it, stands where the ambush does.
    EXPECT_NE(find({"second blockade's lock", EVENT, typeid(UsableCameraLockEvent), 3325, 25, 20, 300}), nullptr);
    // The street, ten cars, six balconies and the puddle.
    EXPECT_EQ(countOf<StaticRenderObject>(SCENERY), 18);
    // Rows name only the first and last diver, elite, bazooka soldier, prisoner and tank, so these
    // counts cover what stands between: three divers leave one in the middle, five prisoners leave
    // three.
    EXPECT_EQ(countOf<RocketDiver>(ENEMY), 3);
    EXPECT_EQ(countOf<EliteSoldier>(ENEMY), 3);
    EXPECT_EQ(countOf<BazookaSoldier>(ENEMY), 5);
    EXPECT_EQ(countOf<PowSitting>(ENEMY), 5);
    EXPECT_EQ(countOf<WeaponBox>(ENEMY), 2);
    EXPECT_EQ(countOf<Mordak>(VEHICLE), 3);
    // The level's six and the beach fight's own bazooka spawner.
    EXPECT_EQ(gameWorld->objects[SPAWNER].size(), 7u);
    // Two helicopter fights, two blockade locks, the ambush and the end's lock are all looked up
    // above, so one more event of whatever kind fails here.
    EXPECT_EQ(gameWorld->objects[EVENT].size(), 6u);
}

// The boxes a player stands on or runs into, by their edges, in the order the level adds them: the ground
// first, the cars' pairs, the ledges and the walkway, the balconies, then the road blocks.
TEST_F(Level2LayoutTest, TheStreetsBoxesStandWhereItsCarsBalconiesAndRoadBlocksAre) {
    // Edges instead of position, size and pivot, so a row fits a box whatever its pivot is.
    struct Box {
        const char* what;
        float left, right, bottom, top;
        bool platform;
    };
    const Box keys[] = {
        {"ground", 0, 4304, 0, 27, false},
        {"car 2's body", 414, 454, 25, 66, false},
        {"car 2's cabin", 414, 476, 25, 50, false},
        {"last car's cabin", 2837, 2854, 25, 63, false},
        {"first awning", 83, 128, 105, 117, true},
        {"walkway", 3006, 3871, 125, 137, true},
        {"first balcony", 146, 176, 137, 149, true},
        {"last balcony", 1058, 1088, 137, 149, true},
        {"first road block", 3097, 3172, 6, 113, false},
        {"second road block", 3481, 3556, 6, 113, false},
    };
    const auto& boxes = gameWorld->staticBoxes;
    // Edges must match exactly: a box that is off by a fraction counts as missing.
    const auto isAt = [](const Transform& t, const Box& key) {
        return boxRules::left(t) == key.left && boxRules::right(t) == key.right && boxRules::bottom(t) == key.bottom &&
               boxRules::top(t) == key.top;
    };
    size_t previous = 0;
    for (const Box& key : keys) {
        SCOPED_TRACE(key.what);
        // Each search starts again from the first box, so a box in the wrong place is reported as
        // out of order and not as missing.
        size_t index = 0;
        while (index < boxes.size() && !isAt(boxes[index].transform, key)) ++index;
        // Has to stop the test, because with no match index equals boxes.size() and the lines
        // below would read past the end.
        ASSERT_LT(index, boxes.size()) << "missing";
        EXPECT_EQ(boxes[index].platform, key.platform);
        EXPECT_TRUE(boxes[index].active);
        // Only relative order counts: after a match at index 3 the next key may stand at 4 or at
        // 20, but not at 2.
        EXPECT_GE(index, previous) << "added before the box above it";
        previous = index;
    }
    // The ground, two for each of the ten cars, twelve ledges, six balconies, two road blocks.
    EXPECT_EQ(boxes.size(), 1u + 20 + 12 + 6 + 2);
}

}  // namespace
