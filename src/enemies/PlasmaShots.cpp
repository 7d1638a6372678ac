// SPDX-License-Identifier: GPL-3.0-or-later
#include "enemies/PlasmaShots.h"

#include "core/Assets.h"
#include "core/FrameTimer.h"
#include "core/Sound.h"
#include "enemies/FinalBossAnimationTables.h"
#include "render/AnimationController.h"
#include "render/Geometry.h"
#include "render/RenderScene.h"
#include "world/GameWorld.h"

namespace {

// Builds the final machine's shots and decides when each one goes. Every constructor centres the
// shot on its point, gives it a hurting box, adds it to gameWorld as an ENEMY_SHOT and plays its
// sound panned to where it starts. Balls and bolts then leave their contacts to flyThrough(), so
// the view's edge ends them; the beam stands still and ends by its own age. Contact with the
// player only raises playerHit.
constexpr float ballGravity = 116.666664f;
constexpr float ballSize = plasmaBallFrameSize;
constexpr float hardBallSize = 2 * plasmaBallFrameSize;
const Vec2 boltBoxSize(30, 10);
const Vec2 boltBoxOffset(-5, -5);
constexpr float laserLifetime = 1.5f;

Transform centredOn(Vec2 at, Vec2 size) { return Transform(at, size, Vec2(0.5f, 0.5f)); }

// speed is a magnitude: 'L' with 200 gives -200, and any other character keeps +200.
float signedSpeed(char direction, float speed) { return direction == 'L' ? -speed : speed; }

// Balls and bolts ignore the scenery: only the view's edges take them, and the player does not stop them.
void flyThrough(GameObject& shot, int kind) {
    // Nothing else here ends a ball or bolt, so without this it would stay in the world after
    // leaving the view.
    if (kind == SCREEN_EDGE) gameWorld->removeObject(ENEMY_SHOT, shot.id);
    if (kind == PLAYER_CONTACT) playerHit = true;
}

}  // namespace

PlasmaBall::PlasmaBall(Vec2 at, char direction, float speedX, float speedY)
    : PlasmaBall(at, direction, speedX, speedY, ballSize) {}

PlasmaBall::PlasmaBall(Vec2 at, char direction, float speedX, float speedY, float size)
    : GameObject(centredOn(at, Vec2(size, size))),
      sprite(id, LAYER_SHOTS, &transform, textures[TEX_GORVALIND_CANNON], plasmaBallFrameSize, plasmaBallFrameSize,
             plasmaBallAnimation) {
    // direction signs only the sideways speed; speedY is used as given, positive upwards.
    velocity = Vec2(signedSpeed(direction, speedX), speedY);
    addAttackBox(true);
    gameWorld->addObject(ENEMY_SHOT, this);
    sound->panChannel(sound->playSound(soundChunks[SFX_PLUM]), screenPan(transform));
}

// A ball lobbed up at 100 stops climbing after about 0.86 s (100 / 116.67), then falls ever
// faster.
void PlasmaBall::update() { velocity.y -= ballGravity * deltaTime; }

void PlasmaBall::onCollision(int kind, Transform&, const Transform&, const CollisionBox&) { flyThrough(*this, kind); }

PlasmaBallHard::PlasmaBallHard(Vec2 at, char direction, float speedX, float speedY)
    : PlasmaBall(at, direction, speedX, speedY, hardBallSize) {}

PlasmaCannon::PlasmaCannon(Vec2 at, char direction, float speed)
    : GameObject(centredOn(at, Vec2(plasmaCannonFrameWidth, plasmaCannonFrameHeight))),
      sprite(id, LAYER_SHOTS, &transform, textures[TEX_LASER], plasmaCannonFrameWidth, plasmaCannonFrameHeight,
             plasmaCannonAnimation, StripLayout::vertical) {
    velocity = Vec2(signedSpeed(direction, speed), 0);
    // Smaller than the picture, a little left of and below its centre.
    addAttackBox(centredOn(at + boltBoxOffset, boltBoxSize), true);
    gameWorld->addObject(ENEMY_SHOT, this);
    sound->panChannel(sound->playSound(soundChunks[SFX_LASER2]), screenPan(transform));
}

void PlasmaCannon::onCollision(int kind, Transform&, const Transform&, const CollisionBox&) {
    flyThrough(*this, kind);
}

GorvalindLaser::GorvalindLaser(Vec2 at)
    : GameObject(centredOn(at, Vec2(gorvalindLaserFrameWidth, gorvalindLaserFrameHeight))),
      sprite(id, LAYER_SCENERY, &transform, textures[TEX_LASER], gorvalindLaserFrameWidth, gorvalindLaserFrameHeight,
             gorvalindLaserAnimation, StripLayout::vertical) {
    addAttackBox(true);
    gameWorld->addObject(ENEMY_SHOT, this);
    sound->panChannel(sound->playSound(soundChunks[SFX_LASER8]), screenPan(transform));
}

void GorvalindLaser::update() {
    // spent lets this run once; repeated each frame, it would hold the fade on frame 0.
    if (age >= gorvalindLaserActive && !spent) {
        spent = true;
        attackBoxes.front().active = false;
        // The fade runs down the same strip once; the frame timer carries on.
        sprite.controller->animation = gorvalindLaserFadeAnimation;
        // The frame index would otherwise carry over from the beam's animation into the fade.
        sprite.controller->frame = 0;
    }
    if (age >= laserLifetime) {
        gameWorld->removeObject(ENEMY_SHOT, id);
        sprite.remove();
    }
    age += deltaTime;
}

// The view's edge does not remove the beam as it does the other shots; age alone does.
void GorvalindLaser::onCollision(int kind, Transform&, const Transform&, const CollisionBox&) {
    if (kind == PLAYER_CONTACT) playerHit = true;
}
