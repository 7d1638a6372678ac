#include "render/RenderObject.h"

#include "core/Application.h"

#include <SDL_render.h>

RenderObject::RenderObject(Transform* transform, SDL_Texture* texture, SDL_Rect* sourceRect)
    : transform(transform), texture(texture), sourceRect(sourceRect) {}

RenderObject::RenderObject() : RenderObject(nullptr, nullptr, nullptr) {}

RenderObject::~RenderObject() { delete sourceRect; }

void RenderObject::draw() {
    Transform placed = *transform;
    placed.position += offset;
    const SDL_Rect rectangle = worldToScreen(placed);
    SDL_RenderCopyEx(renderer, texture, sourceRect, &rectangle, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
}
