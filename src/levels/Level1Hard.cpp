// SPDX-License-Identifier: GPL-3.0-or-later
#include "levels/Level1Hard.h"

#include "enemies/BazookaSoldier.h"
#include "enemies/KnifeSoldiers.h"
#include "enemies/Mordak.h"
#include "enemies/RocketDiver.h"
#include "enemies/Spawners.h"
#include "enemies/Vantor.h"
#include "levels/BossFightEvents.h"
#include "levels/Level1Geometry.h"
#include "levels/Level1HardGeometry.h"
#include "levels/LevelBuilder.h"

#include <algorithm>

// Replaces, through Level1's hooks, some of what its build creates, and adds more enemies at the
// end; the order of the build stays Level1's. A quay soldier is looked up by position in the
// replacements, and one without an entry goes back to the base method. The spawner and fight hooks
// make one object each, as Level1's do, so later ids do not shift.
void Level1Hard::addQuaySoldier(Placement soldier, bool elite) const {
    const auto& swaps = level1hard::replacements;
    // The exact comparison of floats works because both lists hold the same whole numbers: 815, 56
    // matches and becomes a special soldier, 880, 64 does not. A soldier moved in one list alone
    // loses its swap.
    const auto swap = std::find_if(swaps.begin(), swaps.end(), [&](const level1hard::Replacement& r) {
        return r.at.x == soldier.x && r.at.y == soldier.y;
    });
    if (swap == swaps.end())
        Level1::addQuaySoldier(soldier, elite);
    else if (swap->special)
        new SpecialSoldier(at(soldier), swap->ambusher, false);
    else
        new RebelSoldier(at(soldier), false, false);
}

void Level1Hard::addQuaySpawner() const {
    const level1::SpawnerPlacement& s = level1::quaySpawner;
    new RebelSoldierSpawner(triggerBox(s.area), s.rate, onGround(), true, level1hard::quaySpawnerLimit, false, false);
}

void Level1Hard::addWaterSpawner() const {
    const level1::SpawnerPlacement& s = level1::waterSpawner;
    new SpecialSoldierSpawner(triggerBox(s.area), s.rate, onGround(), true, s.limit, false, false);
}

void Level1Hard::addHelicopterFight() const {
    new VantorFightEventHard(triggerBox(level1::helicopterTrigger), true, false, level1::helicopterSpeed);
}

void Level1Hard::addBossFight() const { new GorvalindEventHard(triggerBox(level1::hardBossTrigger)); }

void Level1Hard::buildAdditions() const {
    new Vantor(at(level1hard::startHelicopter), true, level1hard::startHelicopterSpeed, false);
    new RebelSoldier(at(level1hard::rearRebel), false, false);
    for (const Placement tank : level1hard::tanks) new Mordak(at(tank), true);
    for (const Placement diver : level1hard::rocketDivers) new RocketDiver(at(diver), false, false);
    for (const Placement bazooka : level1hard::bazookaSoldiers) new BazookaSoldier(at(bazooka), true);
}
