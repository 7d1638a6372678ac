// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/AnimationController.h"

#include "core/FrameTimer.h"
#include "render/RenderObject.h"

#include <SDL_render.h>

// Turns elapsed time into a frame number, and that into a rectangle on the sprite sheet. Each step
// advances the timer first and writes the rectangle second, so an animation switched by the end
// handler shows in the same step. play copies a table record and resets the state advance works
// on; a table-driven controller needs render set before that.
AnimationController::AnimationController(int frameWidth, int frameHeight)
    : frameWidth(frameWidth), frameHeight(frameHeight) {}

AnimationController::AnimationController(RenderObject* render, int frameWidth, int frameHeight, int stripOffset,
                                         float frameTime, int frameCount, bool loop, bool vertical)
    : render(render),
      animation{stripOffset, frameTime, frameCount, loop, false, 0},
      frameWidth(frameWidth),
      frameHeight(frameHeight),
      standalone(true),
      vertical(vertical) {
    // A placeholder the first step overwrites.
    if (render->sourceRect == nullptr) render->sourceRect = new SDL_Rect{0, 0, 1, 1};
}

void AnimationController::handleAnimationEvent(int) {}

void AnimationController::play(const AnimationRecord* table, int index, bool keepIfSame) {
    if (keepIfSame && index == currentAnimation) return;
    animation = table[index];
    currentAnimation = index;
    frame = 0;
    timer = 0.0f;
    render->offset = Vec2(0.0f, 0.0f);
}

void AnimationController::setFlip(bool mirrored) {
    if (render != nullptr) render->flip = mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
}

void AnimationController::step() {
    advance();
    if (render != nullptr) updateSourceRect(render->sourceRect);
}

bool AnimationController::holdsLastFrame() const { return frame == animation.frameCount - 1 && !animation.loop; }

void AnimationController::advance() {
    // A finished one-shot holds its last frame, and its timer stops.
    if (holdsLastFrame()) return;
    timer += deltaTime;
    // A long frame can skip several frames, and report several ends.
    while (timer > animation.frameTime) {
        // Subtracting keeps the remainder: with a frameTime of 0.1, a step of 0.25 seconds moves
        // two frames and leaves about 0.05.
        timer -= animation.frameTime;
        // Checked again on each pass, since a one-shot may reach its last frame mid-loop; the
        // modulo below would wrap it to 0.
        if (holdsLastFrame()) return;
        frame = (frame + 1) % animation.frameCount;
        if (!standalone && frame == 0 && animation.notifyEnd) {
            // Cleared first, so the handler can restart this very animation with keepIfSame.
            currentAnimation = -1;
            // If the handler calls play as defined here, the zeroed timer ends this loop, so
            // leftover time isn't carried into the new animation.
            handleAnimationEvent(animation.endCode);
        }
    }
}

void AnimationController::updateSourceRect(SDL_Rect* rect) const {
    if (rect == nullptr) return;
    if (vertical)
        *rect = {animation.stripOffset, frameHeight * frame, frameWidth, frameHeight};
    else
        *rect = {frameWidth * frame, animation.stripOffset, frameWidth, frameHeight};
}
