// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "enemies/ActorSprite.h"
#include "enemies/StripSprite.h"
#include "render/AnimationController.h"
#include "world/GameObject.h"

#include <cstdint>

// The helicopter's sheet: flying either way and the turns between. Each turn reports the facing it ends in.
class AnimationControllerVantor : public AnimationController {
public:
    explicit AnimationControllerVantor(RenderObject* render);

    // Codes are vantorRequest values; every request restarts its animation.
    void handleAnimationEvent(int code) override;
};

// The attack helicopter: it comes down from above the view, then shadows the player left and right and drops
// its bombs in bursts of three. Static boxes and the view's edges do not stop it. Forty-five points of damage
// and one more hit bring it down; it leaves a letter behind.
class Vantor : public GameObject {
public:
    // position: the bottom centre. flipped mirrors the sprite for its whole life; unlockCamera frees the
    // camera lock when it is destroyed.
    Vantor(Vec2 position, bool flipped, float speed, bool unlockCamera);
    ~Vantor() override;

    void update() override;
    void onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) override;
    virtual void onDestroyed();

    ActorSprite<AnimationControllerVantor> sprite;
    int hitPoints = 45;  // may go below 0
    int bombsInBurst = 0;
    float bombTimer = 0;  // to the next bomb, or to the end of the pause between bursts
    float flameHitCooldown = 0;
    float explosionHitCooldown = 0;
    float speed;
    int rotorChannel;
    bool unlockCamera;
    float hitFlash = 0.2f;  // since the last hit; red while < 0.1

private:
    void chase(float playerX);
    void dropBombs();
};

// The helicopter parked on the level's half-destroyed house: bringing it down brings the house down too.
class HouseVantor : public Vantor {
public:
    HouseVantor(Vec2 position, uint32_t houseId);

    void onDestroyed() override;

    uint32_t houseId;  // the ruin it sits on
};

// The helicopter's bomb: it falls, bursts on solid ground or the player and passes one-way platforms.
class VantorMissile : public GameObject {
public:
    // at: the centre.
    explicit VantorMissile(Vec2 at);

    void update() override;
    void onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) override;

private:
    StripSprite sprite;
};
