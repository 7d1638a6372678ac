// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "levels/LevelPicture.h"
#include "levels/StaticBox.h"

// The one conversion between world units (y up) and a level picture's pixels (row 0 at the top, rows
// growing downward). A world line at height y is the edge between rows (top - y - 1) and (top - y), so a
// box whose top is at y begins at row top - y, and the unit of height just above it is row top - y - 1.
struct PixelRect {
    int x, y, width, height;
};

class PictureSpace {
public:
    constexpr explicit PictureSpace(const LevelPicture& picture) : left(picture.left()), top(picture.top()) {}
    constexpr PictureSpace(float left, float top) : left(left), top(top) {}

    constexpr int column(float worldX) const { return nearest(worldX - left); }
    constexpr int row(float worldY) const { return nearest(top - worldY); }
    // The world point at the centre of a pixel.
    constexpr float worldX(int column) const { return left + static_cast<float>(column) + 0.5f; }
    constexpr float worldY(int row) const { return top - static_cast<float>(row) - 0.5f; }

    constexpr PixelRect rect(float worldLeft, float worldBottom, float worldRight, float worldTop) const {
        const int x0 = column(worldLeft), y0 = row(worldTop);
        return {x0, y0, column(worldRight) - x0, row(worldBottom) - y0};
    }
    constexpr PixelRect rect(const StaticBox& box) const { return rect(box.left(), box.bottom(), box.right(), box.top()); }

private:
    static constexpr int nearest(float v) { return static_cast<int>(v >= 0 ? v + 0.5f : v - 0.5f); }

    float left, top;
};
