// SPDX-License-Identifier: GPL-3.0-or-later
#include "levels/TriggerEvents.h"

#include "enemies/Mordak.h"
#include "enemies/Spawners.h"
#include "world/GameWorld.h"

namespace {

// The ambush: where its tank and its soldiers' area stand from the trigger.
constexpr float tankBehind = 150, ambushGroundY = 27;
// The spawner's area is placed with pivot (1, 1), its bottom-right corner. For a trigger at x =
// 1000 it therefore runs from 1083 back to 779, and from 0 up to 224.
constexpr float areaAhead = 83, areaWidth = 304, areaHeight = 224;
constexpr float ambushRate = 0.75f;
constexpr int ambushLimit = 7;

}  // namespace

// Every constructor here ends by calling this, so an event is in the world as soon as it is built.
// The objects are filed under EVENT, and the removals must name the same kind.
void registerTrigger(GameObject& trigger) {
    trigger.addBodyBox(false, true);
    gameWorld->addObject(EVENT, &trigger);
}

LockCameraEvent::LockCameraEvent(const Transform& area, int) : GameObject(area) { registerTrigger(*this); }

void LockCameraEvent::onCollision(int kind, Transform&, const Transform&, const CollisionBox&) {
    if (kind != PLAYER_CONTACT) return;
    cameraLocked = true;
    gameWorld->removeObject(EVENT, id);
}

UsableCameraLockEvent::UsableCameraLockEvent(const Transform& area) : GameObject(area) { registerTrigger(*this); }

void UsableCameraLockEvent::onCollision(int kind, Transform&, const Transform&, const CollisionBox&) {
    // The flag stands in for removal. Building keeps a pointer to this event and reads its id when
    // it is destroyed, so the event must not remove itself after firing.
    if (kind != PLAYER_CONTACT || used) return;
    cameraLocked = true;
    used = true;
}

MoveCameraTargetEvent::MoveCameraTargetEvent(const Transform& area, Vec2 offset) : GameObject(area), offset(offset) {
    registerTrigger(*this);
}

void MoveCameraTargetEvent::onCollision(int kind, Transform&, const Transform&, const CollisionBox&) {
    if (kind != PLAYER_CONTACT) return;
    // The offset is added to wherever the target is now, so a second run would shift it twice; the
    // removal below prevents that.
    cameraTarget.position += offset;
    gameWorld->removeObject(EVENT, id);
}

AmbushEvent::AmbushEvent(const Transform& area) : GameObject(area) { registerTrigger(*this); }

void AmbushEvent::onCollision(int kind, Transform&, const Transform&, const CollisionBox&) {
    if (kind != PLAYER_CONTACT) return;
    const float x = transform.position.x;
    // Only the trigger's x matters: at x = 1000 the tank starts at (850, 27), whatever the
    // trigger's own height.
    new Mordak(Vec2(x - tankBehind, ambushGroundY), false);
    // Over the view behind the player, so the soldiers come from beyond its left edge.
    new SpecialSoldierSpawner(Transform(x + areaAhead, 0, areaWidth, areaHeight, 1, 1), ambushRate,
                              atHeight(ambushGroundY), false, ambushLimit, true, false);
    gameWorld->removeObject(EVENT, id);
}
