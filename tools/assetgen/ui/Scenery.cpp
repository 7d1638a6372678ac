// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Scenery.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace scenery {

// Paints the parts of a landscape straight into an image: skies, ridges, plants, vehicles, smoke,
// ground and ruins. ridgeProfile() and noiseField() make the smooth random shapes; fillBelow()
// turns a profile into land, and smoke, camouflage and ground texture threshold the noise into
// flat colours. Later calls cover earlier ones, so a scene is built from back to front. The random
// numbers come from the caller's generator, so adding, removing or reordering a draw changes
// whatever is drawn from it afterwards.
std::vector<int> ridgeProfile(int width, double base, double amplitude, int roughestPeriod, Rng& rng) {
    std::vector<double> height(static_cast<size_t>(width), 0.0);
    double weight = 1.0, total = 0.0;
    // Each pass halves both the spacing and the weight: 64 gives 64, 32, 16, 8 and 4. The starting
    // period must be at least 4, or no pass runs and total stays 0 for the division below.
    for (int period = roughestPeriod; period >= 4; period /= 2) {
        // The last column needs the knot after its own. A width of 304 at period 64 makes 304 / 64
        // + 2 = 6 knots, and column 303 blends numbers 4 and 5.
        std::vector<double> knots(static_cast<size_t>(width / period + 2));
        for (double& k : knots) k = rng.range(-1.0, 1.0);
        for (int x = 0; x < width; ++x) {
            const int i = x / period;
            const double t = static_cast<double>(x % period) / period;
            // Smoothstep easing levels the curve at the knots, so the ridge has no kinks there.
            const double s = t * t * (3 - 2 * t);
            height[static_cast<size_t>(x)] += weight * (knots[static_cast<size_t>(i)] * (1 - s) + knots[static_cast<size_t>(i) + 1] * s);
        }
        // Dividing by the summed weights keeps the profile within amplitude of base, however many
        // passes ran.
        total += weight;
        weight *= 0.5;
    }
    std::vector<int> profile(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x)
        profile[static_cast<size_t>(x)] = static_cast<int>(std::lround(base + amplitude * height[static_cast<size_t>(x)] / total));
    return profile;
}

// Blends two grids of random knots, one at the given period and one at half of it with half the
// weight. The result is stored row by row, so (x, y) is at y * width + x.
std::vector<double> noiseField(int width, int height, int period, Rng& rng) {
    std::vector<double> field(static_cast<size_t>(width) * height, 0.0);
    double weight = 1.0;
    for (int p = period; p >= period / 2 && p > 1; p /= 2) {
        // The two spare knots per axis let the last column and row read a right and a lower
        // neighbour.
        const int gw = width / p + 2, gh = height / p + 2;
        std::vector<double> knots(static_cast<size_t>(gw) * gh);
        for (double& k : knots) k = rng.unit();
        auto knot = [&](int gx, int gy) { return knots[static_cast<size_t>(gy) * gw + gx]; };
        for (int y = 0; y < height; ++y) {
            const double ty = static_cast<double>(y % p) / p, sy = ty * ty * (3 - 2 * ty);
            for (int x = 0; x < width; ++x) {
                const double tx = static_cast<double>(x % p) / p, sx = tx * tx * (3 - 2 * tx);
                const int gx = x / p, gy = y / p;
                const double top = knot(gx, gy) * (1 - sx) + knot(gx + 1, gy) * sx;
                const double bottom = knot(gx, gy + 1) * (1 - sx) + knot(gx + 1, gy + 1) * sx;
                field[static_cast<size_t>(y) * width + x] += weight * (top * (1 - sy) + bottom * sy);
            }
        }
        weight *= 0.5;
    }
    // The weights 1 and 0.5 add up to 1.5, so this brings the sum back to the range of a single
    // knot. The thresholds in the callers depend on that scale.
    for (double& v : field) v /= 1.5;
    return field;
}

// Entry x of the profile is the first filled row of image column x; row bottom itself is left
// alone.
void fillBelow(Image& image, std::span<const int> profile, int bottom, Rgba c) {
    for (size_t x = 0; x < profile.size(); ++x)
        image.fillRect(static_cast<int>(x), profile[x], 1, bottom - profile[x], c);
}

void sky(Image& image, int top, int bottom, std::span<const Rgba> ramp) {
    image.bands(0, top, image.width(), bottom - top, ramp);
}

void stars(Image& image, int bottom, int count, Rng& rng, Area keepOut) {
    for (int i = 0; i < count; ++i) {
        const int x = rng.range(0, image.width() - 1), y = rng.range(0, bottom - 1);
        const double kind = rng.unit();
        // The position and kind are drawn before this test, so a different keepOut hides or
        // reveals stars without moving the others.
        if (keepOut.contains(x, y)) continue;
        image.set(x, y, kind < 0.7 ? pal::navy2 : kind < 0.93 ? pal::sky2 : pal::white);
        // These are the brightest of the white stars, and they get a faint four-armed glint.
        if (kind > 0.985) {
            for (auto [dx, dy] : std::array<std::pair<int, int>, 4>{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}})
                image.set(x + dx, y + dy, pal::navy3);
        }
    }
}

// The disc is centred on the horizon and painted whole, so its lower half shows unless the caller
// paints sea or land over it afterwards.
void sun(Image& image, int cx, int horizon, int radius, Rgba core, Rgba rim, Rgba slit) {
    image.fillCircle(cx + 0.5, horizon + 0.5, radius + 1.5, rim);
    image.fillCircle(cx + 0.5, horizon + 0.5, radius, core);
    // Slits grow thicker toward the horizon, as on an old arcade sunset.
    for (int k = 0, y = horizon - radius / 2; y < horizon; ++k) {
        // Slits run 1, 1, 2, 2, 3 rows thick while the gaps after them shrink 4, 3, 2, 1, 1.
        const int thick = 1 + k / 2;
        // Recolouring only pixels that hold core or rim keeps the slits inside the disc. The two
        // extra columns on each side take in the wider rim.
        for (int yy = y; yy < y + thick && yy < horizon; ++yy)
            for (int x = cx - radius - 2; x <= cx + radius + 2; ++x)
                if (image.get(x, yy) == core || image.get(x, yy) == rim) image.set(x, yy, slit);
        y += thick + std::max(1, 4 - k);
    }
}

void palm(Image& image, int x, int baseY, int height, int lean, Rgba trunk, Rgba leaves) {
    // The trunk bends toward its lean, thick at the foot.
    int topX = x, topY = baseY;
    // The offset grows with the square of the height: a palm 92 tall with lean 16 is 4 columns
    // over at half height and 16 at the top. The last step leaves topX and topY at the crown,
    // where the fronds start.
    for (int i = 0; i <= height; ++i) {
        const double t = static_cast<double>(i) / height;
        const int px = x + static_cast<int>(std::lround(lean * t * t));
        const int py = baseY - i;
        image.fillRect(px - 1, py, t < 0.4 ? 4 : 3, 1, trunk);
        topX = px;
        topY = py;
    }
    // Fronds: drooping arcs fanned around the crown.
    constexpr double fronds[] = {-2.9, -2.4, -1.9, -1.25, -0.6, -0.15};
    // Angles are in radians with y growing downward, so negative ones point up, from far left at
    // -2.9 to far right at -0.15.
    for (double angle : fronds) {
        const double length = height * 0.55;
        double fx = topX + 1, fy = topY;
        for (int s = 0; s < static_cast<int>(length); ++s) {
            const double t = s / length;
            fx += std::cos(angle);
            // The growing pull bends the frond over: at angle -1.25 the upward step is about 0.95,
            // so it turns downward once t passes roughly 0.59.
            fy += std::sin(angle) + 1.6 * t;
            const int w = t < 0.5 ? 2 : 1;
            image.fillRect(static_cast<int>(fx), static_cast<int>(fy), w, w + (t > 0.2 && t < 0.8 ? 1 : 0), leaves);
        }
    }
    image.fillCircle(topX + 1, topY + 1, 2.5, leaves);
}

void cloud(Image& image, int cx, int baseY, int width, Rng& rng) {
    // The cloud is put together on its own image so that its base can be cut flat without erasing
    // the picture behind it.
    Image puff(width + 8, width / 2 + 8);
    const int bottom = puff.height() - 3;
    for (int i = 0; i < 6; ++i) {
        const double px = 4 + width * (0.15 + 0.7 * i / 5.0) + rng.range(-2.0, 2.0);
        const double r = width * (i == 2 || i == 3 ? 0.22 : 0.14) + rng.range(0.0, 2.0);
        puff.fillCircle(px, bottom - r * 0.6, r, pal::white);
    }
    // The circles reach 0.4 of their radius below bottom; cutting that off leaves the level
    // underside.
    puff.clearRect(0, bottom, puff.width(), puff.height() - bottom);
    // The lowest three rows are shaded: two in a checkerboard and the last one solid.
    for (int x = 0; x < puff.width(); ++x)
        for (int y = bottom - 3; y < bottom; ++y)
            if (puff.opaqueAt(x, y)) puff.set(x, y, ((x + y) & 1) || y == bottom - 1 ? pal::sky3 : pal::white);
    // Row bottom of the puff maps to baseY, so the cloud's last row is baseY - 1.
    image.blit(puff, cx - puff.width() / 2, baseY - bottom);
}

// Ten corners at 36 degree steps alternate between the full radius and 0.42 of it, starting with a
// point straight up.
void star(Image& image, double cx, double cy, double radius, Rgba c) {
    std::array<PointF, 10> points;
    for (int i = 0; i < 10; ++i) {
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double r = i % 2 ? radius * 0.42 : radius;
        points[static_cast<size_t>(i)] = {cx + r * std::cos(angle), cy + r * std::sin(angle)};
    }
    image.fillPolygon(points, c);
}

namespace {

// Mirrors a polygon about column `x` when the shape faces left.
std::vector<PointF> facing(std::vector<PointF> points, int x, bool facingLeft) {
    if (facingLeft)
        for (PointF& p : points) p.x = 2 * x - p.x;
    return points;
}

}  // namespace

// (x, y) is the centre of the hull. Polygons are mirrored by facing(), other lopsided parts by the
// sign d, so a new part needs one of the two if it is not centred on x.
void helicopter(Image& image, int x, int y, bool facingLeft, Rgba body, Rgba glint) {
    const int d = facingLeft ? -1 : 1;
    image.fillEllipse(x + 0.5, y + 0.5, 13, 6, body);
    const auto boom = facing({{x - 6.0, y - 2.0}, {x - 34.0, y - 4.0}, {x - 34.0, y + 0.0}, {x - 6.0, y + 3.0}}, x, facingLeft);
    image.fillPolygon(boom, body);
    const auto fin = facing({{x - 30.0, y - 3.0}, {x - 36.0, y - 11.0}, {x - 33.0, y - 11.0}, {x - 27.0, y - 3.0}}, x, facingLeft);
    image.fillPolygon(fin, body);
    image.fillCircle(x - 33 * d + 0.5, y - 2.5, 3.5, body);
    image.fillRect(x - 2, y - 9, 5, 4, body);
    // The second, shorter line makes the rotor thicker in the middle than at its tips.
    image.line(x - 30, y - 10, x + 30, y - 10, body);
    image.line(x - 26, y - 11, x + 26, y - 11, body);
    image.line(x - 9, y + 10, x + 10, y + 10, body, 2);
    image.line(x - 6 * d, y + 5, x - 6 * d, y + 9, body);
    image.line(x + 5 * d, y + 5, x + 5 * d, y + 9, body);
    // The canopy catches the last light.
    for (int i = 0; i < 5; ++i) image.fillRect(x + (6 + i) * d, y - 3 + i / 2, 1, 3 - i / 2, glint);
}

// A silhouette in one colour standing on baseY. A lit rim comes from drawing it twice, as
// gameOver() does: first in the rim colour, then in the dark one a pixel further right and down.
void tank(Image& image, int x, int baseY, bool facingLeft, Rgba c) {
    const auto hull = facing({{x - 22.0, baseY - 3.0}, {x - 18.0, baseY - 11.0}, {x + 20.0, baseY - 11.0}, {x + 25.0, baseY - 3.0},
                              {x + 20.0, baseY + 0.0}, {x - 18.0, baseY + 0.0}},
                             x, facingLeft);
    image.fillPolygon(hull, c);
    const auto turret = facing({{x - 10.0, baseY - 11.0}, {x - 7.0, baseY - 18.0}, {x + 8.0, baseY - 18.0}, {x + 11.0, baseY - 11.0}}, x, facingLeft);
    image.fillPolygon(turret, c);
    const int d = facingLeft ? -1 : 1;
    image.line(x + 8 * d, baseY - 15, x + 34 * d, baseY - 17, c, 2);
    image.fillRect(x - 4, baseY - 21, 3, 3, c);
}

void soldier(Image& image, int x, int baseY, bool facingLeft, Rgba c) {
    const int d = facingLeft ? -1 : 1;
    image.fillCircle(x + 0.5, baseY - 12.5, 2.0, c);        // head
    image.fillRect(x - 3, baseY - 14, 6, 1, c);             // helmet brim
    image.fillRect(x - 2, baseY - 10, 4, 6, c);             // torso
    image.line(x - 1, baseY - 4, x - 2 * d, baseY, c, 2);   // legs
    image.line(x + 1, baseY - 4, x + 2 * d, baseY, c, 2);
    image.line(x, baseY - 8, x + 5 * d, baseY - 8, c, 2);   // arms on the rifle
    image.line(x + 1 * d, baseY - 9, x + 9 * d, baseY - 10, c);
    // fillRect grows to the right, so the start column differs by one to mirror the pack: x - 4
    // and x - 3 when facing right, x + 3 and x + 4 when facing left.
    image.fillRect(x - 3 * d - (facingLeft ? 0 : 1), baseY - 10, 2, 4, c);  // pack
}

// The column rises from (x, baseY), drifts right with the square of its height and widens on the
// way, with noise deciding where it is solid.
void smoke(Image& image, int x, int baseY, int height, Rgba dark, Rgba light, Rng& rng) {
    // The field must hold the drift, the half width and the offset of 8 used below. At height 120
    // it is 106 columns wide, while the top row reaches to about 90.
    const int span = height * 3 / 4 + 16;
    const auto billows = noiseField(span, height, 14, rng);
    for (int up = 0; up < height; ++up) {
        const double t = static_cast<double>(up) / height;
        const double centre = x + t * t * height * 0.45;
        const double half = 3 + t * height * 0.22;
        for (int dx = -static_cast<int>(half); dx <= static_cast<int>(half); ++dx) {
            const int px = static_cast<int>(centre) + dx, py = baseY - up;
            const int fx = px - x + 8;
            if (fx < 0 || fx >= span) continue;
            const double edge = std::abs(dx) / half;
            // Smoke thins toward its sides and top. With noise 0.5, the middle of the foot scores
            // 0.85 and is light, while the side of the top row falls to about 0 and stays empty.
            const double density = billows[static_cast<size_t>(up) * span + fx] + 0.35 - edge * edge * 0.6 - t * 0.25;
            if (density > 0.62) image.set(px, py, light);
            else if (density > 0.42) image.set(px, py, dark);
            else if (density > 0.34 && ((px + py) & 1) == 0) image.set(px, py, dark);
        }
    }
}

void sandbags(Image& image, int x, int baseY, int perRow, int rows, Rgba c, Rgba rim) {
    for (int row = 0; row < rows; ++row) {
        // Each row has one bag fewer and starts half a bag further in. From x = 138 the first
        // centre is at 142.5, and the one in the row above at 147. Building upward lets higher
        // bags overlap the rims of lower ones.
        const int count = perRow - row;
        for (int i = 0; i < count; ++i) {
            const double bx = x + i * 9 + row * 4.5 + 4.5, by = baseY - 2.5 - row * 5;
            image.fillEllipse(bx, by, 5, 3, c);
            image.fillRect(static_cast<int>(bx) - 2, static_cast<int>(by) - 3, 4, 1, rim);
        }
    }
}

void barbedWire(Image& image, int x0, int x1, int y, Rgba c) {
    for (int x = x0; x <= x1; x += 18) image.fillRect(x, y - 7, 1, 8, c);
    for (int x = x0; x <= x1; ++x) {
        // The two strands swing in opposite directions every three columns. The phase and the
        // barbs follow the image column, not x0, so separate stretches of wire stay in step.
        const int wave = (x / 3) % 2;
        image.set(x, y - 5 + wave, c);
        image.set(x, y - 2 - wave, c);
        if (x % 6 == 0) {
            image.set(x, y - 6, c);
            image.set(x + 1, y - 4, c);
        }
    }
}

// Needs at least one colour: the first is the ground, those between are blobs, and the last is
// thin strokes on top.
void camouflage(Image& image, std::span<const Rgba> colours, Rng& rng) {
    const int w = image.width(), h = image.height();
    // These fields are shared by all layers and bend the lookups by up to 7 columns and 5 rows,
    // which breaks up the regular grid of the noise.
    const auto warpX = noiseField(w, h, 24, rng), warpY = noiseField(w, h, 24, rng);
    auto sample = [&](const std::vector<double>& field, double x, double y) {
        // Warped and shifted positions can leave the field; clamping repeats its border value.
        const int sx = std::clamp(static_cast<int>(x), 0, w - 1), sy = std::clamp(static_cast<int>(y), 0, h - 1);
        return field[static_cast<size_t>(sy) * w + sx];
    };
    image.fillRect(0, 0, w, h, colours[0]);
    const size_t last = colours.size() - 1;
    for (size_t layer = 1; layer <= last; ++layer) {
        const bool strokes = layer == last;
        const auto blobs = noiseField(w, h, strokes ? 16 : 24, rng);
        const auto mask = noiseField(w, h, 28, rng);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // The blobs lie a little wider than tall, as the pattern is printed on cloth.
                const double wx = x + 14 * (sample(warpX, x, y) - 0.5), wy = y + 10 * (sample(warpY, x, y) - 0.5);
                const double v = sample(blobs, wx * 0.8 + layer * 37, wy);
                // Blob thresholds rise from 0.535 by 0.035 a layer, so later colours tend to cover
                // less and leave earlier ones showing. Strokes follow the line where the noise
                // crosses 0.5, and the mask cuts them into pieces.
                const bool on = strokes ? std::abs(v - 0.5) < 0.06 && sample(mask, x, y) > 0.5 : v > 0.5 + 0.035 * layer;
                if (on) image.set(x, y, colours[layer]);
            }
    }
    image.mergeSpecks(0, 0, w, h);
    image.mergeSpecks(0, 0, w, h);
}

// Adds streaks of grit, then scattered stones, to pixels that are exactly the ground colour, so
// things already drawn in other colours keep clear of the streaks. keepCalm holds back stones but
// not streaks.
void groundTexture(Image& image, Area area, Rgba ground, Rgba grit, Rgba lit, double density, Rng& rng, Area keepCalm) {
    const auto clumps = noiseField(area.width, area.height, 16, rng);
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x) {
            const int px = area.x + x, py = area.y + y;
            if (image.get(px, py) != ground) continue;
            // Strata slope gently across the picture; grit gathers along them in streaks where the clumps are.
            const double stratum = std::sin((py + px * 0.06 + 3 * clumps[static_cast<size_t>(y) * area.width + x]) * 1.3);
            const double v = clumps[static_cast<size_t>(y) * area.width + x];
            // Density lowers the bar for the clumps: 1.0 accepts noise above 0.4, and 0.5 needs
            // more than 0.7.
            if (stratum > 0.55 && v > 1 - 0.6 * density) image.set(px, py, grit);
        }
    image.mergeSpecks(area.x, area.y, area.width, area.height);
    // At density 1 this is one try per 300 pixels, so an area of 304 by 14 gets 14.
    const int stones = static_cast<int>(area.width * area.height * density / 300);
    for (int i = 0; i < stones; ++i) {
        // The margins keep the bounds in order only if the area is at least 7 wide and 5 high.
        const int sx = area.x + rng.range(3, area.width - 4), sy = area.y + rng.range(3, area.height - 2);
        const int sw = rng.range(2, 4);
        // A rejected stone is not tried again, so crowded ground gets fewer. The test two rows up
        // is there because a stone rises above its centre.
        if (image.get(sx, sy) != ground || keepCalm.contains(sx, sy) || keepCalm.contains(sx, sy - 2)) continue;
        image.fillEllipse(sx + 0.5, sy + 0.5, sw, 1.5, grit);
        image.fillRect(sx - sw + 2, sy - 1, sw, 1, lit);
    }
}

void ruins(Image& image, int x0, int x1, int baseY, int tallest, Rgba c, Rgba rim, Rgba glow, Rng& rng) {
    for (int x = x0; x < x1;) {
        const int width = rng.range(12, 26), height = rng.range(tallest / 3, tallest);
        const int top = baseY - height;
        // A broken roof line: a few jagged steps down from one corner.
        std::vector<PointF> outline{{x + 0.0, baseY + 1.0}};
        const int steps = rng.range(2, 4);
        // Roof points drop by at most a third of the height, so the wall is solid below that line;
        // the lit side and the windows start there for that reason.
        for (int k = 0; k <= steps; ++k) {
            const double along = x + width * static_cast<double>(k) / steps;
            outline.push_back({along, top + rng.range(0, height / 3) + 0.0});
        }
        outline.push_back({x + width + 0.0, baseY + 1.0});
        image.fillPolygon(outline, c);
        // The wall facing the fires on the left catches their light.
        for (int y = top + height / 3; y <= baseY; ++y)
            if (image.get(x, y) == c) image.set(x, y, rim);
        // Floors: rows of window holes, some burning, some open to the sky behind.
        for (int wy = top + height / 3 + 2; wy < baseY - 4; wy += 6)
            for (int wx = x + 3; wx < x + width - 3; wx += 5) {
                const double roll = rng.unit();
                if (roll < 0.2) image.fillRect(wx, wy, 2, 3, glow);
            }
        if (rng.chance(0.3)) image.line(x + width - 4, top + 2, x + width - 2, top - 6, c, 2);  // a leaning chimney
        // The step may be up to 3 less than the width, so neighbours overlap or leave small gaps.
        // It is at least 9 columns, which ends the loop, and the last house may run past x1.
        x += width + rng.range(-3, 6);
    }
}

}  // namespace scenery
