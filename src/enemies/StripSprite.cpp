// SPDX-License-Identifier: GPL-3.0-or-later
#include "enemies/StripSprite.h"

#include "render/AnimationController.h"
#include "render/AnimationManager.h"
#include "render/RenderScene.h"

StripSprite::StripSprite(uint32_t ownerId, int layer, Transform* transform, SDL_Texture* texture, int frameWidth,
                         int frameHeight, const AnimationRecord& record, StripLayout layout)
    : ownerId(ownerId), layer(layer) {
    RenderObject* render =
        renderScene->addRenderObject(ownerId, layer, transform, texture, makeRect(frameWidth, frameHeight));
    // The controller drives the render object just made, so that has to exist first. The last
    // argument is true for frames stacked downwards.
    controller = new AnimationController(render, frameWidth, frameHeight, record.stripOffset, record.frameTime,
                                         record.frameCount, record.loop, layout == StripLayout::vertical);
    animationManager.add(controller);
}

StripSprite::StripSprite(uint32_t ownerId, int layer, Transform* transform, SDL_Texture* texture,
                         const StripAnimation& strip)
    : StripSprite(ownerId, layer, transform, texture, strip.frameWidth, strip.frameHeight, strip.record) {}

StripSprite::~StripSprite() { remove(); }

// Call this only before remove(), which leaves controller null.
void StripSprite::setFlip(bool mirrored) { controller->setFlip(mirrored); }

void StripSprite::remove() {
    // A null controller marks a sprite already taken down, which makes a second call, such as the
    // destructor's, do nothing.
    if (controller == nullptr) return;
    // The controller goes before the render object because it was built on a pointer to it.
    animationManager.remove(controller);
    controller = nullptr;
    renderScene->removeRenderObject(ownerId, layer);
}
