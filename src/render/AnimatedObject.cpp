// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/AnimatedObject.h"

#include "render/AnimationController.h"
#include "render/AnimationManager.h"
#include "render/RenderScene.h"
#include "world/GameWorld.h"

// Shows an animated sprite strip as a decoration in the world. The constructor registers the
// object, then its render object, then a controller that drives it, and the destructor withdraws
// the last two. The transform's size doubles as the frame size, cut to whole numbers.
AnimatedObject::AnimatedObject(const Transform& transform, SDL_Texture* texture, float frameTime, int frameCount,
                               int layer, bool vertical, bool loop, SDL_Rect* sourceRect)
    : GameObject(transform) {
    gameWorld->addObject(DECORATION, this);
    // The scene gets the address of the member, not of the parameter, whose object may not outlive
    // the constructor.
    RenderObject* render = renderScene->addRenderObject(id, layer, &this->transform, texture, sourceRect);
    controller = new AnimationController(render, static_cast<int>(transform.size.x),
                                         static_cast<int>(transform.size.y), 0, frameTime, frameCount, loop,
                                         vertical);
    animationManager.add(controller);
}

AnimatedObject::~AnimatedObject() {
    renderScene->removeRenderObject(id, ALL_LAYERS);
    animationManager.remove(controller);
}
