// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "world/GameObject.h"

// What every soldier does alike: falling, meeting the level's boxes, and what kills it.
namespace soldierRules {

inline constexpr float gravity = 350;

// Gravity while in the air; grounded is then cleared for the next collision pass to set.
void fall(Vec2& velocity, bool& grounded);
// Lands on any box; against solid ones stops at walls and, when mayHop, hops over them.
void meetStaticBox(Vec2& velocity, bool& grounded, Transform& movingBox, const Transform& startBox,
                   const CollisionBox& box, bool mayHop);
// A shot, a flame or an explosion; a grenade kills only through its explosion.
bool killingHit(int kind);

}
