// SPDX-License-Identifier: GPL-3.0-or-later
#include "enemies/Vantor.h"

#include "core/Assets.h"
#include "core/FrameTimer.h"
#include "core/Sound.h"
#include "enemies/EnemyProyectiles.h"
#include "enemies/Explosions.h"
#include "enemies/HelicopterAnimationTables.h"
#include "levels/Level1Geometry.h"
#include "levels/LevelBuilder.h"
#include "player/Pickup.h"
#include "render/Geometry.h"
#include "render/RenderObject.h"
#include "render/RenderScene.h"
#include "world/GameWorld.h"

#include <cmath>

namespace {

constexpr float cruisingHeight = 130;
constexpr float descentSpeed = 70;
// Cruising, it drifts down while chasing leftwards and up while chasing rightwards.
constexpr float drift = 4;
// Faster than this vertically it is still coming down, and does not bomb.
constexpr float bombingVerticalSpeed = 10;
constexpr float overPlayer = 2;
constexpr float brakeRate = 2, chaseRate = 2.5f;
constexpr int bombsPerBurst = 3;
constexpr float bombInterval = 0.16666667f;
constexpr float burstPause = 0.5833333f;
constexpr float flameInterval = 0.2f;
constexpr float explosionInterval = 0.083333336f;
constexpr int bulletDamage = 1, flameDamage = 4, explosionDamage = 10;
constexpr float flashTime = 0.1f;
constexpr float bombGravity = 420;
const Vec2 letterSize(19, 12);

}  // namespace

AnimationControllerVantor::AnimationControllerVantor(RenderObject* render)
    : AnimationController(vantorFrameWidth, vantorFrameHeight) {
    this->render = render;
    play(vantorAnimations.data(), vantorEntry::flyingLeft, false);
}

void AnimationControllerVantor::handleAnimationEvent(int code) {
    // 0 and 5 are spare codes for the same two turns.
    switch (code) {
    case 0:
    case vantorRequest::turnRight:
        play(vantorAnimations.data(), vantorEntry::turningRight, false);
        break;
    case vantorRequest::faceRight:
        play(vantorAnimations.data(), vantorEntry::flyingRight, false);
        break;
    case vantorRequest::turnLeft:
    case 5:
        play(vantorAnimations.data(), vantorEntry::turningLeft, false);
        break;
    case vantorRequest::faceLeft:
        play(vantorAnimations.data(), vantorEntry::flyingLeft, false);
        break;
    // An unlisted code leaves the current animation running.
    default:
        break;
    }
}

Vantor::Vantor(Vec2 position, bool flipped, float speed, bool unlockCamera)
    : GameObject(Transform(position, Vec2(vantorFrameWidth, vantorFrameHeight), Vec2(0.5f, 1))),
      sprite(id, &transform, textures[TEX_VANTOR], vantorFrameWidth, vantorFrameHeight, LAYER_FOREGROUND),
      speed(speed),
      unlockCamera(unlockCamera) {
    // The body box has its own size and is raised by vantorBodyLift from the bottom centre, so it
    // does not cover the whole frame.
    addBodyBox(Transform(position + Vec2(0, vantorBodyLift), Vec2(vantorBodyWidth, vantorBodyHeight), Vec2(0.5f, 1)),
               false, true);
    gameWorld->addObject(ENEMY, this);
    if (flipped) sprite.face(true);
    rotorChannel = sound->playSoundLooped(soundChunks[SFX_HELICOPTER]);
    sound->panChannel(rotorChannel, screenPan(transform));
}

// The rotor sound is looped and would go on playing after the helicopter is gone if its channel
// were not halted here.
Vantor::~Vantor() { sound->haltChannel(rotorChannel); }

void Vantor::update() {
    // The vertical speed is set afresh each frame, then chase() may replace a 0 with the drift,
    // and dropBombs() reads the result, so this order matters. When the upward drift carries it
    // past 130, the next frame is a descent at 70 again, and no bomb falls in it.
    velocity.y = transform.position.y > cruisingHeight ? -descentSpeed : 0;
    chase(gameWorld->player->transform.position.x);
    dropBombs();
    // The rotor follows the helicopter across the screen.
    sound->panChannel(rotorChannel, screenPan(transform));
    if (bombTimer > 0) bombTimer -= deltaTime;
    if (flameHitCooldown > 0) flameHitCooldown -= deltaTime;
    if (explosionHitCooldown > 0) explosionHitCooldown -= deltaTime;
    // hitFlash starts at 0.2, so nothing happens before the first hit. The frame that carries it
    // past 0.1 still enters this block and puts the normal texture back; after that the texture is
    // left alone.
    if (hitFlash < flashTime) {
        hitFlash += deltaTime;
        sprite.render->texture = textures[hitFlash < flashTime ? TEX_VANTOR_RED : TEX_VANTOR];
    }
}

void Vantor::chase(float playerX) {
    const float x = transform.position.x;
    // This is read before the drift is applied. The drift of 4 stays below the limit of 10, so
    // drifting does not stop the bombing, while the descent at 70 does.
    const bool cruising = std::fabs(velocity.y) < bombingVerticalSpeed;
    if (std::fabs(playerX - x) < overPlayer) {
        if (velocity.x < 0) sprite.request(vantorRequest::turnRight);
        velocity.x = static_cast<float>(lerp(velocity.x, 0, brakeRate * deltaTime));
    } else if (x > playerX) {
        if (velocity.x >= 0) sprite.request(vantorRequest::turnLeft);
        // Each frame closes a fraction of the gap to full speed. From rest, with speed 75 and a
        // frame of 1/60 second, the first step is 75 * 2.5 / 60, about 3.1 units per second.
        velocity.x = static_cast<float>(lerp(velocity.x, -speed, chaseRate * deltaTime));
        if (cruising) velocity.y = -drift;
    } else {
        if (velocity.x < 0) sprite.request(vantorRequest::turnRight);
        velocity.x = static_cast<float>(lerp(velocity.x, speed, chaseRate * deltaTime));
        if (cruising) velocity.y = drift;
    }
}

void Vantor::dropBombs() {
    if (std::fabs(velocity.y) >= bombingVerticalSpeed || bombTimer > 0) return;
    // Ending a burst takes a call of its own that drops nothing: it clears the count and starts
    // the pause.
    if (bombsInBurst >= bombsPerBurst) {
        bombsInBurst = 0;
        bombTimer = burstPause;
        return;
    }
    bombTimer = bombInterval;
    // The bomb gets only a position, not the helicopter's velocity. Its constructor registers it
    // with the world, so the pointer is not kept here.
    new VantorMissile(transform.position + Vec2(0, vantorBombBayHeight));
    ++bombsInBurst;
}

void Vantor::onCollision(int kind, Transform&, const Transform&, const CollisionBox&) {
    if (kind != SHOT_HIT && kind != FLAME_HIT && kind != EXPLOSION_HIT) return;
    // The flash restarts on every damaging kind of hit, even one whose damage a cooldown then
    // holds back.
    hitFlash = 0;
    // The hit that empties it only leaves it on its last legs; the next one brings it down.
    if (hitPoints <= 0) {
        // This test comes before the cooldowns, so once the points are gone a flame or explosion
        // finishes it even while its cooldown runs. Explosions alone take it from 45 to -5 in five
        // counted hits, and a sixth destroys it.
        onDestroyed();
    } else if (kind == SHOT_HIT) {
        hitPoints -= bulletDamage;
    } else if (kind == FLAME_HIT && flameHitCooldown <= 0) {
        // Contact with a flame can repeat every frame; the cooldown caps it at 4 points per 0.2
        // seconds, or about 20 per second.
        hitPoints -= flameDamage;
        flameHitCooldown = flameInterval;
    } else if (kind == EXPLOSION_HIT && explosionHitCooldown <= 0) {
        hitPoints -= explosionDamage;
        explosionHitCooldown = explosionInterval;
    }
}

void Vantor::onDestroyed() {
    const Vec2 body = bodyBoxes.front().transform.position;
    new ExplosionBig(body, false);
    // unlockCamera is read after this call, and HouseVantor reads houseId later still, so the
    // removal must not delete the object on the spot.
    gameWorld->removeObject(ENEMY, id);
    // Without unlockCamera the lock stays as it is, whoever set it.
    if (unlockCamera) cameraLocked = false;
    new LetterPickup(Transform(body, letterSize, Vec2(0, 1)));
}

HouseVantor::HouseVantor(Vec2 position, uint32_t houseId) : Vantor(position, true, 75, true), houseId(houseId) {}

void HouseVantor::onDestroyed() {
    // The base call supplies the first explosion, the letter and the camera release; the rest
    // swaps the house for its rubble picture and boxes.
    Vantor::onDestroyed();
    addStaticPicture(level1::rubble, LAYER_FOREGROUND, TEX_PLAT2_FOR);
    gameWorld->removeObject(ENEMY, houseId);
    addBoxes(level1::rubbleBoxes);
    // The second rubble box marks where the house blows up, so the table needs at least two
    // entries. The three explosions are stacked 0, 20 and 40 units above that point.
    const Vec2 ruin(level1::rubbleBoxes[1].x, level1::rubbleBoxes[1].y);
    new ExplosionBig(ruin, false);
    new ExplosionBig(ruin + Vec2(0, 20), true);
    new ExplosionBig(ruin + Vec2(0, 40), true);
}

VantorMissile::VantorMissile(Vec2 at)
    : GameObject(Transform(at, Vec2(vantorMissileFrameWidth, vantorMissileFrameHeight), Vec2(0.5f, 0.5f))),
      sprite(id, LAYER_SHOTS, &transform, textures[TEX_VANTOR], vantorMissileFrameWidth, vantorMissileFrameHeight,
             vantorMissileAnimation) {
    addAttackBox(true);
    gameWorld->addObject(ENEMY_SHOT, this);
    // The falling sound is panned once, where the bomb is released, unlike the rotor, which is
    // panned again each frame.
    sound->panChannel(sound->playSound(soundChunks[SFX_BOMB_FALLING]), screenPan(transform));
}

// The fall has no top speed: half a second after release it has gained 420 * 0.5 = 210 units per
// second.
void VantorMissile::update() { velocity.y -= bombGravity * deltaTime; }

void VantorMissile::onCollision(int kind, Transform& movingBox, const Transform&, const CollisionBox& otherBox) {
    burstOnGroundOrPlayer(*this, kind, movingBox, otherBox, vantorMissileFrameHeight);
}
