// SPDX-License-Identifier: GPL-3.0-or-later
#include "enemies/Mordak.h"

#include "core/Assets.h"
#include "core/FrameTimer.h"
#include "core/SceneMachine.h"
#include "core/Sound.h"
#include "enemies/EnemyProyectiles.h"
#include "enemies/SoldierRules.h"
#include "enemies/TankAnimationTables.h"
#include "render/Geometry.h"
#include "render/RenderScene.h"
#include "world/GameWorld.h"

#include <cmath>
#include <cstdlib>

namespace {

// Runs a tank that drives up to the player, stands once in range and fires shells in pairs.
// update() holds back driving and the cooldowns until the tank has reached the view (survival does
// not wait), then lets the wreck timer or drive() act. drive() tests its timers in a fixed order
// and calls decide() only while standing idle; decide() either starts a timed drive or calls
// startSalvo(), which fixes the aim that fireShell() uses later. onCollision() takes the hits and
// starts the wreck timer once the points are gone.
constexpr float bodyWidth = 64, bodyHeight = 30;
constexpr float driveSpeed = 40;
constexpr float nearDistance = 40;  // horizontally: too close to stand and shoot
// A player whose middle is this far above or below the tank's top is shot at from the raised barrel,
// and from further away.
constexpr float highAbove = 30;
constexpr float lowRange = 140, highRange = 250;
constexpr float thinkInterval = 3.5f;
constexpr float driveTime = 1.5f;
constexpr float wreckTime = 1.4674f;  // the wreck goes just before its animation ends
constexpr float flameInterval = 0.1f;
constexpr float flashTime = 0.1f;
const Vec2 lowShellVelocity(150, 0), highShellVelocity(50, 80);
const Vec2 shellLift(0, 20);
constexpr float shellGravity = 116.666664f;
constexpr float shellBoxSize = mordakShellFrameSize;

const MordakSalvo& salvoFor(bool high, bool behind) {
    if (high) return behind ? mordakSalvo::highBehind : mordakSalvo::highInFront;
    return behind ? mordakSalvo::lowBehind : mordakSalvo::lowInFront;
}

}  // namespace

AnimationControllerMordak::AnimationControllerMordak(RenderObject* render)
    : AnimationController(mordakFrameWidth, mordakFrameHeight) {
    this->render = render;
    play(mordakAnimations.data(), mordakEntry::standing, false);
}

void AnimationControllerMordak::handleAnimationEvent(int code) { play(mordakAnimations.data(), code, true); }

Mordak::Mordak(Vec2 position, bool facingLeft)
    : GameObject(Transform(position, Vec2(mordakFrameWidth, mordakFrameHeight), Vec2(0.5f, 1))),
      facingLeft(facingLeft),
      sprite(id, &transform, textures[TEX_MORDAKO], mordakFrameWidth, mordakFrameHeight) {
    addBodyBox(Transform(position, Vec2(bodyWidth, bodyHeight), Vec2(0.5f, 1)), false, true);
    gameWorld->addObject(VEHICLE, this);
    if (!facingLeft) sprite.face(true);
    // The loop is started once and kept paused; drive() resumes and pauses this same channel until
    // the destructor halts it.
    engineChannel = sound->playSoundLooped(soundChunks[SFX_TANK_ROLL]);
    sound->panChannel(engineChannel, screenPan(transform));
    sound->pauseChannel(engineChannel);
}

Mordak::~Mordak() { sound->haltChannel(engineChannel); }

void Mordak::update() {
    const bool survival = currentScene == SURVIVAL;
    const Transform& body = bodyBoxes.front().transform;
    // Left behind it is removed, but this frame still runs; ahead of the view it only falls.
    if (!survival && gameWorld->isLeftOfScreen(body)) gameWorld->removeObject(VEHICLE, id);
    // thinkCooldown starts at 3 and counts down only here, so a tank still ahead of the view keeps
    // its full wait before the first decision.
    if (survival || !gameWorld->isRightOfScreen(body)) {
        if (deathTimer > 0) {
            velocity.x = 0;
            deathTimer -= deltaTime;
            if (deathTimer <= 0) gameWorld->removeObject(VEHICLE, id);
        } else {
            drive();
        }
        if (thinkCooldown > 0) thinkCooldown -= deltaTime;
        if (flameHitCooldown > 0) flameHitCooldown -= deltaTime;
    }
    soldierRules::fall(velocity, grounded);
    // The engine follows the tank across the screen.
    sound->panChannel(engineChannel, screenPan(transform));
    if (hitFlash < flashTime) {
        hitFlash += deltaTime;
        sprite.render->texture = textures[TEX_MORDAKO_RED];
    } else {
        sprite.render->texture = textures[TEX_MORDAKO];
    }
}

void Mordak::drive() {
    const GameObject& player = *gameWorld->player;
    const float px = player.transform.position.x;
    const float x = transform.position.x;
    const float forward = facingLeft ? -driveSpeed : driveSpeed;
    const float playerMiddle = player.transform.position.y + player.transform.size.y / 2;
    const bool high = std::fabs(transform.position.y + transform.size.y - playerMiddle) > highAbove;
    const float range = high ? highRange : lowRange;
    // The first running timer owns the frame. salvoTimer is the time left, so a shell leaves when
    // it has fallen to that shell's mark; shellsLeft puts the first before the second, at most one
    // a frame.
    if (salvoTimer > 0) {
        velocity.x = 0;
        salvoTimer -= deltaTime;
        if ((shellsLeft == 2 && salvoTimer <= firstShellAt) || (shellsLeft == 1 && salvoTimer <= secondShellAt))
            fireShell();
    } else if (backTimer > 0) {
        velocity.x = -forward;
        backTimer -= deltaTime;
        sprite.request(mordakEntry::driving);
    } else if (forwardTimer > 0) {
        velocity.x = forward;
        forwardTimer -= deltaTime;
        sprite.request(mordakEntry::driving);
    } else if (std::fabs(x - px) > range) {
        // Towards the player, forwards or backwards: it never turns.
        velocity.x = x > px ? -driveSpeed : driveSpeed;
        sound->resumeChannel(engineChannel);
        sprite.request(mordakEntry::driving);
    } else {
        velocity.x = 0;
        sound->pauseChannel(engineChannel);
        sprite.request(mordakEntry::standing);
        // Only a salvo sets thinkCooldown, so after a timed drive the next decision can come on
        // the first frame that the tank stands in range.
        if (thinkCooldown <= 0) decide(std::fabs(x - px) < nearDistance, high, px);
    }
}

void Mordak::decide(bool near, bool high, float playerX) {
    // With the player near or behind, one roll in four backs away, one drives forward and two
    // shoot. Otherwise a 0 falls through to the salvo, making that three in four.
    const int roll = std::rand() % 4;
    const float x = transform.position.x;
    const bool behind = facingLeft ? playerX > x : playerX < x;
    if (roll == 0 && (near || behind))
        backTimer = driveTime;
    else if (roll == 1)
        forwardTimer = driveTime;
    else
        startSalvo(high, behind, x > playerX);
}

void Mordak::startSalvo(bool high, bool behind, bool playerOnLeft) {
    const MordakMuzzle& muzzle = high ? mordakHighMuzzle : mordakLowMuzzle;
    // Muzzle and speed are given for a shot to the right and mirrored for one to the left. Side
    // and height are fixed here, so a player who moves during the salvo does not change the second
    // shell's course.
    shellOffset = Vec2(muzzle.x, muzzle.y);
    shellVelocity = high ? highShellVelocity : lowShellVelocity;
    // Towards the player, whichever way the tank faces.
    if (playerOnLeft) {
        shellOffset.x = -shellOffset.x;
        shellVelocity.x = -shellVelocity.x;
    }
    const MordakSalvo& salvo = salvoFor(high, behind);
    sprite.request(salvo.entry);
    salvoTimer = salvo.salvoTime;
    firstShellAt = salvo.firstShellAt;
    secondShellAt = salvo.secondShellAt;
    thinkCooldown = thinkInterval;
    shellsLeft = 2;
}

void Mordak::fireShell() {
    // shellLift is added to both kinds of shot: a low one to the left starts at (-150, 20), a high
    // one to the right at (50, 100). The shell adds itself to gameWorld, so no pointer is kept.
    new MordakProyectile(transform.position + shellOffset, shellVelocity + shellLift);
    --shellsLeft;
}

void Mordak::onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) {
    if (kind == STATIC_BOX) {
        soldierRules::meetStaticBox(velocity, grounded, movingBox, startBox, otherBox, false);
        return;
    }
    if (!soldierRules::killingHit(kind)) return;
    // An explosion costs a point on every frame it touches; flames only every tenth of a second.
    if (kind != FLAME_HIT || flameHitCooldown <= 0) {
        --hitPoints;
        hitFlash = 0;
        // Under flames alone 30 points last at least 2.9 s: 29 waits of 0.1 s between the hits.
        if (kind == FLAME_HIT) flameHitCooldown = flameInterval;
    }
    if (hitPoints > 0) return;
    deathTimer = wreckTime;
    sprite.request(mordakEntry::destroyed);
    // With the box off the wreck takes no more hits, which would set deathTimer back to its full
    // time.
    bodyBoxes.front().active = false;
}

MordakProyectile::MordakProyectile(Vec2 at, Vec2 velocity)
    : GameObject(Transform(at, Vec2(shellBoxSize, shellBoxSize), Vec2(0.5f, 0.5f))),
      sprite(id, LAYER_SHOTS, &transform, textures[TEX_MORDAKO], mordakShellFrameSize, mordakShellFrameSize,
             mordakShellAnimation) {
    this->velocity = velocity;
    addAttackBox(true);
    gameWorld->addObject(ENEMY_SHOT, this);
    sound->panChannel(sound->playSound(soundChunks[SFX_FLAME1]), screenPan(transform));
}

// Only the vertical speed changes: a high shell starting at 100 climbs for about 0.86 s (100 /
// 116.67) and some 43 units, a low one starting at 20 for 0.17 s.
void MordakProyectile::update() { velocity.y -= shellGravity * deltaTime; }

void MordakProyectile::onCollision(int kind, Transform& movingBox, const Transform&, const CollisionBox& otherBox) {
    burstOnGroundOrPlayer(*this, kind, movingBox, otherBox, shellBoxSize);
}
