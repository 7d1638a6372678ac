// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/Output.h"
#include "kit/Rng.h"
#include "levels/Level1Art.h"

#include <algorithm>
#include <array>
#include <cmath>

// The small Level 1 pictures that sit on or in front of the level picture.
namespace level1art {

// Steel-grey shade of a lit surface, brightness 0 (in shadow) to 1 (facing the light), dithered between the
// ramp's steps so the facets read as form rather than flat fills.
Rgba stoneShade(double light, int x, int y) {
    static constexpr std::array<Rgba, 4> ramp{pal::steel0, pal::steel1, pal::steel2, pal::steel3};
    static constexpr std::array<int, 16> bayer{0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
    const double level = std::clamp(light, 0.0, 0.999) * 3;
    const int step = static_cast<int>(level);
    const bool up = (level - step) * 16 > bayer[(y % 4) * 4 + x % 4] + 0.5;
    return ramp[std::min(3, step + (up ? 1 : 0))];
}

Image drawRock() {
    const LevelPicture picture{0, 0, level1::rockWidth, level1::rockHeight};
    const PixelRect top = PictureSpace(picture).rect(level1::rockBox({0, 0}));
    const int w = static_cast<int>(picture.width), h = static_cast<int>(picture.height);
    Image image(w, h);
    // A boulder, flat on top where its box is, bulging out below and sunk into the ground.
    const double x0 = top.x, x1 = top.x + top.width, y0 = top.y;
    const std::array<PointF, 10> outline{{{x0, y0}, {x1, y0}, {w - 4.0, y0 + 5}, {w - 1.0, y0 + 16}, {double(w), y0 + 30},
                                          {w - 2.0, double(h)}, {2, double(h)}, {0, y0 + 28}, {1, y0 + 14}, {x0 - 3, y0 + 4}}};
    image.fillPolygon(outline, pal::steel1);
    // Broken into facets, each tilted its own way; a facet's light is how far it turns to the upper left,
    // plus the curve of the whole boulder, so the left shoulder is bright and the lower right in shadow.
    Rng rng(21);
    struct Facet {
        double x, y, tilt;
    };
    std::array<Facet, 11> facets{};
    for (Facet& f : facets) f = {rng.range(2.0, w - 2.0), rng.range(y0 + 2, h - 2.0), rng.range(-0.22, 0.22)};
    auto facetAt = [&](int x, int y) {
        size_t best = 0;
        for (size_t i = 1; i < facets.size(); ++i)
            if (std::hypot(x - facets[i].x, y - facets[i].y) < std::hypot(x - facets[best].x, y - facets[best].y)) best = i;
        return best;
    };
    for (int y = top.y; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!image.opaqueAt(x, y)) continue;
            const size_t f = facetAt(x, y);
            const double dome = 0.95 - 0.55 * x / w - 0.6 * (y - y0) / (h - y0);
            const bool edge = facetAt(x + 1, y + 1) != f;  // the crease below and right of a facet
            // Just under the flat top the stone stays below the lip's shade, so the edge to stand on reads.
            const double cap = y < top.y + 7 ? 0.6 : 1.0;
            image.set(x, y, edge ? pal::steel0 : stoneShade(std::min(cap, dome + facets[f].tilt), x, y));
            if (!edge && cap > 0.6 && facetAt(x - 1, y - 1) != f && dome > 0.3) image.set(x, y, pal::steel3);  // its lit rim
        }
    for (int i = 0; i < 4; ++i) {  // a few deep cracks
        int x = rng.range(10, w - 12), y = rng.range(top.y + 8, h - 10);
        for (int step = 0; step < 5; ++step) {
            const int nx = x + rng.range(-2, 2), ny = y + rng.range(1, 3);
            image.line(x, y, nx, ny, pal::nearBlack);
            x = nx, y = ny;
        }
    }
    for (int i = 0; i < 60; ++i) {  // lichen on the lit side, moss and wet dirt at the foot
        const int x = rng.range(1, w - 2), y = i < 20 ? rng.range(top.y + 4, top.y + 18) : h - rng.range(1, 7);
        if (!image.opaqueAt(x, y) || (i < 20 && x > w / 2)) continue;
        image.set(x, y, i < 20 ? pal::olive2 : rng.chance(0.5) ? pal::olive1 : pal::olive0);
    }
    // The flat top is worn smooth by boots: a bright lip over a lit row.
    image.fillRect(top.x, top.y, top.width, 1, pal::steel3);
    image.fillRect(top.x + 1, top.y + 1, top.width - 2, 1, pal::steel2);
    return image;
}
}

namespace {
using namespace level1art;

Image drawPlatform1() {
    const PictureSpace space(level1::platform1);
    Image image(static_cast<int>(level1::platform1.width), static_cast<int>(level1::platform1.height));
    const StaticBox& block = level1::waterSectionBoxes[0];
    paintBox(image, space, block);
    // Old tyres hung on both sides as fenders.
    for (int x : {2, 43}) {
        image.fillCircle(x + 0.5, 14.5, 4.5, pal::nearBlack);
        image.fillCircle(x + 0.5, 14.5, 2, pal::steel0);
    }
    return image;
}

// The front edge of the submarine's deck, drawn over the actors; the hull below it is in the level picture.
Image drawSubmarinePanel() {
    const LevelPicture& panel = level1::submarinePanel;
    const PictureSpace space(panel);
    Image image(static_cast<int>(panel.width), static_cast<int>(panel.height));
    const PixelRect edge = space.rect(level1::firstSectionBoxes[4]);
    const Material m = shadeDown(materials::hull);
    paintBlockBody(image, edge, m, Surface::plates, 5);
    image.fillRect(edge.x, 0, edge.width, 1, m.lip);
    for (int x = edge.x + 6; x < edge.x + edge.width - 4; x += 9) image.set(x, 4, m.light);
    // A life ring and two fenders hang from the edge.
    const int bottom = edge.y + edge.height;
    image.fillCircle(edge.x + 20, bottom + 6, 5, pal::red1);
    for (int y = -2; y <= 2; ++y)
        for (int x = -2; x <= 2; ++x)
            if (x * x + y * y <= 5) image.set(edge.x + 20 + x, bottom + 6 + y, pal::clear);
    image.fillRect(edge.x + 19, bottom, 2, 2, pal::white);
    for (int x : {edge.x + 60, edge.x + 110}) {
        image.fillRect(x, bottom, 1, 4, pal::khaki1);
        image.fillEllipse(x + 0.5, bottom + 8, 3, 4.5, pal::nearBlack);
    }
    return image;
}

Image drawPlat1For() {
    const LevelPicture& piece = level1::plat1For;
    const PictureSpace space(piece);
    Image image(static_cast<int>(piece.width), static_cast<int>(piece.height));
    const StaticBox& slab = level1::waterSectionBoxes[9];
    const PixelRect r = space.rect(slab);
    // Two legs carry the slab down into the water; the slab's front hides the feet of whoever stands on it.
    paintPost(image, r.x + 4, r.y + r.height, image.height(), 5, materials::darkMetal);
    paintPost(image, r.x + r.width - 9, r.y + r.height, image.height(), 5, materials::darkMetal);
    paintBox(image, space, slab, Depth::foreground);
    image.fillRect(r.x, r.y + r.height, r.width, 2, pal::steel0);
    return image;
}

// What is left of the first house: a heap of broken masonry carrying a slab and a bent girder, both of
// which can be stood on.
Image drawPlat2For() {
    const LevelPicture& piece = level1::rubble;
    const PictureSpace space(piece);
    const int w = static_cast<int>(piece.width), h = static_cast<int>(piece.height);
    Image image(w, h);
    const PixelRect slab = space.rect(level1::rubbleBoxes[1]), girder = space.rect(level1::rubbleBoxes[0]);
    const std::array<PointF, 7> heap{{{0, double(h)}, {8, h - 16.0}, {26, h - 34.0}, {52, h - 40.0},
                                      {girder.x + 10.0, girder.y + girder.height + 4.0},
                                      {w - 4.0, h - 24.0}, {double(w), double(h)}}};
    image.fillPolygon(heap, pal::steel1);
    Rng rng(83);
    for (int i = 0; i < 70; ++i) {
        const int x = rng.range(2, w - 6), y = rng.range(h - 38, h - 2);
        if (!image.opaqueAt(x, y)) continue;
        const int size = rng.range(2, 5);
        image.fillRect(x, y, size + 1, size, rng.chance(0.5) ? pal::steel0 : pal::smoke1);
        image.fillRect(x, y, size + 1, 1, pal::steel2);
    }
    for (int i = 0; i < 40; ++i) {
        const int y = rng.range(h - 20, h - 1);
        image.set(rng.range(4, w - 4), y, pal::sand0);
    }
    // A broken pillar holds the slab up; the girder rests on the heap.
    paintPost(image, slab.x + 14, slab.y + slab.height, h - 24, 8, shadeDown(materials::concrete));
    paintBlock(image, slab, shadeDown(materials::concrete), Surface::plates, 7);
    // Broken ends: bent reinforcing bars stick out under the slab.
    for (int i = 0; i < 3; ++i) {
        image.line(slab.x + 3 + i * 3, slab.y + slab.height, slab.x + i * 2, slab.y + slab.height + 5 + i, pal::rust1);
        image.line(slab.x + slab.width - 4 - i * 4, slab.y + slab.height, slab.x + slab.width - 2 - i * 3,
                   slab.y + slab.height + 4 + 2 * i, pal::rust1);
    }
    image.set(slab.x, slab.y + slab.height - 1, pal::clear);
    image.set(slab.x + slab.width - 1, slab.y + slab.height - 1, pal::clear);
    paintBlock(image, girder, shadeDown(materials::metal), Surface::plates, 8);
    for (int x = girder.x + 3; x < girder.x + girder.width - 3; x += 6) image.set(x, girder.y + 5, pal::steel1);
    return image;
}

Image drawWater() {
    const LevelPicture& strip = level1::waterBackground;
    const PictureSpace space(strip);
    const int w = static_cast<int>(strip.width), h = static_cast<int>(strip.height);
    Image image(w, h * strip.frameCount);
    const int left = space.column(waterLeft), right = space.column(waterRight);
    const int bottom = space.row(level1::groundBoxes[3].top());
    for (int frame = 0; frame < strip.frameCount; ++frame) {
        const int y0 = frame * h;
        const double phase = 2 * M_PI * frame / strip.frameCount;
        // Opaque to its top row, so no gap opens between the water and the backdrops' far sea.
        static constexpr std::array water{Band{48, pal::sea2}, Band{39, pal::sea1}, Band{31, pal::sea0}};
        paintBands(image, PictureSpace(strip.left(), strip.top() + static_cast<float>(y0)), {left, y0, right - left, bottom},
                   water);
        for (int x = left; x < right; ++x) {
            const double swell = std::sin(x * 2 * M_PI / 40 - phase), chop = std::sin(x * 2 * M_PI / 13 + phase);
            const int crest = y0 + 3 + static_cast<int>(std::lround(1.4 * swell + 0.6 * chop));
            image.set(x, crest, swell > 0.6 ? pal::white : pal::sea3);
            image.set(x, crest + 1, pal::sea3);
            if (std::sin(x * 2 * M_PI / 57 + 2 * phase) > 0.85) image.set(x, y0 + 12 + (x / 19) % 3, pal::sea3);
        }
        Rng rng(7);
        for (int i = 0; i < 180; ++i) {
            const int x = left + rng.range(0, right - left), y = rng.range(9, bottom - 3);
            const int drift = static_cast<int>(std::lround(3 * std::sin(phase + i)));
            image.fillRect(x + drift, y0 + y, rng.range(2, 5), 1, y < 18 ? pal::sea3 : pal::sea2);
        }
        // The pier's concrete pillar stands in the water: leave it to the level picture.
        const StaticBox& pillar = level1::waterSectionBoxes[1];
        image.clearRect(space.column(pillar.left()), y0, static_cast<int>(pillar.width), h);
    }
    return image;
}

const GroupRegistration registration("levels.level1.pieces", [](const Output& out) {
    out.texture("rock.bmp", drawRock());
    out.texture("platform1.bmp", drawPlatform1());
    out.texture("submarinePanel.bmp", drawSubmarinePanel());
    out.texture("plat1For.bmp", drawPlat1For());
    out.texture("plat2For.bmp", drawPlat2For());
    out.texture("waterBackground.bmp", drawWater());
});
}
