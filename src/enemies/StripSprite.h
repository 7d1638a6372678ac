#pragma once

#include "enemies/ExplosionAnimationTables.h"
#include "render/AnimationRecord.h"
#include "render/Geometry.h"

#include <cstdint>

struct SDL_Texture;
class AnimationController;
class RenderObject;

// The picture of an object that shows one strip animation all its life (shots, grenades, explosions): one
// render object at the owner's transform and a stand-alone controller. Both go when the sprite does.
class StripSprite {
public:
    StripSprite(uint32_t ownerId, int layer, Transform* transform, SDL_Texture* texture, int frameWidth,
                int frameHeight, const AnimationRecord& record);
    StripSprite(uint32_t ownerId, int layer, Transform* transform, SDL_Texture* texture, const StripAnimation& strip);
    ~StripSprite();
    StripSprite(const StripSprite&) = delete;
    StripSprite& operator=(const StripSprite&) = delete;

    void setFlip(bool mirrored);

    uint32_t ownerId;
    int layer;
    AnimationController* controller;
};
