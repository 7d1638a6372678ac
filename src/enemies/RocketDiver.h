// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "enemies/ActorSprite.h"
#include "render/AnimationController.h"
#include "world/GameObject.h"

// The diver's sheet: hidden, leaping out, aiming at the top of the leap, firing, dying.
class AnimationControllerRocketDiver : public AnimationController {
public:
    explicit AnimationControllerRocketDiver(RenderObject* render);

    // Codes are rocketDiverRequest values.
    void handleAnimationEvent(int code) override;
};

// Lies hidden in the water until the player comes near, leaps out, fires one rocket when its feet are level
// with the player's and drops back through everything. Untouchable while hidden; one hit kills it once out.
class RocketDiver : public GameObject {
public:
    // position: the bottom centre of the hiding place. withPuddle leaves a ripple over it.
    RocketDiver(Vec2 position, bool facingRight, bool withPuddle);

    void update() override;
    void onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) override;

    bool surfaced = false;
    bool fired = false;
    bool dead = false;
    bool apexReached = false;  // the leap has slowed enough to aim
    float deathTimer = 0;      // how long the falling body stays
    float rocketSpeed;
    ActorSprite<AnimationControllerRocketDiver> sprite;
};
