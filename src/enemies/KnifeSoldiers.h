// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "enemies/ActorSprite.h"
#include "enemies/SoldierAnimation.h"
#include "world/GameObject.h"

// The infantry that knifes at close range. RebelSoldier also lobs grenades, EliteSoldier closes in harder
// and may leave a pickup, SpecialSoldier ducks under the player's bullets. Each dies from one hit of a shot,
// a flame or an explosion, and removes itself once its body has lain for a while. Activity is not an explicit
// state: the timers are tested in a fixed order each frame, and the first running one owns the frame.

// Live soldiers of each class; spawners cap on them.
extern int rebelSoldierCount;
extern int eliteSoldierCount;
extern int specialSoldierCount;

class RebelSoldier : public GameObject {
public:
    // position: the bottom centre. In the survival arena every soldier is aggressive.
    RebelSoldier(Vec2 position, bool noRetreat, bool aggressive);
    ~RebelSoldier() override;

    void update() override;
    void onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) override;
    void turnTo(bool faceRight);
    void die();

    bool grounded = false;
    float retreatTimer = 0;  // walking away from the player while > 0
    float thinkCooldown;     // no random decision while > 0
    float idleTimer = 0;     // standing still while > 0
    float grenadeTimer = 0;  // a throw is under way
    float knifeTimer = 0;    // a knife attack (or a startled pause) is under way
    float deathTimer = 0;    // how long the body stays
    float approachTimer = 0; // close-in spell: keepDistance stays 0
    int keepDistance;        // stops approaching this close to the player, horizontally
    bool dead = false;
    bool grenadePending = false;
    bool knifePending = false;
    bool noRetreat;
    ActorSprite<AnimationControllerSoldier> sprite;
    bool aggressive;  // walks after a player who has passed it, and acts off screen

private:
    void act();
    void think();
};

class EliteSoldier : public GameObject {
public:
    // dropType: a PickupKind left on death; any other value leaves nothing.
    EliteSoldier(Vec2 position, int dropType, bool aggressive);
    ~EliteSoldier() override;

    void update() override;
    void onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) override;
    void turnTo(bool faceRight);
    void die();

    bool grounded = false;
    float retreatTimer = 0;
    float idleTimer = 0;
    float knifeTimer = 0;
    float deathTimer = 0;
    int keepDistance;
    bool dead = false;
    bool knifePending = false;
    int dropType;
    ActorSprite<AnimationControllerSoldier> sprite;
    bool aggressive;

private:
    void act();
    void think();
};

class SpecialSoldier : public GameObject {
public:
    // An ambusher stays down and crawls up to the player before it stands and knifes.
    SpecialSoldier(Vec2 position, bool ambusher, bool aggressive);
    ~SpecialSoldier() override;

    void update() override;
    void onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) override;
    void turnTo(bool faceRight);
    void die();

    bool grounded = false;
    float thinkCooldown = 0;
    float grenadeTimer = 0;
    float knifeTimer = 0;
    float deathTimer = 0;
    int keepDistance;
    bool dead = false;
    bool grenadePending = false;
    bool knifePending = false;
    bool standing = true;
    float crouchTimer = 0;    // until the crouch is complete
    float standUpTimer = 0;   // until it stands again
    bool ambusher;
    ActorSprite<AnimationControllerSoldier> sprite;
    bool aggressive;

private:
    bool playerShotNear() const;
    void crouch();
    void standUp();
    void crawl();
    void think();
};

// The knife's strike: a moment over the soldier's attack box that hurts the player on contact.
class EnemyKnife : public GameObject {
public:
    explicit EnemyKnife(const Transform& strike);

    void update() override;
    void onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) override;

    float life = 1.0f / 30;
};
