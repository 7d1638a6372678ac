// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/AnimationRecord.h"

struct SDL_Rect;
class RenderObject;

// Cuts the frames of one sprite-sheet strip into the source rectangle of one render object, frame after frame.
// Subclasses keep a table of records and choose the next animation in handleAnimationEvent.
class AnimationController {
public:
    // Table-driven: nothing plays until the subclass sets render and calls play.
    AnimationController(int frameWidth, int frameHeight);
    // Stand-alone: one fixed animation that plays by itself and never reports its ends.
    AnimationController(RenderObject* render, int frameWidth, int frameHeight, int stripOffset, float frameTime,
                        int frameCount, bool loop, bool vertical);
    virtual ~AnimationController() = default;
    AnimationController(const AnimationController&) = delete;
    AnimationController& operator=(const AnimationController&) = delete;

    // The state handler: ends of notifying animations arrive here, and owners send their own requests.
    // It runs while the manager iterates, so it must not add or remove controllers.
    virtual void handleAnimationEvent(int code);
    // Switches to table[index]; with keepIfSame the running animation goes on when it is that one.
    virtual void play(const AnimationRecord* table, int index, bool keepIfSame);

    void setFlip(bool mirrored);
    // One frame: advance by deltaTime, then write the source rectangle.
    void step();
    void advance();
    void updateSourceRect(SDL_Rect* rect) const;

    RenderObject* render = nullptr;
    float timer = 0.0f;
    int frame = 0;
    AnimationRecord animation{};
    int currentAnimation = -1;
    int frameWidth;
    int frameHeight;
    bool standalone = false;
    bool vertical = false;

private:
    bool holdsLastFrame() const;
};
