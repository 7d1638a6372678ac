// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/GameHarness.h"

#include "core/SceneMachine.h"
#include "enemies/BazookaSoldier.h"
#include "enemies/KnifeSoldiers.h"
#include "enemies/RocketDiver.h"
#include "enemies/Spawners.h"
#include "player/Buildings.h"
#include "player/PickupKind.h"
#include "world/GameWorld.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Checks what resetGameState(LEVEL1) has put into gameWorld before a single frame is stepped;
// leaving for the title screen clears up after each test. The first test reads the ENEMY category,
// the second the SPAWNER category. Both lean on iteration in id order, so an index into a list is
// a rank in the level's layout, and ids from the two categories can be compared to see what was
// placed before what.
class Level1EnemiesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        resetGameState(LEVEL1);
    }
    void TearDown() override { resetGameState(TITLE_SCREEN); }
};

// What the level's ENEMY category holds of this family, in id order: one letter a soldier or diver.
std::string enemyKinds() {
    std::string kinds;
    // The casts are independent, and an object that matches none of them adds no letter. That is
    // how the houses, which share this category, stay out of the string.
    for (const auto& [id, o] : gameWorld->objects[ENEMY]) {
        if (dynamic_cast<EliteSoldier*>(o)) kinds += 'E';
        if (dynamic_cast<RebelSoldier*>(o)) kinds += 'R';
        if (dynamic_cast<RocketDiver*>(o)) kinds += 'D';
        if (dynamic_cast<BazookaSoldier*>(o)) kinds += 'B';
    }
    return kinds;
}

// Gathers by dynamic_cast, so objects of classes derived from T count too, and keeps id order. The
// pointers are borrowed from the world and die with its objects. The list may be empty, so check
// the size before indexing.
template <class T>
std::vector<const T*> all() {
    std::vector<const T*> found;
    for (const auto& [id, o] : gameWorld->objects[ENEMY])
        if (auto* t = dynamic_cast<const T*>(o)) found.push_back(t);
    return found;
}

TEST_F(Level1EnemiesTest, SoldiersAndDiversStandWhereTheLevelPutsThemInItsOrder) {
    // Six elites on the quay, thirteen rebels, five divers, the water section's mix, two bazookas, and a rebel
    // and an elite on the boss platform.
    EXPECT_EQ(enemyKinds(), "EEEEEE" "RRRRRRRRRRRRR" "DDDDD" "RRERERERR" "BB" "RE");
    const auto elites = all<EliteSoldier>();
    // Fatal on purpose: drops has ten entries and elites[9] is read below. The ten are six on the
    // quay, three in the water section and one on the boss platform.
    ASSERT_EQ(elites.size(), 10u);
    EXPECT_FLOAT_EQ(elites[0]->transform.position.x, 300);
    EXPECT_FLOAT_EQ(elites[0]->transform.position.y, 56);
    // Listed by rank: 0 to 5 are the quay, 6 to 8 the water section, 9 the boss platform.
    const int drops[] = {-1, -1, -1, -1, -1, -1, DROP_GRENADES, DROP_GRENADES, DROP_HMG, DROP_GRENADES};
    for (size_t i = 0; i < elites.size(); ++i) {
        EXPECT_EQ(elites[i]->dropType, drops[i]) << i;
        EXPECT_FALSE(elites[i]->aggressive);
    }
    EXPECT_FLOAT_EQ(elites[9]->transform.position.x, 3950);
    const auto rebels = all<RebelSoldier>();
    ASSERT_EQ(rebels.size(), 20u);
    for (const RebelSoldier* r : rebels) {
        EXPECT_FALSE(r->noRetreat);
        EXPECT_FALSE(r->aggressive);
    }
    EXPECT_FLOAT_EQ(rebels[12]->transform.position.x, 1750);
    EXPECT_FLOAT_EQ(rebels[12]->transform.position.y, 23);
    // This loop would pass on an empty list; the five D's in the string above are what rule that
    // out.
    for (const RocketDiver* d : all<RocketDiver>()) {
        EXPECT_FLOAT_EQ(d->transform.position.y, 25);
        EXPECT_FLOAT_EQ(d->rocketSpeed, -200);
    }
    const auto bazookas = all<BazookaSoldier>();
    ASSERT_EQ(bazookas.size(), 2u);
    EXPECT_TRUE(bazookas[0]->stationary);
    EXPECT_FLOAT_EQ(bazookas[1]->transform.position.x, 3060);
    EXPECT_FLOAT_EQ(bazookas[1]->transform.position.y, 131);
}

TEST_F(Level1EnemiesTest, ThreeSpawnersFeedTheQuayTheWaterAndTheBossPlatformFromTheRight) {
    struct Expected {
        float x, y, w, h, interval;
        int limit;
        bool elite;
    };
    // x is the left edge and y the bottom one, so the first area spans 0 to 1520, the second 1880
    // to 2580 and the third 3810 to 4210.
    const Expected expected[] = {
        {0, 20, 1520, 200, 2, 30, false},
        {1880, 20, 700, 200, 2, 10, false},
        {3810, 120, 400, 200, 5, 1, true},
    };
    // The houses bring their own three; they are theirs, not the level's.
    std::set<uint32_t> housesOwn;
    for (const House1* house : all<House1>()) housesOwn.insert(house->spawners.begin(), house->spawners.end());
    for (const House2* house : all<House2>()) housesOwn.insert(house->spawner);
    ASSERT_EQ(housesOwn.size(), 3u);
    std::vector<std::pair<uint32_t, GameObject*>> spawners;
    for (const auto& entry : gameWorld->objects[SPAWNER])
        if (housesOwn.count(entry.first) == 0) spawners.push_back(entry);
    // Must stop the test on a mismatch: the loop indexes expected once per spawner, and the ids
    // below are read by stepping an iterator three times.
    ASSERT_EQ(spawners.size(), 3u);
    size_t i = 0;
    for (const auto& [id, object] : spawners) {
        SCOPED_TRACE(i);
        const auto* s = dynamic_cast<const Spawner*>(object);
        ASSERT_NE(s, nullptr);
        const Expected& e = expected[i++];
        EXPECT_FLOAT_EQ(s->transform.topLeft().x, e.x);
        EXPECT_FLOAT_EQ(s->transform.bottomRight().y, e.y);
        EXPECT_FLOAT_EQ(s->transform.size.x, e.w);
        EXPECT_FLOAT_EQ(s->transform.size.y, e.h);
        EXPECT_FLOAT_EQ(s->interval, e.interval);
        EXPECT_EQ(s->limit, e.limit);
        EXPECT_EQ(s->placement, GROUND);
        EXPECT_TRUE(s->rightSide);
        if (e.elite) {
            const auto* elites = dynamic_cast<const EliteSoldierSpawner*>(s);
            ASSERT_NE(elites, nullptr);
            EXPECT_TRUE(elites->randomDrop);
        } else {
            const auto* rebels = dynamic_cast<const RebelSoldierSpawner*>(s);
            ASSERT_NE(rebels, nullptr);
            EXPECT_FALSE(rebels->noRetreat);
            EXPECT_FALSE(rebels->aggressive);
        }
    }
    // The first comes before every soldier, the second after the last diver, the third after the last elite.
    auto spawner = spawners.begin();
    // The initialisers run from left to right, each finished before the next, so the iterator
    // steps are well ordered.
    const uint32_t first = (spawner++)->first, second = (spawner++)->first, third = spawner->first;
    EXPECT_LT(first, all<EliteSoldier>().front()->id);
    EXPECT_GT(second, all<RocketDiver>().back()->id);
    // Index 13 is the first rebel after the opening thirteen, so the second spawner sits between
    // the last diver and the water section's mix.
    EXPECT_LT(second, all<RebelSoldier>()[13]->id);
    EXPECT_GT(third, all<EliteSoldier>().back()->id);
}

}  // namespace
