// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "world/GameObject.h"

struct SDL_Texture;
class AnimationController;

// A sprite-sheet animation that plays by itself where it stands; a one-shot one stops on its last frame.
// Frames are the transform's size.
class AnimatedObject : public GameObject {
public:
    AnimatedObject(const Transform& transform, SDL_Texture* texture, float frameTime, int frameCount, int layer,
                   bool vertical, bool loop, SDL_Rect* sourceRect);
    ~AnimatedObject() override;

    AnimationController* controller;
};
