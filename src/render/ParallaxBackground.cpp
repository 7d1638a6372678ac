// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/ParallaxBackground.h"

#include "render/AnimationController.h"
#include "render/AnimationManager.h"
#include "render/RenderScene.h"
#include "world/GameWorld.h"

namespace {

constexpr float backdropFrameTime = 1.0f / 30.0f;

}  // namespace

ParallaxBackground::ParallaxBackground(const Transform& transform, float factor, SDL_Texture* texture,
                                       int frameCount, SDL_Rect* sourceRect)
    : GameObject(transform) {
    gameWorld->addObject(DECORATION, this);
    // Given the address of the member, not of the parameter with the same name, which need not
    // outlive the constructor.
    RenderObject* render = renderScene->addRenderObject(id, LAYER_BACKGROUND, &this->transform, texture, sourceRect);
    basePosition = transform.position;
    this->factor = factor;
    if (frameCount > 0) {
        controller = new AnimationController(render, static_cast<int>(transform.size.x),
                                             static_cast<int>(transform.size.y), 0, backdropFrameTime, frameCount,
                                             true, false);
        animationManager.add(controller);
    }
}

// `controller` is null for a still backdrop, which never joined the animation manager.
ParallaxBackground::~ParallaxBackground() {
    renderScene->removeRenderObject(id, ALL_LAYERS);
    if (controller != nullptr) animationManager.remove(controller);
}

// Worked out afresh from the starting position, so no error builds up over frames: base x 20,
// factor 0.5 and camera x 100 give 70.
void ParallaxBackground::update() { transform.position = camera.position * factor + basePosition; }
