/*
 * Paints the masonry parts of building pictures straight into a caller's image, and can then
 * batter the result. Later calls paint over earlier ones, so a wall face goes down before its
 * windows and openings, and damage() comes last because it decides by the colours already there
 * what may break. Brick courses are fixed to image coordinates, not to the rectangle being filled,
 * which lets separately painted patches line up. Variation comes from the seeds passed in.
 */
#include "props/BuildingKit.h"

#include "effects/EffectKit.h"
#include "kit/Rng.h"

#include <algorithm>
#include <cmath>

namespace {

// Right and bottom edges are exclusive, as in the fill loops; an empty list protects nothing.
bool kept(std::span<const PictureRect> keep, int x, int y) {
    for (const PictureRect& r : keep)
        if (x >= r.x && x < right(r) && y >= r.y && y < bottom(r)) return true;
    return false;
}

}  // namespace

void plaster(Image& img, PictureRect r, const PropRamp& ramp, uint64_t seed) {
    for (int y = r.y; y < bottom(r); ++y)
        for (int x = r.x; x < right(r); ++x) {
            // Broad blotches carry most of the tone and a finer layer roughens them; the Bayer
            // term breaks up the borders between the three tones.
            const double n = valueNoise(x, y, 9, seed) * 0.8 + valueNoise(x, y, 3, seed + 1) * 0.2 + (bayer(x, y) - 0.5) * 0.12;
            img.set(x, y, n < 0.2 ? ramp.dark : n > 0.78 ? ramp.light : ramp.mid);
        }
}

// Bricks repeat every 8 pixels across and 4 down, with the last column and row as mortar. Odd
// courses shift by half a brick: the joint at x = 7 in course 0 falls at x = 3 and 11 in course 1.
// brickCentre() repeats this grid, so change both together.
Rgba brickAt(int x, int y) {
    const int course = y / 4, shift = (course % 2) * 4;
    if (y % 4 == 3 || (x + shift) % 8 == 7) return pal::rust0;
    return ((x + shift) / 8 + course) % 3 == 0 ? pal::rust2 : pal::rust1;
}

void bricks(Image& img, PictureRect r) {
    for (int y = r.y; y < bottom(r); ++y)
        for (int x = r.x; x < right(r); ++x) img.set(x, y, brickAt(x, y));
}

// Paints outside r: the frame by one pixel, the sill by two at the sides and three below, and each
// shutter by half the width plus one.
void window(Image& img, PictureRect r, bool shutters) {
    if (shutters) {
        const int w = r.w / 2;
        // The extra pixel leaves room for the frame: with r.w = 10 each shutter is 5 wide and
        // stops just short of the frame's column.
        for (int x : {r.x - w - 1, right(r) + 1}) {
            img.fillRect(x, r.y, w, r.h, pal::olive1);
            for (int y = r.y + 1; y < bottom(r) - 1; y += 2) img.fillRect(x + 1, y, w - 2, 1, pal::olive0);
            img.fillRect(x, r.y, 1, r.h, pal::olive2);
        }
    }
    img.fillRect(r.x - 1, r.y - 1, r.w + 2, r.h + 2, pal::sand0);
    // damage() skips navy0 and nearBlack, so the dark panes survive while frame and bars can
    // break. Another pane colour would let holes into the room.
    img.fillRect(r.x, r.y, r.w, r.h, pal::navy0);
    img.fillRect(r.x, r.y, r.w, 2, pal::nearBlack);
    // Cross bars and a glint on the upper-left pane.
    img.fillRect(r.x + r.w / 2, r.y, 1, r.h, pal::sand1);
    img.fillRect(r.x, r.y + r.h / 2, r.w, 1, pal::sand1);
    img.line(r.x + 1, r.y + 4, r.x + 4, r.y + 1, pal::navy2);
    img.fillRect(r.x - 2, bottom(r) + 1, r.w + 4, 2, pal::steel2);
    img.fillRect(r.x - 2, bottom(r) + 1, r.w + 4, 1, pal::steel3);
}

void opening(Image& img, PictureRect r) {
    img.fillRect(r.x - 2, r.y - 3, r.w + 4, r.h + 3, pal::sand0);
    img.fillRect(r.x, r.y, r.w, r.h, pal::nearBlack);
    // Subtracting the half keeps odd heights covered: r.h = 7 starts at row 3 and fills 4 rows.
    img.ditherRect(r.x, r.y + r.h / 2, r.w, r.h - r.h / 2, pal::nearBlack, pal::navy0, 0.5);
    img.fillRect(r.x - 3, r.y - 4, r.w + 6, 2, pal::steel2);
    img.fillRect(r.x - 3, r.y - 4, r.w + 6, 1, pal::steel3);
}

void slab(Image& img, PictureRect r) {
    img.fillRect(r.x, r.y, r.w, r.h, pal::steel2);
    img.fillRect(r.x, r.y, r.w, 1, pal::steel3);
    img.fillRect(r.x, bottom(r) - 2, r.w, 2, pal::steel1);
    for (int x = r.x + 5; x < right(r); x += 12) img.fillRect(x, r.y + 2, 1, r.h - 4, pal::steel1);
    // The shadow falls on the three rows below r, and the next line turns the first of them into a
    // solid edge.
    img.ditherRect(r.x, bottom(r), r.w, 3, pal::clear, pal::smoke0, 0.5);
    img.fillRect(r.x, bottom(r), r.w, 1, pal::steel0);
}

void blockFace(Image& img, PictureRect r, const PropRamp& ramp) {
    img.fillRect(r.x, r.y, r.w, r.h, ramp.mid);
    img.fillRect(r.x, r.y, r.w, 2, ramp.light);
    img.fillRect(r.x, r.y + 2, r.w, 1, ramp.dark);
    // Courses of big stones.
    for (int y = r.y + 8; y < bottom(r); y += 7) img.fillRect(r.x, y, r.w, 1, ramp.dark);
    // Each upright joint is 5 rows tall and ends on the course line: rows 3 to 7, then the line at
    // row 8. Alternating the start between 12 and 6 staggers the stones.
    for (int y = r.y + 3, course = 0; y < bottom(r); y += 7, ++course)
        for (int x = r.x + (course % 2 ? 6 : 12); x < right(r); x += 16) img.fillRect(x, y, 1, 5, ramp.dark);
}

void parapet(Image& img, PictureRect r) {
    img.fillRect(r.x, r.y, r.w, r.h, pal::steel2);
    img.fillRect(r.x, r.y, r.w, 1, pal::steel3);
    img.fillRect(r.x, bottom(r) - 1, r.w, 1, pal::steel0);
}

void rubbleHeap(Image& img, int left, int right, int peak, int ground, int height, uint64_t seed) {
    constexpr PropRamp stones[] = {ramps::sand, ramps::steel, ramps::khaki, ramps::rust};
    constexpr int cell = 5;
    // The salt picks an independent value per grid cell: 1 and 2 place the stone's centre, 3 picks
    // its colour.
    auto hash = [seed](int cx, int cy, int salt) {
        return valueNoise(cx * 17.0 + salt, cy * 31.0, 1, seed);
    };
    for (int x = left; x < right; ++x) {
        // Runs from 0 at the left end to 1 at the peak and back to 0 at the last column. A peak
        // equal to left never reaches the first division.
        const double along = x < peak ? double(x - left) / (peak - left) : double(right - 1 - x) / (right - 1 - peak);
        // The square root rounds the flanks: a quarter of the way up the slope, a height of 20
        // gives 10 rows when the noise is 0.5.
        const int top = ground - static_cast<int>(height * std::sqrt(std::max(0.0, along)) *
                                                  (0.75 + 0.5 * valueNoise(x, 0, 4, seed)));
        for (int y = top; y <= ground; ++y) {
            // The nearest and second nearest of a jittered grid of stone centres: each stone is one colour,
            // lit on its upper left and parted from its neighbours by a dark seam.
            double best = 1e9, second = 1e9;
            int bestX = 0, bestY = 0;
            for (int gy = y / cell - 1; gy <= y / cell + 1; ++gy)
                for (int gx = x / cell - 1; gx <= x / cell + 1; ++gx) {
                    const double px = (gx + hash(gx, gy, 1)) * cell, py = (gy + hash(gx, gy, 2)) * cell;
                    // Weighting the vertical distance makes the stones wider than tall.
                    const double d = std::hypot(x + 0.5 - px, (y + 0.5 - py) * 1.3);
                    if (d < best) {
                        second = best;
                        best = d;
                        bestX = gx;
                        bestY = gy;
                    } else if (d < second) {
                        second = d;
                    }
                }
            // The modulo keeps a hash of exactly 1 inside the array.
            const PropRamp& stone = stones[static_cast<int>(hash(bestX, bestY, 3) * 4) % 4];
            const double px = (bestX + hash(bestX, bestY, 1)) * cell, py = (bestY + hash(bestX, bestY, 2)) * cell;
            const Rgba c = second - best < 0.9 ? pal::nearBlack
                           : (x + 0.5 - px) + (y + 0.5 - py) < -1.5 ? stone.light
                           : (x + 0.5 - px) + (y + 0.5 - py) > 2 ? stone.dark
                                                                 : stone.mid;
            img.set(x, y, c);
        }
    }
}

namespace {

// A shell hole's outline: lobed and tilted its own way, so no two holes are the same disc. `at` gives how far a
// point lies from the centre, 1 on the outline.
struct HoleShape {
    double cx, cy, r, tilt, aspect, amplitude, phase, twist;
    int lobes;

    static HoleShape random(Rng& rng, double cx, double cy, double r) {
        // Braced initialisers run left to right, so reordering these draws changes every hole for
        // a given seed.
        return {cx, cy, r, rng.range(0.0, 3.1416), rng.range(0.65, 1.45), rng.range(0.12, 0.32), rng.range(0.0, 6.283),
                rng.range(0.0, 6.283), rng.range(2, 5)};
    }
    double at(double x, double y) const {
        const double dx = x - cx, dy = y - cy;
        const double u = dx * std::cos(tilt) + dy * std::sin(tilt), v = (dy * std::cos(tilt) - dx * std::sin(tilt)) * aspect;
        const double theta = std::atan2(v, u);
        // With amplitude at most 0.32 the edge stays above 0.5, so the division below never meets
        // zero.
        const double edge = 1 + amplitude * std::sin(lobes * theta + phase) + 0.5 * amplitude * std::sin((2 * lobes + 1) * theta + twist);
        return std::hypot(u, v) / (r * edge);
    }
};

// The brick a pixel belongs to, by its centre: bricks break away whole, so a hole's rim steps along the courses.
PointF brickCentre(int x, int y) {
    const int course = y / 4, shift = (course % 2) * 4;
    return {((x + shift) / 8) * 8 - shift + 3.5, course * 4 + 1.5};
}

}  // namespace

void damage(Image& img, PictureRect area, int stage, std::span<const PictureRect> keep, uint64_t seed, RimColour rim) {
    Rng rng(seed);
    // Holes test this untouched copy, so an earlier hole is not mistaken for the picture's
    // outline.
    const Image before = img;
    // An area of 100 by 80 gets 5 holes in stage 1 and 11 in stage 2.
    const int holes = stage == 1 ? 3 + area.w * area.h / 4000 : 6 + area.w * area.h / 1500;
    for (int i = 0; i < holes; ++i) {
        const double cx = rng.range(area.x, right(area) - 1), cy = rng.range(area.y, bottom(area) - 1);
        const HoleShape hole = HoleShape::random(rng, cx, cy, rng.range(3.0, stage == 1 ? 7.0 : 12.0));
        const double r = hole.r;
        // A bad hole near the outline takes a whole chunk out of it.
        bool open = false;
        // Eight probes, about 45 degrees apart and 1.3 radii out, look for transparency.
        for (int k = 0; k < 8; ++k)
            open = open || !before.opaqueAt(static_cast<int>(cx + 1.3 * r * std::cos(k * 0.785)),
                                            static_cast<int>(cy + 1.3 * r * std::sin(k * 0.785)));
        open = open && stage == 2;
        const int reach = static_cast<int>(r * 2.2) + 4;
        for (int y = static_cast<int>(cy) - reach; y <= static_cast<int>(cy) + reach; ++y)
            for (int x = static_cast<int>(cx) - reach; x <= static_cast<int>(cx) + reach; ++x) {
                // Dark rooms seen through openings have nothing left to break.
                const Rgba was = before.get(x, y);
                if (was.a == 0 || was == pal::nearBlack || was == pal::navy0 || kept(keep, x, y)) continue;
                const double d = hole.at(x + 0.5, y + 0.5) + (valueNoise(x, y, 2.5, seed + i) - 0.5) * (open ? 0.2 : 0.3);
                const PointF brick = brickCentre(x, y);
                // Distance and noise are both taken at the brick's centre, so all its pixels get
                // one answer and it falls whole.
                const double brickD = hole.at(brick.x, brick.y) + (valueNoise(static_cast<int>(brick.x), static_cast<int>(brick.y), 1, seed + i) - 0.5) * 0.35;
                if (open) {
                    if (d < 1.0) img.set(x, y, pal::clear);
                    else if (brickD < 1.3) img.set(x, y, rim(x, y));
                } else if (d < 0.62) {
                    // Into the wall: dark, but its broken floor below the centre catches the light.
                    img.set(x, y, d > 0.48 && y > cy ? pal::rust0 : pal::nearBlack);
                } else if (brickD < 1.05) {
                    img.set(x, y, rim(x, y));  // whole bricks bared where the plaster fell away
                } else if (d < 1.6 && bayer(x, y) < 0.55 - (d - 1) * 0.9) {
                    img.set(x, y, pal::smoke0);  // soot blown out round it
                }
            }
    }
    // Cracks running from the holes.
    const int cracks = stage == 1 ? 4 : 9;
    for (int i = 0; i < cracks; ++i) {
        double x = rng.range(area.x, right(area) - 1), y = rng.range(area.y, bottom(area) - 1);
        double angle = rng.range(0.0, 6.283);
        for (int step = rng.range(6, 18); step > 0; --step) {
            const int px = static_cast<int>(x), py = static_cast<int>(y);
            // Tests the damaged image, not the copy, so cracks never fill in what a hole has
            // cleared.
            if (img.opaqueAt(px, py) && !kept(keep, px, py)) img.set(px, py, pal::steel0);
            angle += rng.range(-0.7, 0.7);
            x += std::cos(angle);
            y += std::sin(angle);
        }
    }
}
