// SPDX-License-Identifier: GPL-3.0-or-later
#include "levels/LevelArt.h"

#include "kit/Rng.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

// Paints the parts of a level picture straight into an Image: banded skies, clouds, skylines, a
// crane, a ship, and the walls, posts and trusses of the foreground. Painters that vary their work
// build an Rng from the seed they are given, so the same arguments give the same pixels; later
// calls paint over earlier ones. A block goes through paintBlock to paintBlockBody, which fills
// it, wears it and then draws its joints, before paintBlock adds the lit top. haze differs in that
// it reads back what is already painted, so it has to follow the painting it should fade.
void paintBands(Image& image, const PictureSpace& space, PixelRect area, std::span<const Band> bands, float softRows) {
    // The usual step mixes a quarter to a half of the neighbour over five rows each side; a soft one fades the
    // mix to nothing over `softRows`, which hides a boundary that drifts slowly across a backdrop.
    const float ditherHalfRows = softRows > 0 ? softRows : 5, spread = softRows > 0 ? 2 * softRows : 4 * ditherHalfRows;
    for (int row = area.y; row < area.y + area.height; ++row) {
        const float y = space.worldY(row);
        // Bands run from the top of the sky down, each `fromY` being that band's upper edge, so
        // the list must be in falling order and hold at least one band. The first band's `fromY`
        // is never read: it takes all that lies above the second.
        size_t band = 0;
        while (band + 1 < bands.size() && y < bands[band + 1].fromY) ++band;
        Rgba colour = bands[band].colour;
        double amount = 0;
        Rgba other = colour;
        // Near the boundary with the band below, mix in its colour; near the one above, the upper colour.
        if (band + 1 < bands.size() && y - bands[band + 1].fromY < ditherHalfRows) {
            other = bands[band + 1].colour;
            // Half of each colour meets at the boundary and the share falls with distance. With
            // the usual spread of 20, a row 3 units above the boundary takes 0.5 - 3/20 = 0.35 of
            // the lower colour; with `softRows` 40 the spread is 80 and the share reaches 0 at 40.
            amount = 0.5 - (y - bands[band + 1].fromY) / spread;
        } else if (band > 0 && bands[band].fromY - y < ditherHalfRows) {
            other = bands[band - 1].colour;
            amount = 0.5 - (bands[band].fromY - y) / spread;
        }
        image.ditherRect(area.x, row, area.width, 1, colour, other, amount);
    }
}

std::span<const Band> harbourSky() {
    // Static storage keeps the returned span valid after the call. The heights fall from entry to
    // entry as paintBands needs, with a step colour between each pair of main sky colours to
    // soften the change.
    static constexpr std::array sky{Band{1e9f, pal::sky0}, Band{290, pal::skyStep0}, Band{262, pal::sky1},
                                    Band{230, pal::skyStep1}, Band{196, pal::sky2}, Band{164, pal::skyStep2},
                                    Band{136, pal::sky3}};
    return sky;
}

PictureSpace backdropSpace(const ParallaxPicture& backdrop) {
    constexpr float usualCameraY = 112;
    const LevelPicture& p = backdrop.picture;
    // Lifts the origin by the backdrop's share of the usual camera height, so heights given in
    // world units fall on the right rows when the camera is at 112. A factor of 0.5 adds 56 to the
    // picture's top.
    return PictureSpace(p.left(), p.top() + backdrop.factor * usualCameraY);
}

void paintClouds(Image& image, PixelRect area, int count, Rgba body, Rgba shade, uint64_t seed) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // The upper limits are held above the lower ones, so an area too short or narrow for a
        // cloud still gives a proper range; the cloud then simply overruns the area.
        const int width = rng.range(40, 110), base = area.y + rng.range(12, std::max(13, area.height - 4));
        const int left = area.x + rng.range(0, std::max(1, area.width - width));
        image.fillEllipse(left + width / 2.0, base - 2, width / 2.0, 4, shade);
        for (int puff = 0; puff < 4; ++puff) {
            const double cx = left + width * (0.2 + 0.2 * puff), r = width * rng.range(0.12, 0.2);
            // Each puff is centred its own vertical radius above `base`, so puffs of any size rest
            // on one flat line. For a width of 100 and r of 15 the centre is 12 rows up and the
            // half height is 12. The shade strip comes after the puffs to keep that underside
            // straight.
            image.fillEllipse(cx, base - r * 0.8, r, r * 0.8, body);
        }
        image.fillRect(left, base - 1, width, 2, shade);
    }
}

void paintCloudStreaks(Image& image, PixelRect area, int count, Rgba body, Rgba lit, uint64_t seed) {
    Rng rng(seed);
    // Each row of a strand is shorter than the one above it, so the strand tapers to its lit top line at both
    // ends; the tips break into a few short pieces rather than a dotted line.
    auto strand = [&](int x, int y, int length, int rows) {
        // For a length of 80, `fray` is 20: columns 1 and 6 from either end are left out in every
        // row, the first body row starts 10 columns in and the second 20 columns in.
        const int fray = std::max(2, length / 4);
        for (int dx = 0; dx < length; ++dx) {
            const int fromEnd = std::min(dx, length - 1 - dx);
            if (fromEnd < fray / 2 && fromEnd % 5 == 1) continue;
            image.set(x + dx, y, lit);
            for (int r = 1; r <= rows; ++r)
                if (fromEnd >= fray * r / 2) image.set(x + dx, y + r, body);
        }
    };
    for (int i = 0; i < count; ++i) {
        const int length = rng.range(50, 150), x = area.x + rng.range(0, std::max(1, area.width - length));
        const int y = area.y + rng.range(0, std::max(1, area.height - 5)), rows = rng.range(1, 2);
        strand(x, y, length, rows);
        // A fainter wisp trails under it, set off along the wind.
        strand(x + length / 4 + rng.range(-6, 6), y + rows + 2, length / 2, 1);
    }
}

namespace {
// What stands on a roof: a lift house, a water tank on legs or a mast, or nothing.
void paintRoofTop(Image& image, int x, int top, int width, const Skyline& s, Rng& rng) {
    // One draw picks the case: below 0.3 a lift house, 0.3 to 0.5 a tank, 0.5 to 0.58 a mast,
    // above that nothing. A block narrower than 12 has no room for the tank, so its 0.3 to 0.5
    // share goes to the mast as well.
    const double roof = rng.unit();
    if (roof < 0.3) {
        image.fillRect(x + width / 3, top - 3, std::max(1, width / 4), 3, s.body);
        image.fillRect(x + width / 3, top - 3, std::max(1, width / 4), 1, s.lit);
    } else if (roof < 0.5 && width >= 12) {
        const int tx = x + rng.range(2, width - 8);
        image.fillRect(tx, top - 6, 5, 4, s.body);
        image.fillRect(tx, top - 6, 5, 1, s.lit);
        image.fillRect(tx, top - 2, 1, 2, s.body);
        image.fillRect(tx + 4, top - 2, 1, 2, s.body);
    } else if (roof < 0.58) {
        const int mast = rng.range(3, 7);
        image.fillRect(x + width - 4, top - mast, 1, mast, s.body);
    }
}

// A shell: one side of the roof fallen in, down in steps towards the break.
void paintRuinedBlock(Image& image, int x, int top, int width, int height, const Skyline& s, Rng& rng) {
    // The break starts at least a third of the way across, which leaves the left part at full
    // height. The inner maximum keeps the range in order on blocks only a few columns wide.
    const int breakAt = x + rng.range(width / 3, std::max(width / 3, width - 2));
    const int depth = std::min(height / 2, rng.range(4, 12));
    for (int cx = x; cx < x + width; ++cx) {
        // Halving and doubling in whole numbers gives steps two columns wide and two rows deep: 2,
        // 2, 4, 4, 6, 6 and so on, until `depth` levels it off. `depth` is at most half the
        // height, so each column keeps some wall.
        const int fallen = cx < breakAt ? 0 : std::min(depth, 2 + (cx - breakAt) / 2 * 2);
        image.fillRect(cx, top + fallen, 1, height - fallen, s.body);
        image.set(cx, top + fallen, s.lit);
    }
    image.fillRect(x, top, 1, height, s.lit);
}
}  // namespace

void paintSkyline(Image& image, int left, int right, int baseRow, const Skyline& s, uint64_t seed) {
    // One generator serves the whole row of blocks, the roof and ruin helpers included. Adding,
    // removing or reordering a single draw therefore changes every block to the right of it.
    Rng rng(seed);
    for (int x = left; x < right;) {
        // The widths must be above zero, since the loop moves on by the width plus a small gap.
        // The last block is not cut at `right` and may reach past it.
        const int width = rng.range(s.minWidth, s.maxWidth), height = rng.range(s.minHeight, s.maxHeight);
        const int top = baseRow - height;
        if (s.ruined) {
            paintRuinedBlock(image, x, top, width, height, s, rng);
        } else {
            image.fillRect(x, top, width, height, s.body);
            image.fillRect(x, top, 1, height, s.lit);
            image.fillRect(x, top, width, 1, s.lit);
            paintRoofTop(image, x, top, width, s, rng);
        }
        // Windows in storeys, each block with its own rhythm, some of them dark.
        if (s.window.a > 0) {
            // `pier` is the distance from one window's left edge to the next, not the gap: 2
            // across with a pier of 3 leaves one column of wall between windows.
            const int across = rng.range(1, 2), storey = rng.range(4, 5), pier = across + rng.range(1, 2);
            for (int wy = top + 3; wy + 2 < baseRow - 2; wy += storey)
                for (int wx = x + 2; wx + across <= x + width - 2; wx += pier)
                    if (rng.chance(0.7)) image.fillRect(wx, wy, across, 2, s.window);
        }
        x += width + rng.range(0, 2);
    }
}

void paintCrane(Image& image, int x, int base, int height, int jib, Rgba colour) {
    image.fillRect(x, base - height, 2, height, colour);
    for (int y = base - height + 4; y < base; y += 6) image.line(x - 2, y, x + 3, y + 4, colour);
    // A third of the jib lies behind the mast as a counterweight arm and the rest in front: a jib
    // of 30 runs from 10 columns left of x to 20 right of it. The two lines below tie both ends to
    // a point 6 rows above the mast.
    image.fillRect(x - jib / 3, base - height, jib, 2, colour);
    image.line(x + 1, base - height - 6, x + jib * 2 / 3 - 2, base - height, colour);
    image.line(x + 1, base - height - 6, x - jib / 3, base - height, colour);
    image.fillRect(x + jib / 2, base - height + 2, 1, 12, colour);
}

void paintShip(Image& image, int x, int waterline, int length, Rgba hull, Rgba deck) {
    const std::array<PointF, 4> shape{{{double(x), waterline - 7.0},
                                       {double(x + length), waterline - 8.0},
                                       {double(x + length - 6), double(waterline)},
                                       {x + 4.0, double(waterline)}}};
    image.fillPolygon(shape, hull);
    image.fillRect(x + length / 2, waterline - 15, length / 4, 8, deck);
    image.fillRect(x + length / 2 + 2, waterline - 20, 3, 5, hull);
    // Cargo stands in boxes 5 wide at a pitch of 6 in alternating colours. A length of 80 gives 10
    // boxes, from x + 6 to x + 64. Painted last, they cover the lower four rows of the deckhouse.
    for (int i = 0; i < length / 8; ++i) image.fillRect(x + 6 + i * 6, waterline - 11, 5, 4, i % 2 ? deck : hull);
}

Rgba shadeDown(Rgba colour) {
    using namespace pal;
    // Each ramp climbs from its darkest shade, and a match returns the entry before it. Smoke
    // repeats its first shade to fill four places, so smoke0 stays as it is.
    static constexpr std::array<std::array<Rgba, 4>, 10> ramps{{
        {skin0, skin1, skin2, skin3},   {khaki0, khaki1, khaki2, khaki3}, {olive0, olive1, olive2, olive3},
        {navy0, navy1, navy2, navy3},   {steel0, steel1, steel2, steel3}, {rust0, rust1, rust2, rust3},
        {sand0, sand1, sand2, sand3},   {sea0, sea1, sea2, sea3},         {sky0, sky1, sky2, sky3},
        {smoke0, smoke0, smoke1, smoke2},
    }};
    for (const auto& ramp : ramps)
        for (size_t i = 1; i < ramp.size(); ++i)
            if (ramp[i] == colour) return ramp[i - 1];
    // The search starts at the second entry, so a ramp's darkest shade finds no match there. Only
    // steel0 has a further step; the other darkest shades, and colours outside the ramps, come
    // back unchanged.
    if (colour == steel0) return nearBlack;
    return colour;
}

void haze(Image& image, PixelRect area, Rgba sky, double amount, std::span<const Rgba> shades) {
    // Lightness first, then the tint: a grey keeps to the grey-blue mist rather than the nearest green.
    auto distance = [](Rgba a, Rgba b) {
        auto lum = [](Rgba c) { return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b; };
        const double la = lum(a), lb = lum(b);
        // Red and blue are compared as offsets from each colour's own lightness, so two greys of
        // different brightness differ in `dl` alone. The tint terms count double in the sum.
        const double dl = la - lb, dr = (a.r - la) - (b.r - lb), db = (a.b - la) - (b.b - lb);
        return dl * dl + 2 * (dr * dr + db * db);
    };
    auto mixed = [&](Rgba c) {
        // The subtraction is done in int, so a channel can fall as well as rise: from 200 to 100
        // at 0.25 gives 175. `amount` must lie between 0 and 1 for the result to fit a byte.
        const auto towards = [&](uint8_t from, uint8_t to) { return static_cast<uint8_t>(std::lround(from + (to - from) * amount)); };
        const Rgba m = opaque(towards(c.r, sky.r), towards(c.g, sky.g), towards(c.b, sky.b));
        // The blend is only a target; the pixel gets the closest entry of `shades`, which must not
        // be empty because the result is dereferenced at once. Even an `amount` of 0 moves colours
        // outside `shades` onto one of them.
        return *std::min_element(shades.begin(), shades.end(), [&](Rgba a, Rgba b) { return distance(a, m) < distance(b, m); });
    };
    std::vector<std::pair<Rgba, Rgba>> seen;  // a picture holds few colours: each is worked out once
    for (int y = std::max(0, area.y); y < std::min(image.height(), area.y + area.height); ++y)
        for (int x = std::max(0, area.x); x < std::min(image.width(), area.x + area.width); ++x) {
            const Rgba c = image.get(x, y);
            if (c.a == 0) continue;
            auto known = std::find_if(seen.begin(), seen.end(), [&](const std::pair<Rgba, Rgba>& p) { return p.first == c; });
            // The iterator is taken afresh from insert, as growing the vector invalidates the old
            // one.
            if (known == seen.end()) known = seen.insert(seen.end(), {c, mixed(c)});
            image.set(x, y, known->second);
        }
}

// The braces fill Material by position, so this order must follow the order of its members.
Material shadeDown(const Material& m) { return {shadeDown(m.lip), shadeDown(m.light), shadeDown(m.body), shadeDown(m.dark)}; }

namespace {
void paintPattern(Image& image, PixelRect r, const Material& m, Surface surface, uint64_t seed) {
    Rng rng(seed);
    switch (surface) {
    case Surface::plain:
        break;
    case Surface::bricks:
        // Courses are 6 rows high, five of brick and one of mortar, and bricks are 16 wide with
        // odd courses shifted by 8. wearBricks works on the same grid, so these sizes have to
        // change in both places.
        for (int row = 0; row < r.height; ++row) {
            const int course = row / 6;
            if (row % 6 == 5) {
                image.fillRect(r.x, r.y + row, r.width, 1, m.dark);
                continue;
            }
            for (int col = (course % 2) * 8; col < r.width; col += 16) image.set(r.x + col, r.y + row, m.dark);
        }
        break;
    case Surface::planks:
        for (int col = 0; col < r.width; col += 12) image.fillRect(r.x + col, r.y, 1, r.height, m.dark);
        for (int row = 3; row < r.height; row += 5) image.ditherRect(r.x, r.y + row, r.width, 1, m.body, m.dark, 0.25);
        break;
    case Surface::plates:
        // Panels are 24 wide and 12 high counting their seams, the grid wearPlates also uses.
        // Rivets sit 3 columns right of each upright seam, every 8 rows.
        for (int col = 0; col < r.width; col += 24) {
            image.fillRect(r.x + col, r.y, 1, r.height, m.dark);
            if (col + 3 < r.width)
                for (int row = 2; row < r.height; row += 8) image.set(r.x + col + 3, r.y + row, m.light);
        }
        for (int row = 11; row < r.height; row += 12) image.fillRect(r.x, r.y + row, r.width, 1, m.dark);
        break;
    case Surface::grit:
        // One speck for every 14 pixels of area: a 56 by 20 block gets 80.
        for (int i = 0; i < r.width * r.height / 14; ++i) {
            const Rgba colour = rng.chance(0.5) ? m.light : m.dark;
            // Drawn in a statement of its own because C++ leaves the order of argument evaluation
            // open; two draws inside one call could swap between compilers and change the picture.
            const int y = r.y + rng.range(0, r.height - 1);
            image.set(r.x + rng.range(0, r.width - 1), y, colour);
        }
        break;
    }
}
}

// A number that depends only on the seed and a cell's place, so each brick or panel weathers on its own and
// no stretch of a long wall repeats another.
uint64_t cellHash(uint64_t seed, int a, int b) {
    // The unsigned sum wraps harmlessly, so the negative offsets wearBricks passes are fine.
    // Separate multipliers tell swapped cells apart: (1, 2) adds 217377 and (2, 1) adds 120567.
    Rng rng(seed * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(a) * 7919 + static_cast<uint64_t>(b) * 104729);
    return rng.next();
}

// The lightest shade wear may use: never the lip's, which marks where to stand.
Rgba wearLight(const Material& m) { return m.light == m.lip ? m.body : m.light; }

void wearBricks(Image& image, PixelRect r, const Material& m, uint64_t seed) {
    for (int course = 0; course * 6 < r.height; ++course) {
        const int y = r.y + course * 6, rows = std::min(5, r.y + r.height - y);
        // Starts one brick before the edge so that the half brick opening an odd course is worn
        // too. On even courses that first brick ends at the edge, its width comes to 0 and it is
        // skipped.
        for (int left = (course % 2) * 8 - 16; left < r.width; left += 16) {
            Rng rng(cellHash(seed, course, left));
            const int x = r.x + std::max(0, left + 1), width = std::min(r.x + r.width, r.x + left + 16) - x;
            if (width <= 0) continue;
            // One draw sets the face: 0.22 of the range is pale, the next 0.18 pitted and the rest
            // plain. Chips and cracks are drawn separately and can fall on any of them.
            const double tone = rng.unit();
            if (tone < 0.22) {  // a paler brick, fired lighter
                image.fillRect(x, y, width, rows, wearLight(m));
            } else if (tone < 0.40) {  // a weathered one, pitted in a few places
                for (int pit = rng.range(2, 4); pit > 0; --pit) {
                    const int px = x + rng.range(0, std::max(0, width - 2)), py = y + rng.range(0, std::max(0, rows - 1));
                    image.fillRect(px, py, 2, 1, m.dark);
                }
            }
            if (rng.chance(0.12)) image.fillRect(x, y + rows - 2, rng.range(2, 4), 2, m.dark);  // a chipped corner
            if (rng.chance(0.08)) {  // a crack across the brick
                const int cx = x + rng.range(2, std::max(2, width - 3));
                image.line(cx, y, cx + rng.range(-2, 2), y + rows - 1, m.dark);
            }
        }
    }
}

// Stains where rain and spray run down a wall, below the lip, fading towards their foot.
void stainStreaks(Image& image, PixelRect r, const Material& m, uint64_t seed) {
    // The shifted seed gives the stains a sequence apart from the one paintPattern starts from the
    // same seed.
    Rng rng(seed + 5);
    // One streak for every full 60 columns, so a narrower wall has none and one 200 wide has
    // three.
    for (int i = 0; i < r.width / 60; ++i) {
        const int x = r.x + rng.range(0, std::max(0, r.width - 4)), width = rng.range(2, 4);
        const int length = rng.range(r.height / 3, std::max(r.height / 3, r.height - 4));
        image.ditherRect(x, r.y + 3, width, length / 2, m.body, m.dark, 0.375);
        // The lower part takes what the halving leaves, so odd lengths lose no row: 15 becomes 7
        // rows at 0.375 and 8 at 0.125.
        image.ditherRect(x, r.y + 3 + length / 2, width, length - length / 2, m.body, m.dark, 0.125);
    }
}

void wearPlates(Image& image, PixelRect r, const Material& m, uint64_t seed) {
    for (int band = 0; band * 12 < r.height; ++band)
        for (int col = 0; col * 24 < r.width; ++col) {
            Rng rng(cellHash(seed, band, col));
            const int x = r.x + col * 24 + 1, y = r.y + band * 12;
            // The face is one less than the grid each way, leaving room for the seams paintPattern
            // draws. At the right and bottom edges it shrinks to what is left of the block.
            const int width = std::min(23, r.x + r.width - x), rows = std::min(11, r.y + r.height - y);
            if (width <= 0 || rows <= 0) continue;
            const double tone = rng.unit();
            // The grime needs four rows, so a panel with only four or fewer falls through on a low
            // draw and gets the bright edge instead.
            if (tone < 0.2 && rows > 4) {  // a panel gone dull, grime gathered along its foot
                image.ditherRect(x, y + rows - 4, width, 2, m.body, m.dark, 0.25);
                image.ditherRect(x, y + rows - 2, width, 2, m.body, m.dark, 0.5);
            } else if (tone < 0.3) {  // a newer one, its raised edge still catching the light
                image.fillRect(x, y, width, 1, wearLight(m));
                image.fillRect(x, y, 1, rows, wearLight(m));
            }
            if (rng.chance(0.3)) {  // a rust or water streak running down from a seam
                const int sx = x + rng.range(1, std::max(1, width - 2)), length = rng.range(4, 14);
                // One pixel in three is left out, in a phase set by the column, so neighbouring
                // streaks do not break at the same rows. The first three rows are rust and the
                // rest a darker body shade.
                for (int k = 0; k < length; ++k)
                    if ((k + sx) % 3 != 2) image.set(sx, y + k, k < 3 ? pal::rust1 : shadeDown(m.body));
            }
            if (rng.chance(0.7)) {  // a damp or oily stain, dithered into the panel
                const int sw = rng.range(5, 16), sh = std::min(rows, rng.range(2, 6));
                const int sx = x + rng.range(0, std::max(0, width - sw)), sy = y + rng.range(0, std::max(0, rows - sh));
                const Rgba stain = shadeDown(m.body);
                const double cx = sx + sw / 2.0, cy = sy + sh / 2.0;
                for (int py = sy; py < sy + sh; ++py)  // an oval blot, denser at its heart
                    for (int px = sx; px < std::min(sx + sw, x + width); ++px) {
                        // Distance from the centre scaled so that the oval's rim is 1, measured at
                        // pixel centres. Inside 0.6 the stain is solid; from there to 1 it is a
                        // checkerboard. In a 10 by 4 blot, column 9 of row 2 gives hypot(0.9,
                        // 0.25), about 0.93, so it falls in the checkered rim.
                        const double d = std::hypot((px + 0.5 - cx) / (sw / 2.0), (py + 0.5 - cy) / (sh / 2.0));
                        if (d < 0.6 || (d < 1 && (px + py) % 2 == 0)) image.set(px, py, stain);
                    }
            }
            for (int speck = rng.range(3, 8); speck > 0; --speck) {  // pits and grit
                const Rgba colour = rng.chance(0.6) ? m.dark : wearLight(m);
                const int sy = y + rng.range(0, rows - 1);
                image.set(x + rng.range(0, width - 1), sy, colour);
            }
            if (rng.chance(0.15)) {  // a scuff, lit along its upper edge
                // Starts at least two rows down, which keeps the lit pixel above the scuff inside
                // the same panel.
                const int sx = x + rng.range(0, std::max(0, width - 6)), sy = y + rng.range(2, std::max(2, rows - 2));
                image.fillRect(sx, sy, rng.range(3, 6), 1, m.dark);
                image.set(sx, sy - 1, wearLight(m));
            }
        }
}

void paintBlockBody(Image& image, PixelRect r, const Material& m, Surface surface, uint64_t seed) {
    if (r.width <= 0 || r.height <= 0) return;
    // The order matters: this fill would wipe out earlier wear, the pattern follows the wear so
    // that joints stay sharp across stains, and the dark bottom and right edges close over
    // everything.
    image.fillRect(r.x, r.y, r.width, r.height, m.body);
    if (surface == Surface::bricks) wearBricks(image, r, m, seed);
    if (surface == Surface::bricks && r.height > 12) stainStreaks(image, r, m, seed);
    if (surface == Surface::plates) wearPlates(image, r, m, seed);
    paintPattern(image, r, m, surface, seed);
    image.fillRect(r.x, r.y + r.height - 1, r.width, 1, m.dark);
    image.fillRect(r.x + r.width - 1, r.y, 1, r.height, m.dark);
}

void paintBlock(Image& image, PixelRect r, const Material& m, Surface surface, uint64_t seed) {
    if (r.width <= 0 || r.height <= 0) return;
    paintBlockBody(image, r, m, surface, seed);
    image.fillRect(r.x, r.y, r.width, 1, m.lip);
    // Small blocks give up the shading first. At 3 rows only lip, body and dark foot remain; the
    // light row needs 4 and the dithered blend below it needs 6, so the foot is never painted
    // over.
    if (r.height > 3) image.fillRect(r.x, r.y + 1, r.width, 1, m.light);
    if (r.height > 5) image.ditherRect(r.x, r.y + 2, r.width, 1, m.light, m.body, 0.5);
}

float solidTopBelow(std::span<const StaticBox> boxes, float x, float y, bool platformsToo) {
    float best = 0;
    // World heights grow upwards, so the largest top not above `y` is the surface something at `y`
    // would land on. The right side is excluded, so where two boxes meet only the right-hand one
    // counts. With no match the answer is 0, and tops below 0 never replace it.
    for (const StaticBox& box : boxes)
        if ((platformsToo || !box.platform) && box.left() <= x && x < box.right() && box.top() <= y)
            best = std::max(best, box.top());
    return best;
}

void paintPost(Image& image, int x, int top, int bottom, int width, const Material& m) {
    if (bottom <= top) return;
    // `bottom` is the first row not painted. The dark side comes after the light one, so a post
    // one column wide ends up dark.
    image.fillRect(x, top, width, bottom - top, m.body);
    image.fillRect(x, top, 1, bottom - top, m.light);
    image.fillRect(x + width - 1, top, 1, bottom - top, m.dark);
}

void paintTruss(Image& image, PixelRect r, Rgba colour) {
    if (r.width <= 0 || r.height <= 0) return;
    // Bays are as wide as the truss is high, giving crosses at about 45 degrees, but no narrower
    // than 8 so that a thin truss does not clog. The last bay is cut at the right end and its
    // cross is steeper.
    const int bay = std::max(8, r.height);
    for (int x = r.x; x < r.x + r.width; x += bay) {
        const int x1 = std::min(x + bay, r.x + r.width);
        image.line(x, r.y, x1, r.y + r.height - 1, colour);
        image.line(x, r.y + r.height - 1, x1, r.y, colour);
    }
    // Only the lower chord is drawn; the crosses are left open along the top.
    image.fillRect(r.x, r.y + r.height - 1, r.width, 1, colour);
}
