// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "enemies/ActorSprite.h"
#include "enemies/FinalBossAnimationTables.h"
#include "render/AnimationController.h"
#include "world/GameObject.h"

#include <array>

// The final machine's sheet. Each action ends by returning to the still pose of the side the mortar is on,
// and only that return makes the controller ready for the next one.
class AnimationControllerBoss : public AnimationController {
public:
    explicit AnimationControllerBoss(RenderObject* render);

    // Codes are gorvalindRequest values.
    void handleAnimationEvent(int code) override;

    bool ready = true;     // the last action has finished
    bool altPose = false;  // the mortar is raised (the second pose)

private:
    void show(int entry);
};

// The stationary war machine at the end of the first level. In the first phase its mortar sweeps up and down
// and lobs a volley of three plasma balls at each end of the sweep; from half its hit points it alternates a
// fast plasma bolt with a wide beam. Only its shots hurt the player. Destroyed, it slows the game down,
// bursts into explosions while the view fades to black, earns the level's medal and wins the level.
class Gorvalind : public GameObject {
public:
    // position: the bottom centre.
    explicit Gorvalind(Vec2 position);
    ~Gorvalind() override;

    void update() override;
    void onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) override;

    ActorSprite<AnimationControllerBoss> sprite;
    float hitPoints;  // goes on falling below 0 after the defeat
    float maxHitPoints;
    float cannonHeight = gorvalindCannonBottom;  // the muzzle, above the position
    float cannonTop = gorvalindCannonTop;
    float cannonBottom = gorvalindCannonBottom;
    float flameHitCooldown = 0;
    float cannonStep = 0.3f;  // per update, not per second
    float volleyPause = 0.33333334f;
    int ballsFired = 0;     // of the volley under way
    float volleyTimer = 0;  // since the volley began or its last ball left
    float phaseDelay = 0;   // nothing new starts while it runs
    float explosionHitCooldown = 0;
    float fade = 1;         // seconds of the death sequence still to run
    float attackTimer = 1;  // into the second phase's attack; the first one starts late in its course
    float hitFlash = 0.2f;  // since the last damaging hit; red while < 0.1
    int phase = 1;
    bool laserNext = false;  // second phase: toggled as each attack starts, so it tells the one under way
    bool sweepUp = false;
    bool attacking = false;
    bool shotPending = false;  // the attack under way has not fired yet
    bool dying = false;
    std::array<float, 3> volleyTimes = gorvalindVolleyTimes;
    float plasmaShotSpeed;

protected:
    Gorvalind(Vec2 position, float hitPoints, float plasmaShotSpeed);

    // A ball of a volley, lobbed leftwards.
    virtual void lobBall(Vec2 at, float speedX, float speedY);

private:
    Vec2 bodyPosition() const;
    void burnDown();
    void sweepAndLob();
    void fireVolleyBall();
    void alternateAttacks();
    void endAttack();
    void fadeHitFlash();
};

// The hard mode's machine: twice the hit points, larger balls and a faster bolt.
class GorvalindHard : public Gorvalind {
public:
    explicit GorvalindHard(Vec2 position);

protected:
    void lobBall(Vec2 at, float speedX, float speedY) override;
};
