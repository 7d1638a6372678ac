// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kit/Image.h"
#include "player/BuildingGeometry.h"
#include "props/PropKit.h"

#include <cstdint>
#include <span>

// Painting for the buildings: walls, windows, floors and the damage that eats into them. Every floor is
// painted exactly over its collision box (in picture pixels) with a light top lip, so a player sees where
// to stand; damage never touches the rectangles it is told to keep.

constexpr PictureRect rows(PictureRect r, int top, int bottom) { return {r.x, top, r.w, bottom - top}; }
constexpr int right(PictureRect r) { return r.x + r.w; }
constexpr int bottom(PictureRect r) { return r.y + r.h; }

// A plastered wall, mottled by noise between the ramp's shades.
void plaster(Image& img, PictureRect r, const PropRamp& ramp, uint64_t seed);
// Brick courses, for walls without plaster and for the edges of holes.
Rgba brickAt(int x, int y);
void bricks(Image& img, PictureRect r);
// A window: frame, dark room, a glint on the glass; `shutters` adds a pair of open shutters beside it.
void window(Image& img, PictureRect r, bool shutters = false);
// A dark opening (a door or a shop front) with a frame and a lintel.
void opening(Image& img, PictureRect r);
// A concrete floor slab: light top lip, darker underside, a shadow cast on the wall below it.
void slab(Image& img, PictureRect r);
// The face of a solid block: its top row is the lip an actor stands on.
void blockFace(Image& img, PictureRect r, const PropRamp& ramp);
// Flat roof edge.
void parapet(Image& img, PictureRect r);

// A heap of broken stones and bricks on the row `ground`, highest (`height` rows) at column `peak` and
// running out to `left` and `right`.
void rubbleHeap(Image& img, int left, int right, int peak, int ground, int height, uint64_t seed);

// Damage at `stage` (1 damaged, 2 badly damaged) inside `area`: holes with a rim (bricks by default) round a
// dark inside, cracks, soot and, where a bad hole meets the outline, missing chunks. Pixels inside `keep`
// stay as they are.
using RimColour = Rgba (*)(int x, int y);
void damage(Image& img, PictureRect area, int stage, std::span<const PictureRect> keep, uint64_t seed,
            RimColour rim = brickAt);

// The three damage stages of a picture side by side.
template <class Paint>
Image damageStages(int width, int height, Paint paint) {
    Image sheet(width * damageStageCount, height);
    for (int stage = 0; stage < damageStageCount; ++stage) sheet.blit(paint(stage), stage * width, 0);
    return sheet;
}
