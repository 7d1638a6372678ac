// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "enemies/ExplosionAnimationTables.h"
#include "render/AnimationRecord.h"
#include "render/Geometry.h"

#include <cstdint>

struct SDL_Texture;
class AnimationController;
class RenderObject;

// Which way a strip's frames follow each other in the sheet: side by side, or stacked downwards (then the
// record's offset is the strip's x).
enum class StripLayout { horizontal, vertical };

// The picture of an object that shows one strip animation all its life (shots, grenades, explosions): one
// render object at the owner's transform and a stand-alone controller. Both go when the sprite does.
class StripSprite {
public:
    StripSprite(uint32_t ownerId, int layer, Transform* transform, SDL_Texture* texture, int frameWidth,
                int frameHeight, const AnimationRecord& record, StripLayout layout = StripLayout::horizontal);
    StripSprite(uint32_t ownerId, int layer, Transform* transform, SDL_Texture* texture, const StripAnimation& strip);
    ~StripSprite();
    StripSprite(const StripSprite&) = delete;
    StripSprite& operator=(const StripSprite&) = delete;

    void setFlip(bool mirrored);
    // Takes the picture and its controller down before the owner goes; the destructor then leaves them be.
    void remove();

    uint32_t ownerId;
    int layer;
    AnimationController* controller;
};
