// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/GameWorld.h"

#include "core/FrameTimer.h"

#include <iterator>

// The collision pass: moves every mobile object by its velocity and tells it, and what it touched, about
// each contact, in a fixed order. Receivers correct their own move in onCollision.

namespace {

// One object's move for this frame: its first box, before and after the velocity is applied.
struct Move {
    GameObject& object;
    Transform moving;
    Transform start;

    Move(GameObject& object, const CollisionBox& box)
        : object(object), moving(box.transform), start(box.transform) {
        moving.position += object.velocity * deltaTime;
    }

    void tell(int kind, const CollisionBox& other) { object.onCollision(kind, moving, start, other); }
    void apply() { object.moveBy(moving.position - start.position); }
};

// Tells the mover about every active static box it overlaps; false when that removed it.
bool touchStaticBoxes(Move& move, BroadPhase& broadPhase, const std::vector<CollisionBox>& boxes,
                      bool stopWhenRemoved) {
    bool kept = true;
    broadPhase.visitStaticBoxes(boxes, move.moving, [&](size_t index) {
        const CollisionBox& box = boxes[index];
        if (!box.active || !move.moving.overlaps(box.transform)) return true;
        move.tell(STATIC_BOX, box);
        kept = !(stopWhenRemoved && move.object.removed);
        return kept;
    });
    return kept;
}

bool touchScreenEdges(Move& move, const std::vector<CollisionBox>& edges) {
    for (const CollisionBox& edge : edges) {
        if (!move.moving.overlaps(edge.transform)) continue;
        move.tell(SCREEN_EDGE, edge);
        if (move.object.removed) return false;
    }
    return true;
}

// Visits a target's body boxes up to the first inactive one, calling touch for each that overlaps `box`.
// touch returns false to stop the scan.
template <typename Touch>
void scanBodyBoxes(GameObject& target, const Transform& box, Touch touch) {
    for (const CollisionBox& body : target.bodyBoxes) {
        if (!body.active) return;
        if (box.overlaps(body.transform) && !touch(body)) return;
    }
}

const Transform& firstBody(const GameObject& object) { return object.bodyBoxes.front().transform; }

}  // namespace

void GameWorld::resolveCollisions() {
    broadPhase.fileStaticBoxes(staticBoxes);
    movePlayer();
    moveBodies(ENEMY);
    moveBodies(VEHICLE);
    moveProjectiles(PLAYER_GRENADE, GRENADE_HIT);
    moveProjectiles(PLAYER_SHOT, SHOT_HIT);
    moveProjectiles(PLAYER_FLAME, FLAME_HIT);
    touchEvents();
    moveEnemyShots();
    movePickups();
    hitWithExplosions();
}

void GameWorld::movePlayer() {
    if (player == nullptr) return;
    Move move(*player, player->bodyBoxes.front());
    touchStaticBoxes(move, broadPhase, staticBoxes, false);
    for (const auto& entry : objects[ENEMY]) {
        GameObject* enemy = entry.second;
        if (enemy->removed) continue;
        scanBodyBoxes(*enemy, move.moving, [&](const CollisionBox& body) {
            move.tell(ENEMY_CONTACT, body);
            return !enemy->removed;
        });
    }
    for (const auto& [id, vehicle] : objects[VEHICLE]) {
        if (vehicle->removed) continue;
        scanBodyBoxes(*vehicle, move.moving, [&](const CollisionBox& body) {
            move.tell(VEHICLE_CONTACT, body);
            return true;
        });
    }
    // The side walls only: the ceiling does not hold the player back.
    constexpr int wallKinds[] = {RIGHT_SCREEN_EDGE, LEFT_SCREEN_EDGE};
    for (size_t wall = 0; wall < std::size(wallKinds) && wall < screenEdgeBoxes.size(); ++wall)
        if (move.moving.overlaps(screenEdgeBoxes[wall].transform)) move.tell(wallKinds[wall], screenEdgeBoxes[wall]);
    move.apply();
}

void GameWorld::moveBodies(int category) {
    for (const auto& [id, object] : objects[category]) {
        if (object->removed) continue;
        Move move(*object, object->bodyBoxes.front());
        touchStaticBoxes(move, broadPhase, staticBoxes, false);
        if (!touchScreenEdges(move, screenEdgeBoxes)) continue;
        move.apply();
    }
}

void GameWorld::moveProjectiles(int category, int hitKind) {
    broadPhase.fileBodies(objects[ENEMY], objects[VEHICLE]);
    for (const auto& entry : objects[category]) {
        GameObject* projectile = entry.second;
        if (projectile->removed) continue;
        Move move(*projectile, projectile->attackBoxes.front());
        if (!touchScreenEdges(move, screenEdgeBoxes) || !touchStaticBoxes(move, broadPhase, staticBoxes, true))
            continue;
        bool spent = false;
        // A flame burns what it overlaps every frame; a pause holds it there, and it must not burn on.
        if (hitKind != FLAME_HIT || deltaTime > 0) {
            broadPhase.visitBodies(move.moving, [&](GameObject& victim) {
                if (victim.removed) return true;
                scanBodyBoxes(victim, move.moving, [&](const CollisionBox& body) {
                    move.tell(ENEMY_CONTACT, body);
                    victim.onCollision(hitKind, move.moving, move.start, body);
                    spent = projectile->removed;
                    return !spent && !victim.removed;
                });
                return !spent;
            });
        }
        if (!spent) move.apply();
    }
}

void GameWorld::touchEvents() {
    if (player == nullptr) return;
    const CollisionBox& playerBody = player->bodyBoxes.front();
    for (const auto& [id, event] : objects[EVENT]) {
        Transform scratch = event->bodyBoxes.front().transform;
        if (scratch.overlaps(playerBody.transform)) event->onCollision(PLAYER_CONTACT, scratch, scratch, playerBody);
    }
}

void GameWorld::moveEnemyShots() {
    for (const auto& [id, shot] : objects[ENEMY_SHOT]) {
        if (shot->removed) continue;
        const CollisionBox& box = shot->attackBoxes.front();
        Move move(*shot, box);
        if (!touchScreenEdges(move, screenEdgeBoxes) || !touchStaticBoxes(move, broadPhase, staticBoxes, true))
            continue;
        // Tested as stored, before this frame's move; the shot moves even when the contact removed it.
        if (player != nullptr && box.active && box.transform.overlaps(firstBody(*player))) {
            Transform scratch = box.transform;
            shot->onCollision(PLAYER_CONTACT, scratch, scratch, player->bodyBoxes.front());
        }
        move.apply();
    }
}

void GameWorld::movePickups() {
    for (const auto& [id, pickup] : objects[PICKUP]) {
        if (pickup->removed) continue;
        const CollisionBox& box = pickup->bodyBoxes.front();
        Move move(*pickup, box);
        touchStaticBoxes(move, broadPhase, staticBoxes, false);
        if (!touchScreenEdges(move, screenEdgeBoxes)) continue;
        if (player != nullptr && box.transform.overlaps(firstBody(*player))) {
            Transform scratch = box.transform;
            pickup->onCollision(PLAYER_CONTACT, scratch, scratch, player->bodyBoxes.front());
        }
        move.apply();
    }
}

void GameWorld::hitWithExplosions() {
    // A blast is harmful for its first moments of game time; a pause holds it there, and it must not strike
    // every paused frame.
    if (deltaTime <= 0) return;
    broadPhase.fileBodies(objects[ENEMY], objects[VEHICLE]);
    for (const auto& [id, explosion] : objects[EXPLOSION]) {
        if (explosion->attackBoxes.empty() || !explosion->attackBoxes.front().active) continue;
        const CollisionBox& blast = explosion->attackBoxes.front();
        broadPhase.visitBodies(blast.transform, [&](GameObject& victim) {
            if (victim.removed) return true;
            scanBodyBoxes(victim, blast.transform, [&](const CollisionBox& body) {
                Transform scratch = body.transform;
                victim.onCollision(EXPLOSION_HIT, scratch, scratch, blast);
                return !victim.removed;
            });
            return true;
        });
    }
}
