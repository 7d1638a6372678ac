// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/PowSitting.h"

#include "core/Assets.h"
#include "core/FrameTimer.h"
#include "core/Sound.h"
#include "player/Pickup.h"
#include "player/PrisonerAnimationTables.h"
#include "render/AnimationManager.h"
#include "render/Geometry.h"
#include "render/RenderScene.h"
#include "world/GameWorld.h"
#include "world/StaticBoxRules.h"

namespace {

// Takes a prisoner from tied up through freed and item handed over to leaving. A hit starts the
// sequence in onCollision; update then moves it on, by a timer for the item and by the
// controller's finished flag for the departure. The animation records follow one another through
// their own end requests, so the animation and freeState run side by side and meet again only at
// that flag.
constexpr float gravity = 350;
constexpr float runOffSpeed = 80;
// The item comes during the hand-over, a little after the release.
constexpr float handOverDelay = 1.1999999f;
// The prisoner's feet are at the pivot; the item appears in front of its hands.
const Vec2 dropOffset(-15, 5);
const Vec2 bodySize(30, 28);

}  // namespace

AnimationControllerPOW::AnimationControllerPOW(RenderObject* render)
    : AnimationController(powFrameWidth, powFrameHeight) {
    this->render = render;
    play(powAnimations.data(), powRecord::tiedUp, false);
}

void AnimationControllerPOW::handleAnimationEvent(int request) {
    // This request arrives as the end code of the hand-over record, so it marks the moment that
    // record has finished.
    if (request == powRecord::runningOff) finished = true;
    play(powAnimations.data(), request, true);
}

PowSitting::PowSitting(Vec2 position, int content)
    : GameObject(Transform(position, Vec2(powFrameWidth, powFrameHeight), Vec2(0.4f, 1))),
      content(content),
      sourceRect(new SDL_Rect{0, 0, powFrameWidth, powFrameHeight}) {
    gameWorld->addObject(ENEMY, this);
    // Pivot (0, 1) makes the position the body's bottom left corner: it reaches 30 to the right
    // and 28 up.
    addBodyBox(Transform(position, bodySize, Vec2(0, 1)), false, true);
    RenderObject* render = renderScene->addRenderObject(id, LAYER_ACTORS, &transform, textures[TEX_POW], sourceRect);
    animation = new AnimationControllerPOW(render);
    animationManager.add(animation);
}

PowSitting::~PowSitting() {
    animationManager.remove(animation);
    renderScene->removeRenderObject(id, LAYER_ACTORS);
}

void PowSitting::update() {
    if (freeState != TIED_UP) freeTimer += deltaTime;
    if (freeState == FREED && freeTimer > handOverDelay) {
        freeState = ITEM_HANDED_OVER;
        dropPickup(content, transform.position + dropOffset);
    }
    // Release takes 4 x 0.133 s and hand-over 27 x 0.067 s, so finished comes about 2.3 s after
    // the hit, well after the item at 1.2 s.
    if (freeState == ITEM_HANDED_OVER && animation->finished) {
        freeState = LEAVING;
        velocity.x = -runOffSpeed;
    }
    if (grounded)
        velocity.y = 0;
    else
        velocity.y -= gravity * deltaTime;
}

// It lands on any box and walks through walls and the view's edges; only a shot that reaches a tied-up
// prisoner frees it.
void PowSitting::onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) {
    switch (kind) {
    case STATIC_BOX:
        if (boxRules::land(movingBox, startBox, otherBox.transform)) {
            grounded = true;
            velocity.y = 0;
        }
        break;
    case SHOT_HIT:
    case FLAME_HIT:
    case EXPLOSION_HIT:
        // Later hits are ignored; otherwise they would replay the sound and start the release
        // again.
        if (freeState != TIED_UP) break;
        sound->panChannel(sound->playSound(soundChunks[SFX_POW]), screenPan(transform));
        bodyBoxes.front().active = false;
        freeState = FREED;
        animation->handleAnimationEvent(powRecord::released);
        break;
    default: break;
    }
}
