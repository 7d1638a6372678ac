// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/StaticRenderObject.h"

#include "render/RenderScene.h"
#include "world/GameWorld.h"

// Joins the game world and lends the render scene a pointer to its own transform, so the
// destructor must remove the render object before that transform goes.
StaticRenderObject::StaticRenderObject(const Transform& transform, int layer, SDL_Texture* texture,
                                       SDL_Rect* sourceRect)
    : GameObject(transform) {
    gameWorld->addObject(SCENERY, this);
    renderScene->addRenderObject(id, layer, &this->transform, texture, sourceRect);
}

StaticRenderObject::~StaticRenderObject() { renderScene->removeRenderObject(id, ALL_LAYERS); }
