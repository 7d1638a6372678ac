// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "world/GameObject.h"

#include <limits>

// How a spawner stands its soldiers: on the highest level box at the spawn column (below maxGroundY), or
// at a fixed height.
enum SpawnPlacementKind : int { GROUND, FIXED_HEIGHT };

struct SpawnPlacement {
    int placement;
    float height;  // GROUND: maxGroundY; FIXED_HEIGHT: spawnY
};

constexpr SpawnPlacement onGround(float maxGroundY = std::numeric_limits<float>::infinity()) {
    return {GROUND, maxGroundY};
}
constexpr SpawnPlacement atHeight(float spawnY) { return {FIXED_HEIGHT, spawnY}; }

// An invisible object that feeds soldiers into the fight from just beyond an edge of the view, at a
// randomised interval, while the player's body is inside its area (its transform). It never removes itself.
class Spawner : public GameObject {
public:
    // rate: spawns per second, > 0. limit: no spawn while the class's live count is at it; -1 for none.
    Spawner(const Transform& area, float rate, SpawnPlacement where, bool rightSide, int limit);

    void update() override;
    virtual void spawn(Vec2 at) = 0;

    int placement;
    float spawnY = 0;
    bool rightSide;
    float spawnTimer = 0;
    float interval;
    float maxGroundY = std::numeric_limits<float>::infinity();
    int limit;

protected:
    bool atLimit(int liveCount) const;

private:
    void rollTimer();
    void spawnBeyondEdge();
};

class RebelSoldierSpawner : public Spawner {
public:
    RebelSoldierSpawner(const Transform& area, float rate, SpawnPlacement where, bool rightSide, int limit,
                        bool noRetreat, bool aggressive);

    void spawn(Vec2 at) override;

    bool noRetreat;
    bool aggressive;
};

class EliteSoldierSpawner : public Spawner {
public:
    // randomDrop: each soldier carries one of the six pickups or, one time in seven, nothing.
    EliteSoldierSpawner(const Transform& area, float rate, SpawnPlacement where, bool rightSide, int limit,
                        bool randomDrop);

    void spawn(Vec2 at) override;

    bool randomDrop;
};

class SpecialSoldierSpawner : public Spawner {
public:
    SpecialSoldierSpawner(const Transform& area, float rate, SpawnPlacement where, bool rightSide, int limit,
                          bool aggressive, bool ambusher);

    void spawn(Vec2 at) override;

    bool aggressive;
    bool ambusher;
};

// Its soldiers always walk.
class BazookaSoldierSpawner : public Spawner {
public:
    BazookaSoldierSpawner(const Transform& area, float rate, SpawnPlacement where, bool rightSide, int limit);

    void spawn(Vec2 at) override;
};
