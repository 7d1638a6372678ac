// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/Output.h"
#include "ui/PictureStyle.h"
#include "ui/Scenery.h"

#include "effects/EffectKit.h"

#include <array>
#include <cmath>

namespace {

using namespace picturestyle;

// Sunlight on the sea below the sun: broken streaks, widest at the horizon.
void sunGlitter(Image& image, int cx, int top, int bottom, Rng& rng) {
    for (int y = top + 1; y < bottom; y += 2) {
        const int half = 30 - (y - top);
        for (int x = cx - half; x <= cx + half; ++x) {
            if (rng.chance(0.65)) image.set(x, y, (y - top) < 8 ? pal::fire2 : pal::fire1);
        }
    }
    for (int i = 0; i < 70; ++i) {
        const int x = rng.range(0, image.width() - 6), y = rng.range(top + 2, bottom - 1);
        image.fillRect(x, y, rng.range(2, 5), 1, pal::sea1);
    }
}

// The shore against the sunset: its edge catches the light where it faces the sun, and dune grass stands
// up out of it in tufts.
void shoreline(Image& image, std::span<const int> profile, Rng& rng) {
    const int n = static_cast<int>(profile.size());
    for (int x = 0; x < n; ++x) {
        const int y = profile[static_cast<size_t>(x)];
        const bool facingSun = std::abs(x - centreX) < 70 || (x + 1 < n && profile[static_cast<size_t>(x) + 1] > y) == (x < centreX);
        image.set(x, y, pal::rust0);
        if (facingSun && std::abs(x - centreX) < 110) image.set(x, y + 1, pal::rust0);
    }
    for (int x = 2; x < n - 2; x += rng.range(3, 9)) {
        const int base = profile[static_cast<size_t>(x)];
        const int blades = rng.range(2, 4);
        for (int b = 0; b < blades; ++b) {
            const int tall = rng.range(2, 6), lean = rng.range(-2, 2);
            image.line(x + b, base, x + b + lean, base - tall, pal::nearBlack);
        }
    }
}

// The ground under the front line: the beach in the dusk, streaked and strewn with stones that catch the
// sunset, then the fold we stand behind, nearly black, with a shattered wall, a crater, sandbags and wire.
// The blinking prompt's rows see only the two grounds' own colours.
void foreground(Image& image, Rng& rng) {
    const scenery::Area prompt{60, 192, 184, 14};
    scenery::groundTexture(image, {0, 172, width, 40}, pal::navy0, pal::nearBlack, pal::rust0, 0.55, rng, prompt);

    auto feet = scenery::ridgeProfile(width, 210, 4, 32, rng);
    for (int x = prompt.x; x < prompt.x + prompt.width; ++x) feet[static_cast<size_t>(x)] = std::max(feet[static_cast<size_t>(x)], 207);
    scenery::fillBelow(image, feet, height, pal::nearBlack);
    // What is left of a farm wall, its bricks showing at the break.
    image.fillPolygon(std::array<PointF, 6>{{{14, 212}, {14, 190}, {22, 186}, {27, 193}, {36, 189}, {44, 212}}}, pal::nearBlack);
    for (auto [x, y] : std::array<std::pair<int, int>, 4>{{{18, 191}, {23, 189}, {30, 194}, {35, 192}}}) image.fillRect(x, y, 3, 1, pal::rust0);
    // A signpost knocked askew.
    image.line(272, 212, 268, 190, pal::nearBlack, 2);
    image.fillPolygon(std::array<PointF, 4>{{{259, 188}, {279, 191}, {278, 196}, {258, 193}}}, pal::nearBlack);
    for (size_t x = 0; x < feet.size(); ++x)
        if (!prompt.contains(static_cast<int>(x), feet[x])) image.set(static_cast<int>(x), feet[x], pal::steel0);
    scenery::groundTexture(image, {0, 204, width, height - 204}, pal::nearBlack, pal::steel0, pal::steel1, 0.45, rng, prompt);
    // A shell crater: a dark bowl with its far rim lit.
    image.fillEllipse(204.5, 218.5, 16, 4, pal::nearBlack);
    for (int dx = -13; dx <= 13; ++dx) image.set(204 + dx, 218 - static_cast<int>(4 * std::sqrt(1 - dx * dx / 196.0)), pal::steel1);
    scenery::sandbags(image, -4, 225, 6, 3, pal::nearBlack, pal::steel1);
    scenery::sandbags(image, 256, 225, 6, 3, pal::nearBlack, pal::steel1);
    scenery::barbedWire(image, 70, 130, 222, pal::steel0);
}

// Title: the logo over a sunset on the coast, a helicopter patrol crossing it and the front line in
// silhouette. The bottom rows stay dark for the blinking prompt (rows 194 to 203).
Image titleScreen() {
    Image image(width, height, pal::nearBlack);
    Rng rng(0x5117);
    constexpr Rgba dusk[] = {pal::navy0, pal::navy0, pal::navy1, pal::navy1, pal::red0, pal::rust1, pal::rust2, pal::fire1, pal::fire2};
    scenery::sky(image, 0, 150, dusk);
    scenery::stars(image, 64, 70, rng, {60, 66, 184, 14});
    scenery::sun(image, centreX, 150, 30, pal::fire3, pal::fire2, pal::fire1);
    const auto far = scenery::ridgeProfile(width, 134, 22, 64, rng);
    scenery::fillBelow(image, far, 150, pal::navy1);
    const auto near = scenery::ridgeProfile(width, 146, 8, 32, rng);
    scenery::fillBelow(image, near, 150, pal::navy0);
    image.fillRect(0, 150, width, 24, pal::sea0);
    sunGlitter(image, centreX, 150, 174, rng);

    const auto shore = scenery::ridgeProfile(width, 174, 5, 16, rng);
    scenery::fillBelow(image, shore, height, pal::navy0);
    shoreline(image, shore, rng);
    scenery::palm(image, 18, 182, 78, 14, pal::nearBlack, pal::nearBlack);
    scenery::palm(image, 40, 180, 56, 22, pal::nearBlack, pal::nearBlack);
    scenery::palm(image, 284, 182, 84, -16, pal::nearBlack, pal::nearBlack);
    scenery::palm(image, 262, 180, 50, -20, pal::nearBlack, pal::nearBlack);
    scenery::tank(image, 84, 176, false, pal::nearBlack);
    scenery::soldier(image, 196, 176, true, pal::nearBlack);
    scenery::soldier(image, 210, 176, true, pal::nearBlack);
    scenery::soldier(image, 226, 177, true, pal::nearBlack);
    scenery::barbedWire(image, 120, 180, 178, pal::nearBlack);
    foreground(image, rng);
    scenery::helicopter(image, 232, 92, true, pal::nearBlack, pal::rust2);
    scenery::helicopter(image, 104, 100, false, pal::navy0, pal::navy1);

    lettering::draw(image, centreX, 24, "KORVAXE", logo(4));
    bitmaptext::drawCentredText(image, centreX, 70, "FRONT LINE ASSAULT", true, bitmaptext::highlightColours);
    return image;
}

// A briefing map: contour lines of a noise field, sea below a level, a grid.
void briefingMap(Image& image, Rng& rng) {
    const auto field = scenery::noiseField(width, height, 96, rng);
    auto at = [&](int x, int y) { return field[static_cast<size_t>(y) * width + x]; };
    constexpr double seaLevel = 0.36, step = 0.055;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double v = at(x, y);
            const bool sea = v < seaLevel;
            const int level = static_cast<int>(std::floor(v / step));
            const bool contour = (x + 1 < width && static_cast<int>(std::floor(at(x + 1, y) / step)) != level) ||
                                 (y + 1 < height && static_cast<int>(std::floor(at(x, y + 1) / step)) != level);
            const bool coast = (x + 1 < width && (at(x + 1, y) < seaLevel) != sea) || (y + 1 < height && (at(x, y + 1) < seaLevel) != sea);
            Rgba c = sea ? pal::sea0 : pal::olive0;
            if (coast) c = pal::khaki1;
            else if (contour) c = sea ? (((x + y) & 1) ? pal::sea1 : pal::sea0) : (level % 4 == 0 ? pal::olive2 : pal::olive1);
            image.set(x, y, c);
        }
    }
    for (int x = 8; x < width; x += 24)
        for (int y = 0; y < height; y += 2) image.set(x, y, pal::khaki0);
    for (int y = 12; y < height; y += 24)
        for (int x = 0; x < width; x += 2) image.set(x, y, pal::khaki0);
}

// Unit markers and an attack route on the map's margins, outside the menu panel.
void mapMarkings(Image& image) {
    auto unit = [&](int x, int y, Rgba c) {
        image.strokeRect(x, y, 11, 8, c);
        image.line(x, y, x + 10, y + 7, c);
        image.line(x + 10, y, x, y + 7, c);
    };
    unit(18, 76, pal::navy3);
    unit(270, 64, pal::red2);
    unit(258, 84, pal::red2);
    for (int x = 30, i = 0; x < 250; x += 6, ++i) {
        const int y = 84 - static_cast<int>(std::lround(10 * std::sin(x / 40.0)));
        if (i % 2 == 0) image.fillRect(x, y, 4, 2, pal::red1);
    }
    image.fillPolygon(std::array<PointF, 3>{{{250, 72}, {250, 84}, {258, 78}}}, pal::red1);
    for (auto [x, y] : std::array<std::pair<int, int>, 3>{{{40, 64}, {150, 88}, {212, 70}}}) {
        image.line(x - 2, y - 2, x + 2, y + 2, pal::red2, 2);
        image.line(x + 2, y - 2, x - 2, y + 2, pal::red2, 2);
    }
}

// The briefing table under the map's lower edge: dark boards with their grain, a compass and a pencil left
// between the medals and the publisher's line, whose rows (`text`) keep to two colours.
void briefingTable(Image& image, int top) {
    const scenery::Area text{150, 208, width - 150, 12};
    for (int y = top; y < height; ++y) {
        const int board = (y - top) % 11;
        for (int x = 0; x < width; ++x) {
            const double grain = valueNoise(x * 0.15, y * 1.6, 3, 77) + 0.08 * std::sin(x * 0.09 + y);
            Rgba c = board == 10 ? pal::nearBlack : grain > 0.66 ? pal::nearBlack : pal::rust0;
            if (board == 0 && !text.contains(x, y)) c = pal::rust1;  // each board's lit edge
            else if (c == pal::rust0 && grain < 0.22 && !text.contains(x, y) && (x + y) % 2) c = pal::rust1;
            image.set(x, y, c);
        }
    }
    // The map's edge lies on the table, casting a thin shadow.
    image.fillRect(0, top, width, 1, pal::khaki1);
    image.ditherRect(0, top + 1, width, 2, pal::nearBlack, pal::rust0, 0.25);
    // A brass compass, lit from the upper left, its needle pointing up the map.
    const double cx = 88.5, cy = 207.5;
    image.fillCircle(cx + 1, cy + 1, 9, pal::nearBlack);
    image.fillCircle(cx, cy, 9, pal::rust2);
    image.fillCircle(cx - 1, cy - 1, 8, pal::fire2);
    image.fillCircle(cx, cy, 7, pal::rust1);
    image.fillCircle(cx, cy, 6, pal::navy0);
    for (int k = 0; k < 8; ++k) image.set(static_cast<int>(cx + 5 * std::cos(k * 0.785)), static_cast<int>(cy + 5 * std::sin(k * 0.785)), pal::steel2);
    image.fillPolygon(std::array<PointF, 3>{{{cx - 1.5, cy}, {cx + 1.5, cy}, {cx, cy - 5}}}, pal::red2);
    image.fillPolygon(std::array<PointF, 3>{{{cx - 1.5, cy}, {cx + 1.5, cy}, {cx, cy + 5}}}, pal::steel3);
    image.set(static_cast<int>(cx - 4), static_cast<int>(cy - 4), pal::white);  // a glint on the glass
    image.fillRect(static_cast<int>(cx) - 1, static_cast<int>(cy) - 11, 3, 3, pal::rust2);  // the ring
    // A pencil laid across the boards.
    image.line(108, 218, 140, 200, pal::nearBlack, 3);
    image.line(108, 217, 139, 199, pal::fire2, 2);
    image.line(109, 216, 138, 199, pal::fire3);
    image.line(104, 220, 108, 217, pal::khaki2, 2);
    image.set(103, 221, pal::nearBlack);
    image.line(139, 199, 142, 197, pal::red1, 2);
}

// Behind every menu: a briefing map under the logo, a dark board for the entries (they run from row 110
// down to 178 and up to 230 pixels wide with the arrow), and room for the medals (x 7 to 59)
// and the publisher's line (rows 210 to 218, right-aligned), on the table the map lies on. The table has no
// empty medal places: five screens share this picture and only the main menu shows medals.
Image menuBackground() {
    Image image(width, height, pal::olive0);
    Rng rng(0x3e9u);
    briefingMap(image, rng);
    mapMarkings(image);
    lettering::draw(image, centreX, 18, "KORVAXE", logo(3));
    panels::panel(image, 16, 97, 272, 91, textPanel);
    for (int y = 104; y < 182; y += 4) {
        image.set(24, y, pal::navy1);
        image.set(279, y, pal::navy1);
    }
    briefingTable(image, 191);
    return image;
}

// Before anything else loads: the logo, the word and an empty gauge, on black.
Image loadingScreen() {
    Image image(width, 220, pal::nearBlack);
    Rng rng(0x10ad);
    scenery::stars(image, 220, 40, rng, {80, 112, 144, 40});
    lettering::draw(image, centreX, 62, "KORVAXE", logo(4));
    bitmaptext::drawCentredText(image, centreX, 120, "LOADING...", true, bitmaptext::normalColours);
    panels::recess(image, 92, 138, 120, 9, pal::navy0, pal::steel0, pal::steel2);
    for (int i = 0; i < 5; ++i) image.fillRect(95 + 8 * i, 141, 6, 3, i < 4 ? pal::fire2 : pal::fire1);
    return image;
}

// A small fire: flames from red at the edge to yellow at the heart over a few embers, and its glow on the
// ground around it.
void campfire(Image& image, int x, int baseY) {
    for (int gy = baseY - 6; gy <= baseY + 6; ++gy)  // the glow's dithered edge
        for (int gx = x - 30; gx <= x + 30; ++gx) {
            const double d = std::hypot((gx - x) / 28.0, (gy - baseY) / 6.0);
            if (d < 1 && (gx + gy) % 2 == 0 && image.get(gx, gy) == pal::nearBlack) image.set(gx, gy, pal::rust0);
        }
    image.fillEllipse(x + 0.5, baseY + 0.5, 16, 3.5, pal::rust0);
    image.fillEllipse(x + 0.5, baseY + 0.5, 10, 2.5, pal::rust1);
    image.fillPolygon(std::array<PointF, 5>{{{x - 5.0, baseY + 1.0}, {x - 3.0, baseY - 6.0}, {x + 0.0, baseY - 11.0},
                                             {x + 3.0, baseY - 5.0}, {x + 6.0, baseY + 1.0}}},
                      pal::fire1);
    image.fillPolygon(std::array<PointF, 4>{{{x - 3.0, baseY + 1.0}, {x - 1.0, baseY - 6.0}, {x + 2.0, baseY - 4.0}, {x + 4.0, baseY + 1.0}}},
                      pal::fire2);
    image.fillRect(x - 1, baseY - 3, 2, 3, pal::fire3);
    image.line(x - 7, baseY + 2, x + 6, baseY, pal::rust1, 1);  // the logs
    image.line(x - 6, baseY, x + 7, baseY + 2, pal::rust0, 1);
}

// The camp under the palms at night: the ground's edge caught by the moon, grit and stones, a tent with a
// lit doorway and the fire. The blinking line's rows keep the ground's own colour.
void creditsCamp(Image& image, std::span<const int> ground, Rng& rng) {
    const scenery::Area prompt{70, 190, 164, 16};
    for (size_t x = 0; x < ground.size(); ++x) image.set(static_cast<int>(x), ground[x], pal::navy0);
    scenery::groundTexture(image, {0, 186, width, height - 186}, pal::nearBlack, pal::navy0, pal::steel0, 0.35, rng, prompt);
    // The tent, its moonlit side to the right.
    const std::array<PointF, 3> tent{{{238, 209}, {256, 188}, {276, 209}}};
    image.fillPolygon(tent, pal::navy0);
    image.fillPolygon(std::array<PointF, 3>{{{238, 209}, {256, 188}, {250, 209}}}, pal::nearBlack);  // the side in shadow
    image.line(256, 188, 275, 208, pal::navy1);
    image.fillPolygon(std::array<PointF, 3>{{{251, 209}, {256, 199}, {261, 209}}}, pal::rust1);
    image.fillRect(255, 204, 2, 5, pal::rust2);
    image.fillRect(255, 185, 1, 4, pal::navy0);  // the pole's tip
    campfire(image, 44, 212);
}

// The credits, baked in; the blinking "THANKS FOR PLAYING!" goes in rows 194 to 203 below them.
Image credits() {
    Image image(width, height, pal::nearBlack);
    Rng rng(0xc4ed);
    constexpr Rgba night[] = {pal::nearBlack, pal::navy0, pal::navy0, pal::navy0, pal::navy1};
    scenery::sky(image, 0, height, night);
    scenery::stars(image, 150, 90, rng, {24, 36, 256, 124});
    image.fillCircle(262.5, 30.5, 11, pal::sky2);
    image.fillCircle(258.5, 27.5, 10, pal::navy0);
    // A faint glow along the horizon, for the hills to stand against.
    image.ditherRect(0, 161, width, 4, pal::navy0, pal::navy1, 0.5);
    image.fillRect(0, 165, width, 30, pal::navy1);
    const auto hills = scenery::ridgeProfile(width, 173, 8, 64, rng);
    scenery::fillBelow(image, hills, height, pal::navy0);
    const auto ground = scenery::ridgeProfile(width, 182, 4, 32, rng);
    scenery::fillBelow(image, ground, height, pal::nearBlack);
    creditsCamp(image, ground, rng);
    scenery::palm(image, 24, 186, 60, 12, pal::nearBlack, pal::nearBlack);
    scenery::palm(image, 282, 186, 66, -14, pal::nearBlack, pal::nearBlack);

    lettering::draw(image, centreX, 8, "KORVAXE", logo(2));
    struct Line {
        const char* heading;
        const char* body;
    };
    constexpr Line lines[] = {
        {"DESIGN AND PROGRAMMING", "THE KORVAXE TEAM"},
        {"PIXEL ART", "DRAWN BY OUR OWN GENERATOR"},
        {"MUSIC AND SOUND", "SYNTHESISED NOTE BY NOTE"},
        {"TESTING", "EVERY SOLDIER WHO FELL"},
    };
    int y = 42;
    for (const Line& line : lines) {
        bitmaptext::drawCentredText(image, centreX, y, line.heading, true, bitmaptext::highlightColours);
        bitmaptext::drawCentredText(image, centreX, y + 11, line.body, true, bitmaptext::normalColours);
        y += 32;
    }
    return image;
}

const GroupRegistration title("ui.title", [](const Output& out) {
    out.texture("titleScreen.bmp", titleScreen());
    out.texture("menuBackground.bmp", menuBackground());
    out.texture("loadingScreen.bmp", loadingScreen());
    out.texture("credits.bmp", credits());
});

}  // namespace
