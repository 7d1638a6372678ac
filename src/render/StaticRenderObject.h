// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "world/GameObject.h"

struct SDL_Texture;

// A still picture in the world, on the layer it is given.
class StaticRenderObject : public GameObject {
public:
    // Takes ownership of sourceRect (null: the whole texture).
    StaticRenderObject(const Transform& transform, int layer, SDL_Texture* texture, SDL_Rect* sourceRect);
    ~StaticRenderObject() override;
};
