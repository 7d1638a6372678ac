// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kit/Image.h"
#include "kit/Rng.h"

#include <span>
#include <vector>

// Scenery pieces for the full-screen pictures: skies, ridges, trees and the silhouettes of the war going on
// behind the menus. Silhouettes are drawn in one colour: the pictures are backdrops for text, not sprites.
namespace scenery {

// One height per column: a few octaves of smooth value noise around `base`, within +-`amplitude` rows.
std::vector<int> ridgeProfile(int width, double base, double amplitude, int roughestPeriod, Rng& rng);

// Smooth value noise in [0, 1] over a picture, row-major: two octaves, the coarser of `period` pixels.
std::vector<double> noiseField(int width, int height, int period, Rng& rng);

// Fills every column from its profile height down to `bottom` (exclusive).
void fillBelow(Image& image, std::span<const int> profile, int bottom, Rgba c);

// Sky as dithered horizontal bands between rows `top` and `bottom`.
void sky(Image& image, int top, int bottom, std::span<const Rgba> ramp);

struct Area {
    int x, y, width, height;
    bool contains(int px, int py) const { return px >= x && py >= y && px < x + width && py < y + height; }
};

// Scattered one-pixel stars above `bottom`, brighter ones rarer; none inside `keepOut`, where they would
// read as stray dots beside the text.
void stars(Image& image, int bottom, int count, Rng& rng, Area keepOut = {0, 0, 0, 0});

// A setting sun cut by the horizon at row `horizon`, with the dark slits of a heat haze near its foot.
void sun(Image& image, int cx, int horizon, int radius, Rgba core, Rgba rim, Rgba slit);

void palm(Image& image, int x, int baseY, int height, int lean, Rgba trunk, Rgba leaves);
// A flat-bottomed fair-weather cloud centred on (cx, baseY), lit from above.
void cloud(Image& image, int cx, int baseY, int width, Rng& rng);
// A five-pointed star.
void star(Image& image, double cx, double cy, double radius, Rgba c);
void helicopter(Image& image, int x, int y, bool facingLeft, Rgba body, Rgba glint);
void tank(Image& image, int x, int baseY, bool facingLeft, Rgba c);
// A standing soldier with a rifle, feet at `baseY`, about 14 rows tall.
void soldier(Image& image, int x, int baseY, bool facingLeft, Rgba c);
// A column of smoke rising from (x, baseY), drifting right as it climbs; its edges are dithered into
// whatever lies behind.
void smoke(Image& image, int x, int baseY, int height, Rgba dark, Rgba light, Rng& rng);
// A wall of sandbags, `rows` high, each row one bag shorter, standing on `baseY`.
void sandbags(Image& image, int x, int baseY, int perRow, int rows, Rgba c, Rgba rim);
// Barbed wire on stakes along row `y`.
void barbedWire(Image& image, int x0, int x1, int y, Rgba c);

// Woodland camouflage over the whole picture: a ground colour with blobs of the others laid over it in
// order, their edges warped into leaf-and-branch shapes, the last colour in thin twisting strokes.
// `colours` are ground, blobs (in layering order), then the strokes.
void camouflage(Image& image, std::span<const Rgba> colours, Rng& rng);

// Ground in the dark: streaks of `grit` along sloping strata where the picture is `ground` inside
// `area`, more of them where `density` (0..1) is high, and stones lit on top by `lit`, none of them
// inside `keepCalm`, where text goes.
void groundTexture(Image& image, Area area, Rgba ground, Rgba grit, Rgba lit, double density, Rng& rng,
                   Area keepCalm = {0, 0, 0, 0});

// A skyline of ruined buildings standing on `baseY` between x0 and x1: broken roofs, gaping floors, a
// leaning chimney, their left walls lit in `rim`, some windows still burning in `glow`.
void ruins(Image& image, int x0, int x1, int baseY, int tallest, Rgba c, Rgba rim, Rgba glow, Rng& rng);

}  // namespace scenery
