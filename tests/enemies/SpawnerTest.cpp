// SPDX-License-Identifier: GPL-3.0-or-later
#include "EnemyFixture.h"

#include "core/FrameTimer.h"
#include "enemies/BazookaSoldier.h"
#include "enemies/KnifeSoldiers.h"
#include "enemies/Spawners.h"

#include <functional>
#include <set>

namespace {

using SpawnerTest = EnemyTest;

// The view spans x 0 to 304: soldiers appear 25 units beyond either edge.
constexpr float rightSpawnX = 329, leftSpawnX = -25;

// moveBy takes an offset, so the target is turned into a difference: from 40 to 150 it moves by
// 110.
void movePlayerTo(float x) {
    GameObject* player = gameWorld->player;
    player->moveBy(Vec2(x - player->transform.position.x, 0));
}

// Checks the countdown in three phases: frozen outside the area, running inside until a soldier
// comes, then frozen again after the player leaves.
TEST_F(SpawnerTest, ItSpawnsOnlyWhileThePlayerIsInItsAreaAndTheCountdownWaitsOutside) {
    // Without gravity the player keeps its height through hundreds of frames, so only its x
    // decides whether it is inside the area.
    playerAt(40)->gravity = 0;
    // The 0.5 is a rate in soldiers a second, which gives the mean interval of 1 / 0.5 = 2 s. The
    // limit of -1 means no limit.
    auto* spawner = new RebelSoldierSpawner(Transform(100, 20, 100, 200, 0, 1), 0.5f, onGround(), true, -1, false, false);
    EXPECT_GE(spawner->spawnTimer, 1.0f);  // between half and one and a half intervals of 2 s
    EXPECT_LE(spawner->spawnTimer, 3.0f);
    const float first = spawner->spawnTimer;
    // 300 frames are 5 s, longer than the longest possible wait of 3 s, so a countdown that kept
    // running would have expired.
    frames(300);
    EXPECT_FLOAT_EQ(spawner->spawnTimer, first);
    EXPECT_EQ(rebelSoldierCount, 0);

    movePlayerTo(150);
    int waited = 0;
    while (rebelSoldierCount == 0 && waited < 400) {
        frame();
        ++waited;
    }
    // The wait is converted from frames to seconds and must match the first timer value within two
    // frames. This shows that the time spent outside did not count.
    EXPECT_NEAR(waited / 60.0f, first, 2.0f / 60);
    ASSERT_EQ(rebelSoldierCount, 1);
    const RebelSoldier* soldier = nullptr;
    for (const auto& [id, o] : gameWorld->objects[ENEMY]) soldier = dynamic_cast<RebelSoldier*>(o);
    // The x tolerance of 1.2 used below covers one step at walking speed, as 70 / 60 is about
    // 1.17.
    ASSERT_NE(soldier, nullptr);
    // Created this frame and moved once: on the ground just beyond the right edge, and not waiting there.
    EXPECT_NEAR(soldier->transform.position.x, rightSpawnX, 1.2f);
    EXPECT_NEAR(soldier->transform.position.y, groundTop, 0.01f);
    // It stands at 329 while the view ends at 304, yet it must not count as off screen, or it
    // would wait there and never walk in.
    EXPECT_FALSE(gameWorld->isRightOfScreen(soldier->bodyBoxes.front().transform));
    EXPECT_GE(spawner->spawnTimer, 1.0f);
    EXPECT_LE(spawner->spawnTimer, 3.0f);

    movePlayerTo(40);
    const float paused = spawner->spawnTimer;
    frames(300);
    EXPECT_FLOAT_EQ(spawner->spawnTimer, paused);
    EXPECT_EQ(rebelSoldierCount, 1);
}

// Each spawner creates its own class and caps on that class's live count; the timer restarts on every
// expiry, whether or not a soldier came.
TEST_F(SpawnerTest, EachSpawnerStopsAtItsLimitAndResumesWhenOneOfItsSoldiersIsGone) {
    using Make = std::function<Spawner*(const Transform&)>;
    // count points to the class's live counter, so each read gives the current number.
    struct Case {
        const char* what;
        Make make;
        const int* count;
    };
    const Case cases[] = {
        {"rebel", [](const Transform& a) { return new RebelSoldierSpawner(a, 10, onGround(), true, 2, false, false); },
         &rebelSoldierCount},
        {"elite", [](const Transform& a) { return new EliteSoldierSpawner(a, 10, onGround(), true, 2, true); },
         &eliteSoldierCount},
        {"special", [](const Transform& a) { return new SpecialSoldierSpawner(a, 10, onGround(), true, 2, false, false); },
         &specialSoldierCount},
        {"bazooka", [](const Transform& a) { return new BazookaSoldierSpawner(a, 10, onGround(), true, 2); },
         &bazookaSoldierCount},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gameWorld->clear();
        gameWorld->addScreenEdgeBoxes();
        addBox(-500, 0, 3000, groundTop, false);
        playerAt(40)->gravity = 0;
        Spawner* spawner = c.make(Transform(0, 20, 300, 200, 0, 1));
        // A rate of 10 gives intervals near 0.1 s, so one second offers many more chances than the
        // two soldiers allowed.
        frames(60);  // about ten expiries
        EXPECT_EQ(*c.count, 2);
        // A positive timer at the limit shows that it restarts even when no soldier is created.
        EXPECT_GT(spawner->spawnTimer, 0);
        GameObject* one = gameWorld->objects[ENEMY].begin()->second;
        gameWorld->removeObject(ENEMY, one->id);
        // Half a second is longer than the longest interval of 0.15 s, so the free place must be
        // filled by now.
        frames(30);
        EXPECT_EQ(*c.count, 2);
        // Counting the whole category as well shows that no soldier of another class was created.
        EXPECT_EQ(countOf(ENEMY), 2);
    }
    gameWorld->clear();
}

TEST_F(SpawnerTest, SoldiersStandOnTheHighestGroundBelowTheCapOrAtTheFixedHeight) {
    struct Case {
        const char* what;
        SpawnPlacement where;
        bool rightSide;
        bool roofDisabled;
        float x, y;
    };
    const Case cases[] = {
        {"on the roof", onGround(), true, false, rightSpawnX, 100},
        {"disabled roof still counts", onGround(), true, true, rightSpawnX, 100},
        {"under the roof", onGround(100), true, false, rightSpawnX, groundTop},
        {"fixed", atHeight(150), true, false, rightSpawnX, 150},
        {"left side", onGround(), false, false, leftSpawnX, groundTop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gameWorld->clear();
        gameWorld->addScreenEdgeBoxes();
        addBox(-500, 0, 3000, groundTop, false);
        // It spans x 320 to 420 and so covers the column at 329. Its top is 90 + 10 = 100, which
        // the cap of 100 in the third case excludes.
        addBox(320, 90, 100, 10, false);  // a roof at 100 over the right spawn column
        // The roof is named by number here, so the order of the addBox calls above matters.
        if (c.roofDisabled) gameWorld->disableStaticBox(1);
        playerAt(40)->gravity = 0;
        Spawner* spawner = new RebelSoldierSpawner(Transform(0, 20, 300, 200, 0, 1), 1, c.where, c.rightSide, -1, false, false);
        spawner->spawnTimer = 0;
        // With no time passing the new soldier neither falls nor walks, so its position can be
        // compared exactly. The timer stays at 0, which must already count as expired.
        deltaTime = 0;
        gameWorld->update();  // spawns without moving anything yet
        ASSERT_EQ(rebelSoldierCount, 1);
        const GameObject* soldier = gameWorld->objects[ENEMY].begin()->second;
        EXPECT_FLOAT_EQ(soldier->transform.position.x, c.x);
        EXPECT_FLOAT_EQ(soldier->transform.position.y, c.y);
    }
    gameWorld->clear();
}

TEST_F(SpawnerTest, WithoutGroundAtTheColumnItRetriesEveryFrame) {
    gameWorld->staticBoxes.clear();
    // The floor ends at 300, short of the spawn column at 329, so the search for ground finds
    // nothing.
    addBox(0, 0, 300, groundTop, false);  // ends inside the view: nothing under the right spawn column
    playerAt(40)->gravity = 0;
    Spawner* spawner = new RebelSoldierSpawner(Transform(0, 20, 300, 200, 0, 1), 1, onGround(), true, -1, false, false);
    spawner->spawnTimer = 0;
    frames(30);
    EXPECT_EQ(rebelSoldierCount, 0);
    // Unlike at the limit, a failed search leaves the timer expired, so each following frame tries
    // again.
    EXPECT_LE(spawner->spawnTimer, 0);
    addBox(300, 0, 100, 30, false);
    // One frame is enough once there is ground from 300 to 400, as the spawner was already due.
    frame();
    EXPECT_EQ(rebelSoldierCount, 1);
    EXPECT_GT(spawner->spawnTimer, 0);
}

// Random drops: the six pickups and "nothing" (6), equally likely; without randomDrop never a drop.
TEST_F(SpawnerTest, EliteSpawnersRollTheirDropEvenAtTheLimit) {
    playerAt(40)->gravity = 0;
    auto* random = new EliteSoldierSpawner(Transform(0, 20, 300, 200, 0, 1), 1, onGround(), true, -1, true);
    std::set<int> drops;
    // With seven equally likely values, the chance that 200 draws miss a given one is (6/7)^200,
    // about 4 in 10^14, so the full set can be expected.
    for (int i = 0; i < 200; ++i) {
        // Calling spawn directly skips the timer and the area check and leaves just the drop and
        // the limit to test.
        random->spawn(Vec2(100, groundTop));
        // The map is ordered by id, so its last entry is the newest soldier.
        auto* elite = dynamic_cast<EliteSoldier*>(gameWorld->objects[ENEMY].rbegin()->second);
        drops.insert(elite->dropType);
        gameWorld->removeObject(ENEMY, elite->id);
        // Removal is carried out at once without running a frame, so the world stays empty between
        // draws.
        gameWorld->processRemovals();
    }
    EXPECT_EQ(drops, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));

    auto* plain = new EliteSoldierSpawner(Transform(0, 20, 300, 200, 0, 1), 1, onGround(), true, 1, false);
    plain->spawn(Vec2(100, groundTop));
    EXPECT_EQ(dynamic_cast<EliteSoldier*>(gameWorld->objects[ENEMY].rbegin()->second)->dropType, -1);
    // At the limit the drop is still drawn from the random source.
    seedRandomUnit(3);
    // The first value after this seed serves as a reference. Seeding again rewinds the source, so
    // any draw made inside spawn shifts what comes next.
    const float expected = randomUnit();
    seedRandomUnit(3);
    // The elite from the plain spawner is still alive, so a limit of 1 is already reached and no
    // soldier may be added.
    random->limit = 1;
    random->spawn(Vec2(100, groundTop));
    EXPECT_EQ(eliteSoldierCount, 1);
    // A different value shows that spawn used up the first one although it created nothing.
    EXPECT_NE(randomUnit(), expected);
}

}  // namespace
