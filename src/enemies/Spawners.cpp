// SPDX-License-Identifier: GPL-3.0-or-later
#include "enemies/Spawners.h"

#include "core/FrameTimer.h"
#include "core/Random.h"
#include "enemies/BazookaSoldier.h"
#include "enemies/KnifeSoldiers.h"
#include "world/GameWorld.h"
#include "world/StaticBoxRules.h"

#include <cstdlib>

namespace {
// Soldiers appear this far inside the outer side of the screen-edge box: 25 units beyond the view.
constexpr float edgeInset = 10;
constexpr int dropOutcomes = 7;  // the six pickups and nothing
}

// where.height lands in just one of two fields: spawnY for a fixed height, otherwise maxGroundY,
// and the other keeps its default. A rate of 0.3 gives an interval of 1 / 0.3 = 3.33 seconds.
Spawner::Spawner(const Transform& area, float rate, SpawnPlacement where, bool rightSide, int limit)
    : GameObject(area), placement(where.placement), rightSide(rightSide), interval(1 / rate), limit(limit) {
    if (placement == FIXED_HEIGHT)
        spawnY = where.height;
    else
        maxGroundY = where.height;
    // The first wait is random as well, so entering the area does not bring a soldier at once. It
    // needs interval, which the initializer list has already set.
    rollTimer();
    gameWorld->addObject(SPAWNER, this);
}

// Uniformly between half and one and a half intervals.
void Spawner::rollTimer() {
    const float sign = std::rand() % 2 == 1 ? 1.0f : -1.0f;
    // For an interval of 3.33 seconds the wait falls between about 1.67 and 5 seconds.
    spawnTimer = interval + interval * sign * randomUnit() / 2;
}

// The count is taken before the new soldier exists: with a limit of 2, a count of 1 still allows a
// spawn and a count of 2 does not.
bool Spawner::atLimit(int liveCount) const { return limit != -1 && liveCount >= limit; }

void Spawner::update() {
    // Outside the area the timer stands still and later resumes from where it stopped. The player
    // must have at least one body box, as front() needs one.
    if (!gameWorld->player->bodyBoxes.front().transform.overlaps(transform)) return;
    if (spawnTimer > 0)
        spawnTimer -= deltaTime;
    else
        spawnBeyondEdge();
}

void Spawner::spawnBeyondEdge() {
    const auto& edges = gameWorld->screenEdgeBoxes;
    const Transform& edge = edges[rightSide ? RIGHT_WALL : LEFT_WALL].transform;
    const float x = rightSide ? boxRules::right(edge) - edgeInset : boxRules::left(edge) + edgeInset;
    if (placement == FIXED_HEIGHT) {
        spawn(Vec2(x, spawnY));
        // The timer is rolled again even if spawn() made nothing because of the limit, so a
        // refused soldier costs a full new wait.
        rollTimer();
        return;
    }
    // Disabled boxes (a destroyed building's floor) still count as ground.
    bool found = false;
    float ground = -std::numeric_limits<float>::infinity();
    for (const CollisionBox& box : gameWorld->staticBoxes) {
        const float top = boxRules::top(box.transform);
        // A top exactly at maxGroundY is refused. With tops at 20, 60 and 110 and maxGroundY at
        // 100, the soldier stands at 60.
        if (box.transform.overlaps(edge) && top < maxGroundY && top > ground) {
            ground = top;
            found = true;
        }
    }
    // Without ground the timer stays run down and the search is repeated next frame.
    if (!found) return;
    spawn(Vec2(x, ground));
    rollTimer();
}

RebelSoldierSpawner::RebelSoldierSpawner(const Transform& area, float rate, SpawnPlacement where, bool rightSide,
                                         int limit, bool noRetreat, bool aggressive)
    : Spawner(area, rate, where, rightSide, limit), noRetreat(noRetreat), aggressive(aggressive) {}

void RebelSoldierSpawner::spawn(Vec2 at) {
    if (!atLimit(rebelSoldierCount)) new RebelSoldier(at, noRetreat, aggressive);
}

EliteSoldierSpawner::EliteSoldierSpawner(const Transform& area, float rate, SpawnPlacement where, bool rightSide,
                                         int limit, bool randomDrop)
    : Spawner(area, rate, where, rightSide, limit), randomDrop(randomDrop) {}

// The cast cuts off the fraction: a roll of 0.5 gives 3.5 and so drop type 3. Without randomDrop
// the type is -1.
void EliteSoldierSpawner::spawn(Vec2 at) {
    // The drop is rolled even when the limit then prevents the soldier.
    const int dropType = randomDrop ? static_cast<int>(randomUnit() * dropOutcomes) : -1;
    if (!atLimit(eliteSoldierCount)) new EliteSoldier(at, dropType, false);
}

SpecialSoldierSpawner::SpecialSoldierSpawner(const Transform& area, float rate, SpawnPlacement where,
                                             bool rightSide, int limit, bool aggressive, bool ambusher)
    : Spawner(area, rate, where, rightSide, limit), aggressive(aggressive), ambusher(ambusher) {}

void SpecialSoldierSpawner::spawn(Vec2 at) {
    // The soldier takes ambusher before aggressive, the reverse of this spawner's constructor.
    // Both are bool, so the compiler would accept them swapped.
    if (!atLimit(specialSoldierCount)) new SpecialSoldier(at, ambusher, aggressive);
}

BazookaSoldierSpawner::BazookaSoldierSpawner(const Transform& area, float rate, SpawnPlacement where,
                                             bool rightSide, int limit)
    : Spawner(area, rate, where, rightSide, limit) {}

void BazookaSoldierSpawner::spawn(Vec2 at) {
    if (!atLimit(bazookaSoldierCount)) new BazookaSoldier(at, false);
}
