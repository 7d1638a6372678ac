// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/AnimationController.h"
#include "world/GameObject.h"

struct SDL_Rect;

// The prisoner's sheet: tied up, released, handing over the item, running off. The release leads into the
// hand-over and the hand-over into running off, which plays once and holds.
class AnimationControllerPOW : public AnimationController {
public:
    explicit AnimationControllerPOW(RenderObject* render);

    // Plays the requested record unless it already plays; the request to run off also says the hand-over
    // is done.
    void handleAnimationEvent(int request) override;

    bool finished = false;
};

// A tied-up prisoner. Any shot, flame, explosion or knife frees it; it thanks the player with its item and
// runs off to the left for good. It is registered as an enemy so that shots reach it, and never harms anyone.
class PowSitting : public GameObject {
public:
    enum FreeState : int { TIED_UP, FREED, ITEM_HANDED_OVER, LEAVING };

    PowSitting(Vec2 position, int content);
    ~PowSitting() override;

    void update() override;
    void onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) override;

    bool grounded = false;  // once landed it stays landed
    int content;            // a PickupKind
    AnimationControllerPOW* animation;
    SDL_Rect* sourceRect;  // the render object's, which owns it
    FreeState freeState = TIED_UP;
    float freeTimer = 0;  // seconds since it was freed
};
