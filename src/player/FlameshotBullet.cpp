// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/FlameshotBullet.h"

#include "core/Assets.h"
#include "core/FrameTimer.h"
#include "player/WeaponAnimationTables.h"
#include "render/AnimationManager.h"
#include "world/GameWorld.h"

namespace {

constexpr BulletKind flame{150, TEX_FLAMESHOT_FLAME, TEX_FLAMESHOT_FLAME_VERTICAL, flameFrameWidth, flameFrameHeight,
                           SFX_FLAME_SHOT};
// The flame burns with its core only.
const Vec2 burningSize(20, 20);

}  // namespace

// A vertical flame uses frames with width and height exchanged, and its first animation is the
// burst from the muzzle.
AnimationControllerFlameshot::AnimationControllerFlameshot(RenderObject* render, bool verticalFlame)
    : AnimationController(verticalFlame ? flameFrameHeight : flameFrameWidth,
                          verticalFlame ? flameFrameWidth : flameFrameHeight) {
    this->render = render;
    vertical = verticalFlame;
    play(flameAnimations, FLAME_BURST_OUT, false);
}

// FLAME_GONE is the one request that sets finished, which update() waits for before it removes the
// flame.
void AnimationControllerFlameshot::handleAnimationEvent(int request) {
    if (request == FLAME_GONE) finished = true;
    play(flameAnimations, request, true);
}

FlameshotBullet::FlameshotBullet(Vec2 position, char direction)
    : BulletProyectile(position), sourceRect(new SDL_Rect{0, 0, flameFrameWidth, flameFrameHeight}) {
    // sourceRect is already set by the initialiser list, as launch() needs it for aim().
    setKind(flame, direction);
    launch();
    playCreationSound();
}

// The controller holds the render object, which the base destructor removes next, so it leaves the
// manager first.
FlameshotBullet::~FlameshotBullet() { animationManager.remove(animation); }

// Takes the place of the base launch() to register under PLAYER_FLAME, so removals here name that
// kind instead of using remove(). aim() has to come first because it creates the render object the
// controller is given.
void FlameshotBullet::launch() {
    aim(sourceRect);
    animation = new AnimationControllerFlameshot(renderObject, direction == 'U' || direction == 'D');
    animationManager.add(animation);
    gameWorld->addObject(PLAYER_FLAME, this);
    addAttackBox(Transform(transform.position, burningSize, transform.pivot), true);
}

void FlameshotBullet::update() {
    lifetime -= deltaTime;
    // Running out of lifetime does not remove the flame; it asks for the dying-out animation, and
    // the object goes only once the controller reports it has finished.
    if (lifetime <= 0) animation->handleAnimationEvent(FLAME_DYING_OUT);
    if (animation->finished) gameWorld->removeObject(PLAYER_FLAME, id);
}

// Enemies and the view's edges do not stop a flame; a wall does.
void FlameshotBullet::onCollision(int kind, Transform&, const Transform&, const CollisionBox& otherBox) {
    if (kind != STATIC_BOX || otherBox.platform) return;
    gameWorld->removeObject(PLAYER_FLAME, id);
    animation->handleAnimationEvent(FLAME_DYING_OUT);
}
