// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where a level picture sits in the world and how it is cut. frameCount 0 means the whole texture; an
// animated picture's frames are its own size, side by side (or stacked when vertical), from the origin.
struct LevelPicture {
    float x, y, width, height;
    float pivotX = 0, pivotY = 1;
    int frameCount = 0;
    bool vertical = false;
    float frameTime = 0;  // seconds per frame, for pictures that animate by themselves

    constexpr float left() const { return x - pivotX * width; }
    constexpr float right() const { return left() + width; }
    constexpr float top() const { return y + pivotY * height; }
    constexpr float bottom() const { return top() - height; }
};

// A backdrop drawn at camera position * factor + its base position.
struct ParallaxPicture {
    LevelPicture picture;
    float factor;
};
