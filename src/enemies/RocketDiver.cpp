// SPDX-License-Identifier: GPL-3.0-or-later
#include "enemies/RocketDiver.h"

#include "core/Assets.h"
#include "core/FrameTimer.h"
#include "core/SceneMachine.h"
#include "enemies/EnemyProyectiles.h"
#include "enemies/RocketDiverAnimationTables.h"
#include "enemies/SoldierRules.h"
#include "render/StaticRenderObject.h"
#include "world/GameWorld.h"
#include "world/StaticBoxRules.h"

#include <cmath>

namespace {

// Drives an ambusher that waits unseen, leaps when the player comes near, fires one rocket and
// falls away. update() walks through the stages with flags that are set and not cleared again:
// surfaced, then apexReached, then fired, so each step happens once. Each stage sends a request to
// the controller, which picks the sheet entry. A hit in onCollision() starts deathTimer, which
// takes over from the stages until the body is removed. A diver that is not hit ends when it drops
// below the view.
constexpr float bodyWidth = 20, bodyHeight = 38;
constexpr float rocketSpeedX = 200;
constexpr float wakeDistance = 150;  // horizontally from the player
constexpr float leapSpeed = 280;     // rises 112 units
constexpr float aimBelowSpeed = 50;  // upward speed at which it aims
constexpr float levelWithin = 10;    // its feet and the player's, vertically
// The rocket leaves at the launcher, this far below the top of the frame.
constexpr float launcherBelowTop = 25;
constexpr float deathDuration = 1.6f;
const Vec2 puddleOffset(rocketDiverPuddleOffsetX, rocketDiverPuddleOffsetY);
const Vec2 puddleSize(rocketDiverPuddleWidth, rocketDiverPuddleHeight);

}  // namespace

AnimationControllerRocketDiver::AnimationControllerRocketDiver(RenderObject* render)
    : AnimationController(rocketDiverFrameWidth, rocketDiverFrameHeight) {
    this->render = render;
    play(rocketDiverAnimations.data(), rocketDiverEntry::hidden, false);
}

void AnimationControllerRocketDiver::handleAnimationEvent(int code) {
    using namespace rocketDiverEntry;
    int entry = -1;
    switch (code) {
    case rocketDiverRequest::leap: entry = leapingOut; break;
    // fireUnaimed runs the same strip as aiming and reports fireAfterAim when it wraps, which
    // leads on to firing; a diver already aiming skips that.
    case rocketDiverRequest::fire: entry = currentAnimation == aiming ? firing : fireUnaimed; break;
    case rocketDiverRequest::die: entry = death; break;
    case rocketDiverRequest::aim: entry = aiming; break;
    case rocketDiverRequest::fireAfterAim: entry = firing; break;
    default: return;
    }
    play(rocketDiverAnimations.data(), entry, true);
}

RocketDiver::RocketDiver(Vec2 position, bool facingRight, bool withPuddle)
    : GameObject(Transform(position, Vec2(rocketDiverFrameWidth, rocketDiverFrameHeight), Vec2(0.5f, 1))),
      rocketSpeed(facingRight ? rocketSpeedX : -rocketSpeedX),
      sprite(id, &transform, textures[TEX_ROCKET_DIVER], rocketDiverFrameWidth, rocketDiverFrameHeight) {
    // Hidden, it cannot be touched.
    addBodyBox(Transform(position, Vec2(bodyWidth, bodyHeight), Vec2(0.5f, 1)), false, true);
    bodyBoxes.front().active = false;
    gameWorld->addObject(ENEMY, this);
    if (facingRight) sprite.face(true);
    if (withPuddle)
        new StaticRenderObject(Transform(position + puddleOffset, puddleSize, Vec2(0.5f, 0.5f)), LAYER_SCENERY,
                               textures[TEX_PUDDLE], nullptr);
}

void RocketDiver::update() {
    const Transform& body = bodyBoxes.front().transform;
    if (gameWorld->isBelowView(body)) {
        gameWorld->removeObject(ENEMY, id);
        return;
    }
    const bool survival = currentScene == SURVIVAL;
    // Left behind it is removed, but this frame still runs.
    if (!survival && gameWorld->isLeftOfScreen(body)) gameWorld->removeObject(ENEMY, id);
    // Ahead of the view nothing below runs, so it cannot wake or fire until the view reaches it;
    // survival has no such wait.
    if (!survival && gameWorld->isRightOfScreen(body)) return;
    const Vec2 player = gameWorld->player->transform.position;
    if (deathTimer > 0) {
        deathTimer -= deltaTime;
        velocity.y -= soldierRules::gravity * deltaTime;
        if (deathTimer <= 0) gameWorld->removeObject(ENEMY, id);
    } else if (!surfaced) {
        // Gravity is left out while it hides; otherwise it would sink away from its hiding place
        // before waking.
        velocity.y = 0;
        if (std::fabs(player.x - transform.position.x) < wakeDistance) {
            surfaced = true;
            sprite.request(rocketDiverRequest::leap);
            velocity.y = leapSpeed;
            bodyBoxes.front().active = true;
        }
    } else {
        velocity.y -= soldierRules::gravity * deltaTime;
        // apexReached stays set on the way down, so the level test below covers the whole fall,
        // not just the top.
        if (!apexReached && velocity.y <= aimBelowSpeed) {
            apexReached = true;
            sprite.request(rocketDiverRequest::aim);
        }
        // A player standing higher than the leap is never shot at.
        if (!fired && apexReached && std::fabs(transform.position.y - player.y) < levelWithin) {
            // Half the width puts the rocket in the middle; 25 below the top of a 54-unit frame is
            // 29 above the feet.
            const Vec2 at = transform.topLeft() + Vec2(transform.size.x / 2, -launcherBelowTop);
            new Rocket(at, Vec2(rocketSpeed, 0));
            fired = true;
            sprite.request(rocketDiverRequest::fire);
        }
    }
}

void RocketDiver::onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) {
    if (kind == STATIC_BOX) {
        // Alive it leaps and falls through everything; the dead body rests on whatever it falls onto.
        if (dead && boxRules::land(movingBox, startBox, otherBox.transform)) velocity.y = 0;
        return;
    }
    if (!soldierRules::killingHit(kind)) return;
    deathTimer = deathDuration;
    dead = true;
    // With the box off, later hits cannot restart deathTimer or the death animation.
    bodyBoxes.front().active = false;
    sprite.request(rocketDiverRequest::die);
}
