// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "player/BulletProyectile.h"
#include "render/AnimationController.h"

// The flame's own strips: it bursts out, flies, dies out and is gone. A vertical flame cuts the same strips
// from the transposed texture.
class AnimationControllerFlameshot : public AnimationController {
public:
    AnimationControllerFlameshot(RenderObject* render, bool verticalFlame);

    // Any request plays that record, leaving it alone when it already plays; request 3 (gone) also says the
    // flame has burnt out.
    void handleAnimationEvent(int request) override;

    bool finished = false;
};

// A slow flame that passes through enemies, burning every one it covers each frame, and dies out on its own.
class FlameshotBullet : public BulletProyectile {
public:
    FlameshotBullet(Vec2 position, char direction);
    ~FlameshotBullet() override;

    void update() override;
    void onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) override;
    void launch() override;

    float lifetime = 5.0f / 12;
    SDL_Rect* sourceRect;
    AnimationControllerFlameshot* animation = nullptr;
};
