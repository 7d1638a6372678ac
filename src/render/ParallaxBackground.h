// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "world/GameObject.h"

struct SDL_Texture;
class AnimationController;

// A backdrop on the bottom layer that follows a fraction of the camera's movement: 1 keeps it fixed on the
// screen, 0 fixed in the world, values between scroll it slower than the world.
class ParallaxBackground : public GameObject {
public:
    // With frameCount > 0 the texture is a horizontal strip of frames of the transform's size, looping at 30 per
    // second.
    ParallaxBackground(const Transform& transform, float factor, SDL_Texture* texture, int frameCount,
                       SDL_Rect* sourceRect);
    ~ParallaxBackground() override;

    void update() override;

    Vec2 basePosition;
    float factor;
    AnimationController* controller = nullptr;
};
