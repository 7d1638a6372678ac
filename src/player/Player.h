// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "world/GameObject.h"

class AnimatedObject;
class AnimationControllerPlayer;
class AnimationControllerPlayerLegs;
class RenderObject;

enum PlayerState : int {
    STAND,
    STAND_AIM_UP,
    WALK,
    WALK_AIM_UP,
    CROUCH,
    CROUCH_WALK,
    AIRBORNE,  // the three airborne states without "moving" drift: no forward drive
    AIRBORNE_AIM_UP,
    AIRBORNE_AIM_DOWN,
    AIRBORNE_MOVING,
    AIRBORNE_MOVING_AIM_UP,
    AIRBORNE_MOVING_AIM_DOWN,
    DYING,
    RESPAWNING,
};

// aim + (facing right ? 1 : 0) indexes the muzzle tables.
enum Aim : int { FORWARD = 0, UP = 2, DOWN = 4 };

enum Weapon : int { PISTOL, HMG, FLAMESHOT, ROCKET_LAUNCHER };

extern Weapon currentWeapon;

// The soldier the user controls: drawn as legs and upper body, it walks, jumps, crouches and creeps, aims
// forward, up or down, fires the current weapon, throws grenades, knifes an enemy in reach, dies from one
// hit and gets up where it fell while lives remain. Its position is the point between its feet.
class Player : public GameObject {
public:
    explicit Player(Vec2 position);
    ~Player() override;

    void update() override;
    void onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) override;

    // Sends the request to the upper body, then to the legs.
    void playAnim(int request);
    void playShootAnim();
    void turnAround();
    void setStandingBox();
    void setCrouchingBox();
    void setWeaponTexture(Weapon weapon);
    char shotDirection() const;
    void fire();
    void throwGrenade();

    float standHeight = 38, standWidth = 20;
    float crouchHeight = 19, crouchWidth = 20;
    float pistolMuzzleX[6] = {-10, 10, 0, 0, 0, 0};
    float pistolMuzzleY[6] = {25.333f, 25.333f, 38, 38, 0, 0};
    float heavyMuzzleX[6] = {-30, 30, 0, 0, 0, 0};
    float heavyMuzzleY[6] = {19, 19, 68, 68, -20, -20};
    Vec2 knifeOffset;
    PlayerState state = AIRBORNE;
    bool grounded = false;  // set by a landing in the collision pass, cleared at the end of every update
    AnimationControllerPlayer* upper;
    AnimationControllerPlayerLegs* legs;
    bool facing = true;  // true: facing right
    Aim aim = FORWARD;
    int jumpSpeed = 190;
    int walkSpeed = 80;  // creeping goes at half
    int airSpeed = 120;
    float shotTimer = 0;  // seconds since the last shot
    int hmgBurstLeft = 0;
    float hmgInterval = 1.0f / 12;
    int hmgSpreadY = -4, hmgSpreadX = -4;  // muzzle jitter, cycling -4, 0, 4
    float flameCooldown = 2.0f / 3;
    float rocketCooldown = 7.0f / 12;
    float knifeTimer = 0;
    float knifeCooldown = 1.0f / 3;
    float stateTimer = 0;  // the creep lock after a shot; the death and respawn countdowns
    float shootCrouchLock = 0.5f;
    float deathDuration = 1;
    float lastHitTime = 0;  // seconds on the frame clock (frameTicks) of the last fatal hit
    float invulnerableTime = 3;
    AnimatedObject* respawnEffect = nullptr;  // the world's, not ours
    bool enemyInReach = false;
    RenderObject* legsRender;
    RenderObject* upperRender;
    Weapon shownWeapon = PISTOL;

private:
    bool forwardHeld() const;
    bool backHeld() const;
    // +1 facing right, -1 facing left.
    float ahead() const;
    bool crouched() const;
    void jump();
    void aimForward();
    void become(PlayerState next, int request);
    void landAs(PlayerState next, int request);
    void aimUpAs(PlayerState next);
    void aimDownAs(PlayerState next);
    void jumpFromCrouch(PlayerState next, bool showJump);

    void stepState();
    void stepStand();
    void stepStandAimUp();
    void stepWalk();
    void stepWalkAimUp();
    void stepCrouch();
    void stepCrouchWalk();
    void stepAirborne();
    void stepAirborneAimUp();
    void stepAirborneAimDown();
    void stepAirborneMoving();
    void stepAirborneMovingAimUp();
    void stepAirborneMovingAimDown();
    void stepDying();
    void stepRespawning();
    // Opposite arrow in the air: drift backwards, or turn round when shooting or throwing.
    void driftBack(PlayerState turnedState);

    void stepHmgBurst();
    void handleShootPress();
    void handleGrenadePress();
    void handleHit();
};
