// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/PlayerGrenade.h"

#include "core/Assets.h"
#include "core/FrameTimer.h"
#include "core/Sound.h"
#include "player/WeaponAnimationTables.h"
#include "render/Geometry.h"
#include "render/RenderScene.h"
#include "world/GameWorld.h"
#include "world/StaticBoxRules.h"

namespace {

// Flies a thrown grenade under gravity, decides at each collision whether it bounces, carries on
// or bursts, and puts an explosion object in its place. The explosion counts its own updates,
// switches its attack box off partway and removes itself at zero. Both classes register with
// gameWorld in their constructors, so creating one also puts it in play.
constexpr float gravity = 350;
// The upward 150 is used up after 150 / 350, about 0.43 s; the bounce's 100 lasts about 0.29 s.
const Vec2 throwVelocity(90, 150);
constexpr float bounceSpeed = 100;
// Once framesLeft is down to this, the burst no longer strikes.
constexpr int harmlessFrom = 35;

}  // namespace

PlayerGrenade::PlayerGrenade(Vec2 position, char direction)
    : GameObject(Transform(position, Vec2(grenadeFrameWidth, grenadeFrameHeight), Vec2(0.5f, 0.5f))),
      animation(id, LAYER_SHOTS, &transform, textures[TEX_GRENADE], grenadeFrameWidth, grenadeFrameHeight,
                grenadeSpin) {
    addAttackBox(true);
    gameWorld->addObject(PLAYER_GRENADE, this);
    velocity = throwVelocity;
    if (direction == 'L') {
        velocity.x = -velocity.x;
        animation.setFlip(true);
    }
}

void PlayerGrenade::update() { velocity.y -= gravity * deltaTime; }

void PlayerGrenade::burst(Vec2 at) {
    gameWorld->removeObject(PLAYER_GRENADE, id);
    new GrenadeExplosion(at);
}

void PlayerGrenade::onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) {
    if (kind == ENEMY_CONTACT) {
        // Half the height below the centre is the box's bottom edge, which becomes the explosion's
        // bottom centre.
        burst(Vec2(movingBox.position.x, movingBox.position.y - movingBox.size.y / 2));
        return;
    }
    // Platforms leave before the landing test, so passing one does not use up the bounce.
    if (kind != STATIC_BOX || otherBox.platform) return;
    const float boxTop = boxRules::top(otherBox.transform);
    const bool landing = boxRules::land(movingBox, startBox, otherBox.transform);
    if (landing && bouncePending) {
        bouncePending = false;
        velocity.y = bounceSpeed;
        // The grenade's box is centred on it: it rests half its height above the ground.
        movingBox.position.y = boxTop + movingBox.size.y / 2;
    } else if (landing) {
        burst(Vec2(movingBox.position.x, boxTop));
    } else {
        // Touching a box without landing on it bursts the grenade even while the bounce is still
        // pending.
        burst(movingBox.position);
    }
}

GrenadeExplosion::GrenadeExplosion(Vec2 position)
    : GameObject(Transform(position, Vec2(50, 100), Vec2(0.5f, 1))),
      animation(id, LAYER_SHOTS, &transform, textures[TEX_GRENADE_EXPLOSION], grenadeExplosionFrameWidth,
                grenadeExplosionFrameHeight, grenadeExplosionBurst) {
    sound->panChannel(sound->playSound(soundChunks[SFX_GRENADE_EXPLOSION]), screenPan(transform));
    addAttackBox(true);
    gameWorld->addObject(EXPLOSION, this);
}

void GrenadeExplosion::update() {
    --framesLeft;
    // Counting down from 40, the fifth update reaches 35, so this equality holds exactly once.
    if (framesLeft == harmlessFrom) attackBoxes[0].active = false;
    if (framesLeft == 0) gameWorld->removeObject(EXPLOSION, id);
}
