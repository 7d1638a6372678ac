// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kit/Image.h"

#include <cstdint>
#include <span>
#include <vector>

// Shared drawing for fire, smoke and spinning sprites. Cells are given as rectangles of the sheet; nothing
// is drawn outside a cell, and a one-pixel margin keeps neighbouring frames apart.

struct Cell {
    int x, y, w, h;
};

// Ordered-dither threshold in [0, 1) for a sheet pixel.
double bayer(int x, int y);
// Smooth value noise in [0, 1), constant per seed; `scale` is the feature size in pixels.
double valueNoise(double x, double y, double scale, uint64_t seed);

// A ball of fire that turns into smoke: it starts at `delay` (fraction of the effect's life), moves and
// grows with a soft slow-down, burns for `burn` and smokes until `fade` after its start.
struct Puff {
    double x, y;    // start, cell pixels
    double vx, vy;  // travel over the whole life, pixels
    double r0, r1;  // radius at start and fully grown
    double delay, burn, fade;
    double heat = 1;  // peak heat, > 0.9 reads white-hot
    double soot = 1;  // how much smoke it leaves
};

// How a burst's fire is textured. Its colours come in clusters `grain` pixels across, stretched into
// tongues along `drift`, the distance the texture travels over the effect's life: with one seed for every
// frame, each frame's tongues are the last frame's moved on a little.
struct FireLook {
    double roughness = 0.35;  // how deep the tongues bite into the fire's edge
    double grain = 5;
    PointF drift{0, -40};
};

// Draws the puffs at time t in [0, 1]: white-yellow core, orange, red, then grey smoke lit from the
// upper left. Fire leans into its tongues along the drift, and specks are merged into their neighbours:
// a lone pixel at three times size reads as noise, a cluster as fire.
void drawBurst(Image& sheet, Cell cell, std::span<const Puff> puffs, double t, const FireLook& look, uint64_t seed);
// The same with rising tongues, frayed by `roughness`.
void drawBurst(Image& sheet, Cell cell, std::span<const Puff> puffs, double t, double roughness, uint64_t seed);

// Heat in [0, 1] to the fire ramp in flat bands; clear below the coolest band.
Rgba fireBand(double heat);
// Heat in [0, 1] to the fire ramp, dithered on the sheet's grid; clear below the coolest band.
Rgba fireColour(double heat, int x, int y);

// The same picture turned a quarter-turn counter-clockwise: a sprite drawn pointing right then points up.
Image turnedToPointUp(const Image& pointingRight);

// A sprite made of shaded parts, rasterised at any angle around its centre. Shading follows the part's
// surface in world space, so the light stays on the upper left while the sprite spins.
struct SpritePart {
    enum Shape { Ellipse, Box } shape;
    double cx, cy, hx, hy;  // centre and half sizes, in the sprite's own frame
    Rgba dark, mid, light;
    double ridges = 0;  // > 0: a grid of dark grooves this many pixels apart (a grenade's segments)
};
void drawSpinning(Image& sheet, Cell cell, std::span<const SpritePart> parts, double angle, Rgba outline);
