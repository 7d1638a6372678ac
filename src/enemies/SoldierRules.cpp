// SPDX-License-Identifier: GPL-3.0-or-later
#include "enemies/SoldierRules.h"

#include "core/FrameTimer.h"
#include "world/StaticBoxRules.h"

namespace soldierRules {

namespace {
// Against gravity of 350 a hop rises 175 * 175 / (2 * 350) = 43.75 units at its peak.
constexpr float hopSpeed = 175;  // at a wall or a step
}

void fall(Vec2& velocity, bool& grounded) {
    // A soldier walking off a ledge skips gravity for one more update, as grounded still holds
    // from the last landing.
    if (!grounded) velocity.y -= gravity * deltaTime;
    grounded = false;
}

void meetStaticBox(Vec2& velocity, bool& grounded, Transform& movingBox, const Transform& startBox,
                   const CollisionBox& box, bool mayHop) {
    if (boxRules::land(movingBox, startBox, box.transform)) {
        grounded = true;
        velocity.y = 0;
    }
    if (box.platform) return;
    // Both wall tests run before either result is used; joining them with || would skip the second
    // after a hit.
    const bool walls[] = {boxRules::wallOnRight(movingBox, startBox, box.transform),
                          boxRules::wallOnLeft(movingBox, startBox, box.transform)};
    for (const bool hit : walls)
        if (hit && mayHop && velocity.y == 0) velocity.y = hopSpeed;
}

bool killingHit(int kind) { return kind == SHOT_HIT || kind == FLAME_HIT || kind == EXPLOSION_HIT; }

}
