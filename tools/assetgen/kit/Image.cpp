// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/Image.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace {
// Keeps a picture as one row-by-row array and draws shapes, dithers and edge effects into it.
// Writes end in set or plot, which ignore positions outside the picture; plot also ignores clear
// colours, so shapes drawn through it cannot erase, while clearing, recolouring and the edge
// effects use set. Reads outside give clear, so neighbour tests need no bounds checks of their
// own. Effects that depend on neighbours first take a copy or a list of positions, so that their
// own writes don't feed back into the result.
constexpr int bayer4[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
}

// The product is taken in size_t so that a large picture doesn't overflow int. Neither dimension
// may be negative.
Image::Image(int width, int height, Rgba fill) : w(width), h(height), data(static_cast<size_t>(width) * height, fill) {}

Rgba Image::get(int x, int y) const { return inside(x, y) ? data[static_cast<size_t>(y) * w + x] : pal::clear; }

void Image::set(int x, int y, Rgba c) {
    if (inside(x, y)) data[static_cast<size_t>(y) * w + x] = c;
}

void Image::plot(int x, int y, Rgba c) {
    if (c.a > 0) set(x, y, c);
}

void Image::fillRect(int x, int y, int width, int height, Rgba c) {
    // Clipping the bounds up front spares the loop the unseen part: x = -3 with width 5 visits
    // only columns 0 and 1. A zero or negative size draws nothing.
    for (int yy = std::max(y, 0); yy < std::min(y + height, h); ++yy)
        for (int xx = std::max(x, 0); xx < std::min(x + width, w); ++xx) plot(xx, yy, c);
}

void Image::strokeRect(int x, int y, int width, int height, Rgba c) {
    // Without this, a rectangle of height 0 would still get its one-pixel top and bottom rows.
    if (width <= 0 || height <= 0) return;
    fillRect(x, y, width, 1, c);
    fillRect(x, y + height - 1, width, 1, c);
    fillRect(x, y, 1, height, c);
    fillRect(x + width - 1, y, 1, height, c);
}

void Image::clearRect(int x, int y, int width, int height) {
    // Uses set, since plot would skip the clear colour and erase nothing.
    for (int yy = std::max(y, 0); yy < std::min(y + height, h); ++yy)
        for (int xx = std::max(x, 0); xx < std::min(x + width, w); ++xx) set(xx, yy, pal::clear);
}

// Bresenham's line in integers, for any direction, both ends included; dy is kept negative so that
// one error term serves both axes. From (0, 0) to (4, 2) it visits (1, 1), (2, 1) and (3, 2) on
// the way.
void Image::line(int x0, int y0, int x1, int y1, Rgba c, int thickness) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    // An odd brush is centred on the line; an even one reaches one pixel further right and down,
    // as thickness 2 gives half = 0.
    const int half = (thickness - 1) / 2;
    int err = dx + dy;
    for (;;) {
        fillRect(x0 - half, y0 - half, thickness, thickness, c);
        if (x0 == x1 && y0 == y1) break;
        // Saved before either step, so that both tests judge the same error and one pass can move
        // diagonally.
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
}

void Image::fillPolygon(std::span<const PointF> points, Rgba c) {
    if (points.size() < 3) return;
    double top = points[0].y, bottom = points[0].y;
    for (const PointF& p : points) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    std::vector<double> crossings;
    for (int y = std::max(0, static_cast<int>(std::floor(top))); y <= std::min(h - 1, static_cast<int>(std::ceil(bottom))); ++y) {
        const double sy = y + 0.5;
        crossings.clear();
        for (size_t i = 0; i < points.size(); ++i) {
            const PointF& a = points[i];
            const PointF& b = points[(i + 1) % points.size()];
            // An edge counts when exactly one end is at or above the sample row. A corner passed
            // through is thus counted once, and a level edge never counts, which also keeps the
            // division away from zero.
            if ((a.y <= sy) != (b.y <= sy)) crossings.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        std::sort(crossings.begin(), crossings.end());
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // A pixel belongs to the span if its centre is at or past the left crossing and before
            // the right one. Crossings 2.3 and 5.5 fill columns 2 to 4; a neighbour starting at
            // 5.5 begins with column 5.
            const int from = static_cast<int>(std::ceil(crossings[i] - 0.5));
            const int to = static_cast<int>(std::ceil(crossings[i + 1] - 0.5));
            for (int x = from; x < to; ++x) plot(x, y, c);
        }
    }
}

void Image::fillEllipse(double cx, double cy, double rx, double ry, Rgba c) {
    if (rx <= 0 || ry <= 0) return;
    for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry)); ++y)
        for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(std::ceil(cx + rx)); ++x) {
            // Measured from the pixel's centre in units of the radii, so the test is against a
            // unit circle; the check above keeps zero radii out of the division.
            const double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
            if (nx * nx + ny * ny <= 1.0) plot(x, y, c);
        }
}

void Image::ditherRect(int x, int y, int width, int height, Rgba a, Rgba b, double amount) {
    // The table holds 0 to 15, so threshold 0 picks b nowhere, 16 everywhere and 8, from amount
    // 0.5, in half the cells.
    const int threshold = static_cast<int>(std::lround(std::clamp(amount, 0.0, 1.0) * 16));
    for (int yy = y; yy < y + height; ++yy)
        for (int xx = x; xx < x + width; ++xx) {
            // The second modulo brings negative coordinates into 0 to 3, as -1 % 4 is -1 in C++.
            // The pattern follows picture coordinates, so adjoining rectangles continue it without
            // a seam.
            const bool pickB = bayer4[((yy % 4) + 4) % 4][((xx % 4) + 4) % 4] < threshold;
            plot(xx, yy, pickB ? b : a);
        }
}

void Image::bands(int x, int y, int width, int height, std::span<const Rgba> ramp) {
    if (ramp.empty() || height <= 0) return;
    const int n = static_cast<int>(ramp.size());
    for (int i = 0; i < n; ++i) {
        // Multiplying before dividing spreads the remainder and makes each band start where the
        // last ended: height 10 in three colours gives edges 0, 3, 6, 10.
        const int top = y + height * i / n, bottom = y + height * (i + 1) / n;
        fillRect(x, top, width, bottom - top, ramp[i]);
        if (i + 1 < n) {
            // The mix overwrites the bottom quarter of the upper band, at least one row: a 20-row
            // band gets 5.
            const int step = std::max(1, (bottom - top) / 4);
            ditherRect(x, bottom - step, width, step, ramp[i], ramp[i + 1], 0.5);
        }
    }
}

void Image::outline(int x, int y, int width, int height, Rgba c) {
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + width, w), y1 = std::min(y + height, h);
    std::vector<std::pair<int, int>> marks;
    // Pixels beyond the rectangle don't count as solid, so a shape in the next cell draws no
    // outline into this one.
    auto solid = [&](int xx, int yy) { return xx >= x0 && yy >= y0 && xx < x1 && yy < y1 && opaqueAt(xx, yy); };
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx)
            if (!opaqueAt(xx, yy) && (solid(xx - 1, yy) || solid(xx + 1, yy) || solid(xx, yy - 1) || solid(xx, yy + 1)))
                marks.emplace_back(xx, yy);
    // Drawn only after the scan; otherwise new outline pixels would count as opaque and the
    // outline would spread.
    for (auto [xx, yy] : marks) set(xx, yy, c);
}

void Image::rimShade(int x, int y, int width, int height, Rgba light, Rgba dark) {
    const Image before = crop(x, y, width, height);
    for (int yy = 0; yy < height; ++yy)
        for (int xx = 0; xx < width; ++xx) {
            if (!before.opaqueAt(xx, yy)) continue;
            // Dark is tested first, so a pixel exposed on both sides, as in a line one pixel wide,
            // turns dark. Beyond the cropped copy reads as clear, so a shape cut by the rectangle
            // is shaded along the cut.
            if (!before.opaqueAt(xx + 1, yy + 1) || !before.opaqueAt(xx + 1, yy) || !before.opaqueAt(xx, yy + 1))
                set(x + xx, y + yy, dark);
            else if (!before.opaqueAt(xx - 1, yy - 1) || !before.opaqueAt(xx - 1, yy) || !before.opaqueAt(xx, yy - 1))
                set(x + xx, y + yy, light);
        }
}

void Image::mergeSpecks(int x, int y, int width, int height) {
    const Image before = crop(x, y, width, height);
    // Starting one pixel in keeps all eight neighbours inside the copy; a rectangle under 3 pixels
    // wide or high is left unchanged.
    for (int yy = 1; yy < height - 1; ++yy)
        for (int xx = 1; xx < width - 1; ++xx) {
            const Rgba c = before.get(xx, yy);
            if (before.get(xx - 1, yy) == c || before.get(xx + 1, yy) == c || before.get(xx, yy - 1) == c ||
                before.get(xx, yy + 1) == c)
                continue;
            Rgba around[8];
            int n = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (dx || dy) around[n++] = before.get(xx + dx, yy + dy);
            Rgba best = around[0];
            long bestCount = 0;
            for (const Rgba& a : around) {
                const long count = std::count(std::begin(around), std::end(around), a);
                // The strict comparison settles ties for the colour met first, scanning from the
                // upper left: in a 4 to 4 split, the upper-left neighbour's colour wins.
                if (count > bestCount) {
                    best = a;
                    bestCount = count;
                }
            }
            set(x + xx, y + yy, best);
        }
}

// Matches all four channels exactly, alpha included, and writes with set, so a colour can also be
// replaced by clear.
void Image::recolor(int x, int y, int width, int height, Rgba from, Rgba to) {
    for (int yy = std::max(y, 0); yy < std::min(y + height, h); ++yy)
        for (int xx = std::max(x, 0); xx < std::min(x + width, w); ++xx)
            if (get(xx, yy) == from) set(xx, yy, to);
}

void Image::blit(const Image& src, int sx, int sy, int width, int height, int dx, int dy, bool flipX, bool flipY) {
    for (int yy = 0; yy < height; ++yy)
        for (int xx = 0; xx < width; ++xx) {
            // Mirroring reads the source backwards within the region: at width 4, target column 0
            // takes source column 3. Source positions outside the picture read clear and leave the
            // target alone.
            const int fromX = sx + (flipX ? width - 1 - xx : xx);
            const int fromY = sy + (flipY ? height - 1 - yy : yy);
            plot(dx + xx, dy + yy, src.get(fromX, fromY));
        }
}

// The result has the requested size even where the region leaves the picture; that part stays
// clear.
Image Image::crop(int x, int y, int width, int height) const {
    Image out(width, height);
    for (int yy = 0; yy < height; ++yy)
        for (int xx = 0; xx < width; ++xx) out.set(xx, yy, get(x + xx, y + yy));
    return out;
}

// Stops at the first pixel with any alpha. Area outside the picture counts as empty, and so does a
// rectangle without area.
bool Image::emptyRect(int x, int y, int width, int height) const {
    for (int yy = y; yy < y + height; ++yy)
        for (int xx = x; xx < x + width; ++xx)
            if (opaqueAt(xx, yy)) return false;
    return true;
}
