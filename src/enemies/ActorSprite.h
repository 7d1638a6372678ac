// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/AnimationManager.h"
#include "render/RenderScene.h"

#include <cstdint>

// The picture of an actor driven by its own table-driven controller (soldiers, the rocket diver, the
// helicopter): one render object at the owner's transform, on the actors' layer unless told otherwise, and
// the controller on it. Both go with the sprite.
template <class Controller>
class ActorSprite {
public:
    ActorSprite(uint32_t ownerId, Transform* transform, SDL_Texture* texture, int frameWidth, int frameHeight,
                int layer = LAYER_ACTORS)
        : ownerId(ownerId),
          layer(layer),
          render(renderScene->addRenderObject(ownerId, layer, transform, texture,
                                              makeRect(frameWidth, frameHeight))),
          controller(new Controller(render)) {
        animationManager.add(controller);
    }
    ~ActorSprite() {
        animationManager.remove(controller);
        renderScene->removeRenderObject(ownerId, layer);
    }
    ActorSprite(const ActorSprite&) = delete;
    ActorSprite& operator=(const ActorSprite&) = delete;

    // The sheets are drawn facing left; a mirrored sprite faces right.
    bool facingRight() const { return render->flip == 1; }
    void face(bool right) { controller->setFlip(right); }
    void request(int code) { controller->handleAnimationEvent(code); }

    uint32_t ownerId;
    int layer;
    RenderObject* render;
    Controller* controller;
};
