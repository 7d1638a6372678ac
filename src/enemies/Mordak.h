// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "enemies/ActorSprite.h"
#include "enemies/StripSprite.h"
#include "render/AnimationController.h"
#include "world/GameObject.h"

// The tank's sheet: standing, driving, the four salvos and the wreck. A request is the entry to play.
class AnimationControllerMordak : public AnimationController {
public:
    explicit AnimationControllerMordak(RenderObject* render);

    // Codes are mordakEntry values.
    void handleAnimationEvent(int code) override;
};

// A small tank, the only vehicle: touching it kills the player. It never turns. It drives up to the player
// and, once in range, stands and every 3.5 s either fires a salvo of two shells at him or drives back or
// forth for 1.5 s. Thirty points of damage destroy it; it flashes red when hurt.
class Mordak : public GameObject {
public:
    // position: the bottom centre. The sheet faces left; facingLeft false mirrors it.
    Mordak(Vec2 position, bool facingLeft);
    ~Mordak() override;

    void update() override;
    void onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) override;

    bool grounded = false;
    bool facingLeft;
    int hitPoints = 30;
    int shellsLeft = 0;
    float thinkCooldown = 3;
    float salvoTimer = 0;
    float backTimer = 0;
    float forwardTimer = 0;
    Vec2 shellOffset;
    Vec2 shellVelocity;
    float firstShellAt = 0;
    float secondShellAt = 0;
    float flameHitCooldown = 0;
    float deathTimer = 0;  // > 0: destroyed, the wreck stays while it runs
    int engineChannel;
    float hitFlash = 0.2f;  // since the last damaging hit; red while < 0.1
    ActorSprite<AnimationControllerMordak> sprite;

private:
    void drive();
    void decide(bool near, bool high, float playerX);
    void startSalvo(bool high, bool behind, bool playerOnLeft);
    void fireShell();
    void hurt(int kind);
};

// The tank's shell: a slow arc that bursts on solid ground or the player and passes one-way platforms.
class MordakProyectile : public GameObject {
public:
    // at: the centre.
    MordakProyectile(Vec2 at, Vec2 velocity);

    void update() override;
    void onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) override;

private:
    StripSprite sprite;
};
