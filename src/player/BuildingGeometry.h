// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Geometry of the destructible buildings: their pictures, the boxes that take hits (body) and the boxes
// that block the way (solid, platform). World rectangles are given by their bottom-left corner (pivot
// (0, 1)) with y growing upward; picture rectangles are pixels with (0, 0) at the top-left. The art is
// drawn from the same numbers, so every floor the game stands an actor on is a floor in the picture.

struct WorldPoint {
    int x, y;
};

struct WorldRect {
    int x, y, w, h;
};

struct PictureRect {
    int x, y, w, h;
    constexpr bool empty() const { return w <= 0 || h <= 0; }
};

constexpr WorldRect placedAt(WorldRect offset, WorldPoint position) {
    return {position.x + offset.x, position.y + offset.y, offset.w, offset.h};
}

// Where a world box falls in a picture drawn over `picture`, clipped to the picture's edges.
constexpr PictureRect inPicture(WorldRect box, WorldRect picture) {
    const int pictureTop = picture.y + picture.h;
    int left = box.x - picture.x, right = left + box.w;
    int top = pictureTop - (box.y + box.h), bottom = pictureTop - box.y;
    left = left < 0 ? 0 : left;
    top = top < 0 ? 0 : top;
    right = right > picture.w ? picture.w : right;
    bottom = bottom > picture.h ? picture.h : bottom;
    return {left, top, right - left, bottom - top};
}

// Damaged pictures lie side by side: intact, damaged, badly damaged.
constexpr int damageStageCount = 3;
constexpr PictureRect damageStageSource(int pictureWidth, int pictureHeight, int stage) {
    return {stage * pictureWidth, 0, pictureWidth, pictureHeight};
}

// House1 stands at the position its level gives it; the barrier and the trigger are fixed in the world.
namespace house1 {
// Offsets from the house's position.
constexpr WorldRect bodyBox{0, 0, 40, 200};
constexpr WorldRect secondBodyBox{-90, -55, 130, 56};
constexpr WorldRect backPicture{-100, -23, 134, 169};
constexpr WorldRect frontPicture{-90, -30, 116, 106};
constexpr WorldRect lowerBlock{-77, -55, 130, 56};
constexpr WorldRect ledge{-59, 47, 100, 8};
constexpr WorldRect halfHousePicture{-24, -25, 99, 171};
// The barrier outlives the house and is handed to its ruin.
constexpr WorldRect barrier{2880, 10, 100, 160};
constexpr WorldRect cameraTrigger{2690, 0, 20, 300};
}  // namespace house1

// House2's back picture is at its position; everything else is fixed in the world.
namespace house2 {
constexpr int pictureWidth = 232, pictureHeight = 193;
constexpr WorldRect bodyBoxes[] = {{3098, 61, 40, 48}, {3065, 0, 110, 60}, {3150, 129, 33, 60}};
constexpr WorldRect frontPicture{3114, 1, 70, 223};
constexpr WorldRect fencePicture{2985, 116, 135, 34};
constexpr WorldRect barrelPicture = bodyBoxes[0];
struct BlockingBox {
    WorldRect box;
    bool platform;
};
constexpr BlockingBox staticBoxes[] = {
    {{2998, 121, 200, 8}, true}, {{3074, 0, 110, 60}, false}, {{3109, 0, 75, 120}, false}, {{2968, 121, 30, 8}, true}};
constexpr WorldRect rubblePicture{3112, 0, 142, 225};
constexpr WorldRect cameraTrigger{2980, 0, 20, 300};
}  // namespace house2

namespace blockade {
// Offsets from the blockade's position.
constexpr WorldRect picture{0, 0, 83, 127};
constexpr WorldRect bodyBox{20, 0, 56, 107};
constexpr WorldRect roadBlock{30, 0, 75, 107};
constexpr int cameraTriggerBackOff = 126;  // the trigger is at (x - 126, 25), 20 x 300
}  // namespace blockade

namespace outhouse {
// The picture and the AnimatedObject that replaces it share this rectangle; frames lie side by side.
constexpr int frameWidth = 70;
constexpr int frameHeight = 70;
constexpr int destructionFrameCount = 40;
constexpr float destructionFrameTime = 1.0f / 15;
}  // namespace outhouse
