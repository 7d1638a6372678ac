// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/Geometry.h"

struct SDL_Texture;

// A textured rectangle drawn at a transform owned by someone else. It owns its source rectangle.
class RenderObject {
public:
    RenderObject(Transform* transform, SDL_Texture* texture, SDL_Rect* sourceRect);
    virtual ~RenderObject();
    RenderObject(const RenderObject&) = delete;
    RenderObject& operator=(const RenderObject&) = delete;

    virtual void draw();

    Transform* transform;
    SDL_Texture* texture;
    SDL_Rect* sourceRect;  // null for the whole texture
    int flip = 0;          // an SDL_RendererFlip value; 1 mirrors horizontally
    Vec2 offset;           // world units added to the transform's position

protected:
    // For subclasses that set the fields themselves.
    RenderObject();
};
