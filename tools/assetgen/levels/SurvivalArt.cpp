// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/Output.h"
#include "kit/Rng.h"
#include "levels/LevelArt.h"
#include "levels/SurvivalGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

// The survival arena: a depot yard with steel catwalks against an evening sky over a ruined town. The
// arena picture is clear above its structures so the backdrop shows; the backdrop is opaque.
namespace {

constexpr float horizonY = 70;
constexpr std::array duskSky{Band{1e9f, pal::navy0}, Band{196, pal::navy1}, Band{160, pal::sky0}, Band{126, pal::sky1},
                             Band{114, pal::duskGlow}, Band{102, pal::rust3}, Band{86, pal::fire2}, Band{horizonY, pal::dusk1}};

// A burnt-out block's face: courses of masonry, loose and missing stones, the sunset catching its broken top
// and bent reinforcing bars sticking out of it.
void paintRuinFace(Image& image, int x, int top, int width, uint64_t seed) {
    Rng rng(seed);
    const int h = image.height();
    for (int y = top + 3; y < h; ++y)
        for (int wx = x + 1; wx < x + width; ++wx) {
            if (image.get(wx, y) != pal::steel0) continue;
            const int course = (y - top) / 4;
            if ((y - top) % 4 == 0 || (wx - x + course % 2 * 5) % 10 == 0) image.set(wx, y, pal::navy0);
            else if (rng.chance(0.04)) image.set(wx, y, pal::steel1);
        }
    for (int i = 0; i < width / 6; ++i) {  // stones knocked out of the wall
        const int sx = x + rng.range(2, std::max(2, width - 5)), sy = rng.range(top + 6, h - 8);
        if (image.get(sx, sy) == pal::clear) continue;
        image.fillRect(sx, sy, 4, 3, pal::nearBlack);
        image.fillRect(sx, sy + 3, 4, 1, pal::steel1);
    }
    for (int wx = x + 1; wx < x + width; ++wx)  // the broken edge glows in the low sun
        for (int y = top; y < top + 30 && y < h; ++y)
            if (image.get(wx, y) != pal::clear && image.get(wx, y) != pal::steel1) {
                image.set(wx, y, pal::rust1);
                break;
            }
    for (int bar = 0; bar < 3; ++bar) {
        const int bx = x + rng.range(3, std::max(3, width - 3));
        const int tip = top - rng.range(3, 8);
        image.line(bx, top + 1, bx + rng.range(-4, 4), tip, pal::rust0);
    }
}

// A fire still burning inside, painted over the haze so that it keeps its warmth: a dim glow round a brighter
// heart, the opening's top edge sooted.
void paintBurningWindow(Image& image, int x, int y) {
    image.fillRect(x, y, 3, 4, pal::rust1);
    image.fillRect(x + 1, y + 1, 1, 3, pal::fire1);
    image.fillRect(x, y, 3, 1, pal::rust0);
}

// Heaps of rubble along the foot of the ruins: lumps of masonry lit on their upper left, dust and scrap
// between them, so the lower half reads as wreckage rather than flat shadow.
void paintRubble(Image& image, int from, uint64_t seed) {
    Rng rng(seed);
    const int w = image.width(), h = image.height();
    for (int y = from; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (image.get(x, y) == pal::steel0 && (x * 3 + y * 5) % 11 == 0) image.set(x, y, pal::smoke0);
    for (int i = 0; i < w / 5; ++i) {
        const double cx = rng.range(0, w), cy = rng.range(h - 34, h - 2), rx = rng.range(3.0, 9.0), ry = rx * 0.6;
        image.fillEllipse(cx, cy, rx, ry, pal::steel0);
        image.fillEllipse(cx - rx * 0.3, cy - ry * 0.35, rx * 0.6, ry * 0.45, pal::smoke0);
        image.set(static_cast<int>(cx - rx * 0.5), static_cast<int>(cy - ry * 0.6), pal::smoke1);
        image.fillRect(static_cast<int>(cx - rx * 0.6), static_cast<int>(cy + ry) - 1, static_cast<int>(rx * 1.4), 1, pal::nearBlack);
    }
    for (int i = 0; i < 14; ++i) {  // girders and planks poking out of the heaps
        const int x = rng.range(0, w - 20), y = rng.range(h - 30, h - 6);
        const Rgba colour = rng.chance(0.5) ? pal::rust0 : pal::steel1;
        const int endY = y - rng.range(-4, 8);
        image.line(x, y, x + rng.range(10, 22), endY, colour, 2);
    }
    for (int i = 0; i < w / 3; ++i) {
        const Rgba colour = rng.chance(0.6) ? pal::khaki0 : pal::steel1;
        const int y = rng.range(h - 20, h - 1);
        image.set(rng.range(0, w - 1), y, colour);
    }
}

// The near row of ruins on its own, hazed into the dusk.
Image drawNearRuins(int w, int h, int horizon) {
    Image image(w, h);
    Rng rng(302);
    std::vector<std::pair<int, int>> burning;
    for (int x = 0; x < w;) {
        const int width = rng.range(20, 48), height = rng.range(16, 58), top = horizon + 12 - height;
        const int broken = rng.range(0, width / 2);
        const std::array<PointF, 5> ruin{{{double(x), double(h)}, {double(x), double(top)},
                                          {x + width - broken - 0.0, top + 0.0},
                                          {double(x + width), top + rng.range(6, 20) + 0.0},
                                          {double(x + width), double(h)}}};
        image.fillPolygon(ruin, pal::steel0);
        paintRuinFace(image, x, top, width, rng.next());
        image.fillRect(x, top, 1, h - top, pal::steel1);
        for (int wy = top + 5; wy < horizon + 6; wy += 9)
            for (int wx = x + 4; wx < x + width - 6; wx += 8) {
                if (!rng.chance(0.5)) continue;
                image.fillRect(wx, wy, 3, 4, pal::nearBlack);
                if (rng.chance(0.15)) burning.push_back({wx, wy});
            }
        x += width + rng.range(4, 16);
    }
    paintRubble(image, horizon + 12, 303);
    haze(image, {0, 0, w, h}, pal::dusk2, 0.45, hazes::dusk);
    for (const auto& [wx, wy] : burning) paintBurningWindow(image, wx, wy);
    // The low sun still catches the broken tops, which keeps the hazed blocks apart from the sky.
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
            if (image.opaqueAt(x, y)) {
                image.set(x, y, pal::dusk3);
                break;
            }
    return image;
}

Image drawSurvivalBackground() {
    const ParallaxPicture& bg = survival::background;
    const PictureSpace space = backdropSpace(bg);
    const int w = static_cast<int>(bg.picture.width), h = static_cast<int>(bg.picture.height);
    Image image(w, h);
    paintBands(image, space, {0, 0, w, h}, duskSky, 7);
    const int horizon = space.row(horizonY);
    paintCloudStreaks(image, {0, 6, w, space.row(160) - 6}, 9, pal::navy1, pal::dusk3, 304);
    paintCloudStreaks(image, {0, space.row(150), w, space.row(110) - space.row(150)}, 7, pal::duskGlow, pal::rust3, 305);
    image.fillCircle(w * 0.62, horizon - 6, 16, pal::fire3);
    // Two rows of ruins, the far one paler, on ground of its own: the sunset's dither at the horizon would
    // otherwise show as a row of dots between the near blocks.
    paintSkyline(image, 0, w, horizon + 4, {10, 40, 12, 30, pal::dusk2, pal::dusk3, pal::clear, true}, 301);
    image.fillRect(0, horizon + 4, w, h - horizon - 4, pal::dusk1);
    image.blit(drawNearRuins(w, h, horizon), 0, 0);
    return image;
}

// Every catwalk rests on steel legs down to the yard, and the longer ones hang from a girder of their own
// kind: a crossed lattice, a zig-zag truss with posts, or a plate girder pierced with lightening holes.
void paintGirder(Image& image, PixelRect r, int kind) {
    switch (kind % 3) {
    case 0:
        paintTruss(image, r, pal::steel1);
        break;
    case 1:
        image.fillRect(r.x, r.y, r.width, 1, pal::steel1);
        for (int x = r.x; x + 12 <= r.x + r.width; x += 12) {
            image.line(x, r.y + r.height - 1, x + 6, r.y, pal::steel1, 2);
            image.line(x + 6, r.y, x + 12, r.y + r.height - 1, pal::steel0, 2);
            image.fillRect(x + 6, r.y, 1, r.height, pal::steel0);
        }
        image.fillRect(r.x, r.y + r.height - 2, r.width, 2, pal::steel1);
        break;
    default:
        image.fillRect(r.x, r.y, r.width, r.height, pal::steel1);
        image.fillRect(r.x, r.y + r.height - 2, r.width, 2, pal::steel0);
        for (int x = r.x + 8; x + 6 < r.x + r.width; x += 16) {
            image.fillRect(x + 9, r.y + 1, 1, r.height - 3, pal::steel0);  // a stiffener between the holes
        }
        for (int x = r.x + 8; x + 6 < r.x + r.width; x += 16)
            for (int y = r.y; y < r.y + r.height; ++y)
                for (int dx = 0; dx < 7; ++dx)
                    if (std::hypot(x + dx - (x + 3.0), y + 0.5 - (r.y + r.height / 2.0)) < 3) image.set(x + dx, y, pal::clear);
    }
}

void paintCatwalkSupports(Image& image, const PictureSpace& space) {
    int kind = 0;
    for (const StaticBox& box : survival::platformBoxes) {
        const int left = std::max(0, space.column(box.left())), right = std::min(image.width(), space.column(box.right()));
        const int top = space.row(box.bottom());
        for (int x = right - 8; x >= left + 2; x -= 48) {
            const float standsOn = solidTopBelow(survival::allBoxes, space.worldX(x), box.bottom(), true);
            paintPost(image, x, top, space.row(standsOn), 4, materials::metal);
        }
        if (right - left > 40) paintGirder(image, {left, top, right - left, 12}, kind++);
    }
    // They stand behind whoever fights on the yard: dark against the dusk, so a grey soldier reads before them.
    haze(image, {0, 0, image.width(), image.height()}, pal::dusk0, 0.5, hazes::dusk);
}

// Drains and oil stains in the yard's concrete; nothing stands on it that the actors could mistake for cover.
void paintYardDetails(Image& image, const PictureSpace& space) {
    const PixelRect yard = space.rect(survival::groundBox);
    Rng rng(311);
    for (int x = 60; x < image.width(); x += 170) {
        image.fillRect(x, yard.y + 6, 18, 5, pal::steel0);
        for (int gx = x + 1; gx < x + 17; gx += 3) image.fillRect(gx, yard.y + 7, 1, 3, pal::steel1);
    }
    for (int i = 0; i < 14; ++i) {
        const int rx = rng.range(4, 10), cy = yard.y + rng.range(12, yard.height - 3);
        image.fillEllipse(rng.range(0, image.width()), cy, rx, 1.5, pal::steel1);
    }
}

Image drawSurvivalLevel() {
    const LevelPicture& arena = survival::arena;
    const PictureSpace space(arena);
    Image image(static_cast<int>(arena.width), static_cast<int>(arena.height));
    paintCatwalkSupports(image, space);
    for (const StaticBox& box : survival::platformBoxes) {
        paintBlock(image, space.rect(box), materials::metal, Surface::plates, static_cast<uint64_t>(box.x));
        const PixelRect r = space.rect(box);
        for (int x = r.x + 4; x < r.x + r.width; x += 12) image.set(x, r.y + 5, pal::steel3);
    }
    paintBlock(image, space.rect(survival::groundBox), materials::concrete, Surface::plates, 9);
    paintYardDetails(image, space);
    return image;
}

const GroupRegistration registration("levels.survival", [](const Output& out) {
    out.texture("survivalLevel.bmp", drawSurvivalLevel());
    out.texture("survivalBackground.bmp", drawSurvivalBackground());
});
}
