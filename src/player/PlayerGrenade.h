// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "enemies/StripSprite.h"
#include "world/GameObject.h"

// A hand grenade: thrown in an arc, it bounces once on the ground and bursts at the second touch, or at
// once against a wall, a ceiling or an enemy. One-way platforms let it through.
class PlayerGrenade : public GameObject {
public:
    PlayerGrenade(Vec2 position, char direction);

    void update() override;
    void onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) override;

    bool bouncePending = true;

private:
    void burst(Vec2 at);

    StripSprite animation;
};

// The grenade's burst: it strikes whatever stands in it during its first five collision passes and lasts
// 40 frames, whatever the frame rate.
class GrenadeExplosion : public GameObject {
public:
    // position: the bottom centre.
    explicit GrenadeExplosion(Vec2 position);

    void update() override;

    int framesLeft = 40;

private:
    StripSprite animation;
};
