// SPDX-License-Identifier: GPL-3.0-or-later
#include "levels/BossFightEvents.h"

#include "core/Assets.h"
#include "core/Sound.h"
#include "enemies/Gorvalind.h"
#include "enemies/Spawners.h"
#include "enemies/Vantor.h"
#include "levels/Level1Geometry.h"
#include "levels/TriggerEvents.h"
#include "world/GameWorld.h"

namespace {

// The helicopter starts above the view, a little ahead of the trigger.
const Vec2 helicopterEntry(50, 300);

// The beach's bazooka soldiers: one view wide over the beach, a couple at a time, from beyond the left edge.
const Transform beachBazookaArea(1397, 0, 304, 224, 0, 1);
constexpr float beachBazookaRate = 0.3f;
constexpr int beachBazookaLimit = 2;

}  // namespace

VantorFightEvent::VantorFightEvent(const Transform& area, bool lockCamera, bool flipped, float speed)
    : GameObject(area), lockCamera(lockCamera), flipped(flipped), speed(speed) {
    registerTrigger(*this);
}

void VantorFightEvent::onCollision(int kind, Transform&, const Transform&, const CollisionBox&) {
    if (kind != PLAYER_CONTACT) return;
    // A fight that does not hold the view leaves alone a hold someone else has set.
    if (lockCamera) cameraLocked = true;
    gameWorld->removeObject(EVENT, id);
    new Vantor(transform.position + helicopterEntry, flipped, speed, unlocksCamera());
}

BeachVantorFightEvent::BeachVantorFightEvent(const Transform& area, bool lockCamera, bool flipped, float speed)
    : VantorFightEvent(area, lockCamera, flipped, speed) {
    new BazookaSoldierSpawner(beachBazookaArea, beachBazookaRate, onGround(), false, beachBazookaLimit);
}

GorvalindEvent::GorvalindEvent(const Transform& area) : GameObject(area) { registerTrigger(*this); }

void GorvalindEvent::onCollision(int kind, Transform&, const Transform&, const CollisionBox&) {
    if (kind != PLAYER_CONTACT) return;
    cameraLocked = true;
    gameWorld->removeObject(EVENT, id);
    sound->playMusic(musicTracks[MUS_THUNDER_RIG], true);
    bringBoss(Vec2(level1::bossSprite.x, level1::bossSprite.y));
}

void GorvalindEvent::bringBoss(Vec2 at) const { new Gorvalind(at); }

void GorvalindEventHard::bringBoss(Vec2 at) const { new GorvalindHard(at); }
