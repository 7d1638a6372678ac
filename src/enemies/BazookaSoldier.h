// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "enemies/ActorSprite.h"
#include "enemies/SoldierAnimation.h"
#include "world/GameObject.h"

extern int bazookaSoldierCount;

// Keeps its distance and fires shells at the player in one of five directions: straight or diagonally
// down from above, forward at the same height, straight or diagonally up from below. Dies from one hit.
// Busy while fireTimer runs, reloading while fireCooldown runs, dead while deathTimer runs.
class BazookaSoldier : public GameObject {
public:
    // position: the bottom centre. A stationary soldier never walks and fires within 200 units.
    BazookaSoldier(Vec2 position, bool stationary);
    ~BazookaSoldier() override;

    void update() override;
    void onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) override;

    bool stationary;
    bool grounded = false;
    bool shotPending = false;
    float fireCooldown = 1.0f;
    float deathTimer = 0;
    float fireTimer = 0;  // the shot under way; the shell leaves when it has run down to fireAt
    float fireAt = 0;
    Vec2 shotVelocity;
    Vec2 shotPosition;
    int fireRange;
    ActorSprite<AnimationControllerBazookaSoldier> sprite;

private:
    int rollFireRange() const;
    void aimAndFire();
    void walkTowardsPlayer();
};
