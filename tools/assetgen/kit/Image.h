// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kit/Palette.h"

#include <span>
#include <vector>

struct PointF {
    double x = 0, y = 0;
};

// An RGBA picture with the drawing kit every generator shares. Coordinates are sheet pixels: (0, 0) is
// the top-left corner and y grows downward. Everything clips at the picture's edges.
class Image {
public:
    Image(int width, int height, Rgba fill = pal::clear);

    int width() const { return w; }
    int height() const { return h; }
    const std::vector<Rgba>& pixels() const { return data; }

    Rgba get(int x, int y) const;
    bool opaqueAt(int x, int y) const { return get(x, y).a > 0; }
    // Writes the colour as it is, alpha included.
    void set(int x, int y, Rgba c);
    // Writes only visible colours: a clear colour leaves the pixel alone.
    void plot(int x, int y, Rgba c);

    void fillRect(int x, int y, int width, int height, Rgba c);
    void strokeRect(int x, int y, int width, int height, Rgba c);
    void clearRect(int x, int y, int width, int height);
    void line(int x0, int y0, int x1, int y1, Rgba c, int thickness = 1);
    // Filled with the even-odd rule, sampling pixel centres, so adjoining polygons never overlap.
    void fillPolygon(std::span<const PointF> points, Rgba c);
    void fillEllipse(double cx, double cy, double rx, double ry, Rgba c);
    void fillCircle(double cx, double cy, double r, Rgba c) { fillEllipse(cx, cy, r, r, c); }
    // Ordered (4x4 Bayer) dither between two colours; amount 0 gives all `a`, 1 all `b`.
    void ditherRect(int x, int y, int width, int height, Rgba a, Rgba b, double amount);
    // Horizontal bands from the first colour at the top to the last at the bottom, with a dithered
    // step between neighbouring bands: the way the game draws sky and sea.
    void bands(int x, int y, int width, int height, std::span<const Rgba> ramp);

    // Draws a one-pixel outline around every opaque shape inside the rectangle: each clear pixel next to
    // an opaque one (4-neighbourhood) becomes `c`. Limit it to a frame cell so cells never bleed.
    void outline(int x, int y, int width, int height, Rgba c);
    void outline(Rgba c) { outline(0, 0, w, h, c); }
    // Light from the upper left: opaque pixels whose upper-left neighbour is clear get `light`, those
    // whose lower-right neighbour is clear get `dark`. Run before `outline`.
    void rimShade(int x, int y, int width, int height, Rgba light, Rgba dark);
    // Inside the rectangle (its rim excluded), every pixel whose colour none of its four neighbours shares
    // takes the colour most of its eight neighbours have, clear included: texture in clusters, not specks.
    void mergeSpecks(int x, int y, int width, int height);
    // Replaces one colour by another inside the rectangle (palette swaps for soldier variants).
    void recolor(int x, int y, int width, int height, Rgba from, Rgba to);

    // Copies the visible pixels of a region of `src` to (dx, dy), optionally mirrored.
    void blit(const Image& src, int sx, int sy, int width, int height, int dx, int dy, bool flipX = false,
              bool flipY = false);
    void blit(const Image& src, int dx, int dy, bool flipX = false) {
        blit(src, 0, 0, src.width(), src.height(), dx, dy, flipX);
    }
    Image crop(int x, int y, int width, int height) const;

    bool emptyRect(int x, int y, int width, int height) const;

private:
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }

    int w, h;
    std::vector<Rgba> data;
};
