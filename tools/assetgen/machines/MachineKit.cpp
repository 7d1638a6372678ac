// SPDX-License-Identifier: GPL-3.0-or-later
#include "machines/MachineKit.h"

#include "effects/EffectKit.h"
#include "kit/Rng.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// Turns points given in a part's own coordinates into shaded pixels for the machine sheets. Place
// and Turntable map those points into frame positions, and PartPainter fills the resulting shape
// on a private layer, then commit() shades it, copies it to the target and wipes the layer for the
// next part. Since parts overwrite one another, the caller's drawing order decides what is in
// front. The free functions at the end either go through a PartPainter (puff, flameTongue) or
// write straight to an Image (repaint, plot, line, glow, fireball, rivets).
PointF Place::operator()(PointF p) const {
    const double sx = p.x * scaleX, sy = p.y * scaleY;
    const double c = std::cos(angle), s = std::sin(angle);
    // Since y grows downward, the minus on sx * s makes positive angles turn counter-clockwise: at
    // angle pi/2 and scale 1, the point (1, 0) lands at (x, y - 1), straight above the origin.
    return {x + sx * c + sy * s, y - sx * s + sy * c};
}

Shape placed(std::span<const PointF> shape, const Place& place) {
    Shape out;
    out.reserve(shape.size());
    for (const PointF& p : shape) out.push_back(place(p));
    return out;
}

Shape placed(std::initializer_list<PointF> shape, const Place& place) {
    return placed(std::span<const PointF>(shape.begin(), shape.size()), place);
}

// The layer has the target's size, so both share coordinates and a part needs no offset when
// copied across. The target is held by reference and must outlive the painter.
PartPainter::PartPainter(Image& target) : target(target), layer(target.width(), target.height()) {}

void PartPainter::polygon(std::span<const PointF> points, const MachineRamp& ramp, Finish finish) {
    if (points.empty()) return;
    double left = points[0].x, right = left, top = points[0].y, bottom = top;
    for (const PointF& p : points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    layer.fillPolygon(points, ramp.fill);
    commit(static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)), static_cast<int>(std::ceil(right)),
           static_cast<int>(std::ceil(bottom)), ramp, finish);
}

void PartPainter::ellipse(double cx, double cy, double rx, double ry, const MachineRamp& ramp, Finish finish) {
    layer.fillEllipse(cx, cy, rx, ry, ramp.fill);
    commit(static_cast<int>(std::floor(cx - rx)), static_cast<int>(std::floor(cy - ry)), static_cast<int>(std::ceil(cx + rx)),
           static_cast<int>(std::ceil(cy + ry)), ramp, finish);
}

void PartPainter::rect(int x, int y, int width, int height, const MachineRamp& ramp, Finish finish) {
    layer.fillRect(x, y, width, height, ramp.fill);
    commit(x, y, x + width, y + height, ramp, finish);
}

void PartPainter::bar(PointF from, PointF to, double thickness, const MachineRamp& ramp, Finish finish) {
    const double dx = to.x - from.x, dy = to.y - from.y;
    // The tiny minimum keeps the division defined when both ends coincide; the normal is then zero
    // and the quad shrinks to a point.
    const double length = std::max(1e-6, std::hypot(dx, dy));
    // Half the thickness along the bar's normal. A bar from (0, 0) to (10, 0) with thickness 4
    // gives (0, 2), so the quad runs from y = -2 to y = 2.
    const double nx = -dy / length * thickness / 2, ny = dx / length * thickness / 2;
    const PointF quad[] = {{from.x + nx, from.y + ny}, {to.x + nx, to.y + ny}, {to.x - nx, to.y - ny}, {from.x - nx, from.y - ny}};
    polygon(quad, ramp, finish);
}

// The box must enclose everything just drawn on the layer, because only pixels inside it are
// finished, copied and cleared. Anything left outside would turn up in a later part.
void PartPainter::commit(int x0, int y0, int x1, int y1, const MachineRamp& ramp, Finish finish) {
    x0 = std::max(0, x0 - 1);
    y0 = std::max(0, y0 - 1);
    // The far edges are exclusive, so they grow by two where the near ones grow by one. A polygon
    // from x = 3.2 to 7.5 arrives as 3..8 and is processed as columns 2 to 9, which leaves a
    // margin around it.
    x1 = std::min(target.width(), x1 + 2);
    y1 = std::min(target.height(), y1 + 2);
    if (x1 <= x0 || y1 <= y0) return;
    const int w = x1 - x0, h = y1 - y0;
    if (finish == Finish::rounded) {
        for (int x = x0; x < x1; ++x) {
            // Bands are measured per column, so they follow a sloping or curved edge. An empty
            // column ends with height 0 and is skipped with the other columns under 4 pixels; a
            // 20-pixel column gets 4 light rows and 5 shadow rows.
            int top = y0;
            while (top < y1 && !layer.opaqueAt(x, top)) ++top;
            int bottom = y1 - 1;
            while (bottom >= top && !layer.opaqueAt(x, bottom)) --bottom;
            const int height = bottom - top + 1;
            if (height < 4) continue;
            for (int y = top; y < top + std::max(1, height / 5); ++y)
                if (layer.get(x, y) == ramp.fill) layer.set(x, y, ramp.light);
            for (int y = bottom - std::max(1, height / 4) + 1; y <= bottom; ++y)
                if (layer.get(x, y) == ramp.fill) layer.set(x, y, ramp.shadow);
        }
    }
    layer.rimShade(x0, y0, w, h, ramp.light, ramp.shadow);
    if (finish != Finish::bare) layer.outline(x0, y0, w, h, ramp.outline);
    target.blit(layer, x0, y0, w, h, x0, y0);
    layer.clearRect(x0, y0, w, h);
}

double Turntable::cosYaw() const { return std::cos(yaw); }
double Turntable::sinYaw() const { return std::sin(yaw); }

PointF Turntable::at(double px, double py, double pz) const {
    const double cs = std::cos(tilt), sn = std::sin(tilt);
    // Tilt is applied in the profile's plane before yaw squeezes x. With a positive tilt a
    // negative px gives a larger ty, so the front dips: px = -30 at tilt 0.07 moves down about 2
    // pixels. Depth shifts a point only sideways, by pz * sinYaw().
    const double tx = px * cs + py * sn, ty = -px * sn + py * cs;
    return {x + tx * cosYaw() + pz * sinYaw(), y + ty};
}

Shape Turntable::shape(std::initializer_list<PointF> profile, double z) const {
    Shape out;
    out.reserve(profile.size());
    for (const PointF& p : profile) out.push_back(at(p.x, p.y, z));
    return out;
}

void Turntable::solid(PartPainter& paint, std::initializer_list<PointF> profile, double halfDepth, const MachineRamp& ramp,
                      Finish finish) const {
    // Seen exactly end on, a profile would have no width to sweep; keep a sliver of it.
    Turntable view = *this;
    // The sign of the cosine is kept so the front stays on its own side. At pi/2 the substitute
    // yaw has a cosine near 0.08, leaving an 80-pixel profile about 6 pixels wide. Only the copy
    // changes; the sweep below uses the real yaw.
    if (std::abs(cosYaw()) < 0.08) view.yaw = std::atan2(sinYaw(), cosYaw() >= 0 ? 0.08 : -0.08);
    const Shape middle = view.shape(profile, 0);
    const double sweep = halfDepth * std::abs(sinYaw());
    // Reading middle[0] requires a profile with at least one point.
    double left = middle[0].x, right = left, top = middle[0].y, bottom = top;
    for (const PointF& p : middle) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    // The silhouette of the thick profile is the thin one swept across its depth.
    paint.compound(static_cast<int>(left - sweep) - 1, static_cast<int>(top) - 1, static_cast<int>(right + sweep) + 2,
                   static_cast<int>(bottom) + 2, ramp, finish, [&](Image& layer, Rgba fill) {
                       Shape moved = middle;
                       // Half-pixel steps make neighbouring copies overlap without gaps, and the
                       // small tolerance keeps rounding from dropping the last one. In pure side
                       // view the sweep is zero and the loop draws a single copy.
                       for (double dz = -sweep; dz <= sweep + 1e-9; dz += 0.5) {
                           for (size_t i = 0; i < moved.size(); ++i) moved[i].x = middle[i].x + dz;
                           layer.fillPolygon(moved, fill);
                       }
                   });
}

// Pixels are matched by colour, not by the part they came from: the fill of darkSteel is also the
// shadow of steel and would change too. Apply markings before drawing neighbours that share
// colours. Colours outside the three tested stay as they are.
void repaint(Image& image, std::span<const PointF> area, const MachineRamp& from, const MachineRamp& to) {
    Image mask(image.width(), image.height());
    mask.fillPolygon(area, pal::white);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (!mask.opaqueAt(x, y)) continue;
            const Rgba c = image.get(x, y);
            if (c == from.fill) image.set(x, y, to.fill);
            else if (c == from.light) image.set(x, y, to.light);
            else if (c == from.shadow) image.set(x, y, to.shadow);
        }
}

double speckle(int x, int y, uint64_t seed) {
    // Going through uint32_t stops a negative coordinate from spreading its sign bits over the
    // other half of the key.
    uint64_t k = seed * 0x9E3779B97F4A7C15ull ^ (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32 | static_cast<uint32_t>(y));
    k ^= k >> 33, k *= 0xFF51AFD7ED558CCDull, k ^= k >> 33, k *= 0xC4CEB9FE1A85EC53ull, k ^= k >> 33;
    // The top 53 bits divided by 2^53 fit a double exactly and stay below 1, so a test such as
    // speckle(...) < 1.0 always passes.
    return static_cast<double>(k >> 11) / 9007199254740992.0;
}

void plot(Image& image, PointF p, Rgba c) {
    // Floor, unlike a plain cast, sends -0.5 to column -1 instead of pulling it into column 0.
    image.set(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)), c);
}

void line(Image& image, PointF a, PointF b, Rgba c, int thickness) {
    image.line(static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)), static_cast<int>(std::floor(b.x)),
               static_cast<int>(std::floor(b.y)), c, thickness);
}

void glow(Image& image, double cx, double cy, double r, const MachineRamp& ramp) {
    const Rgba rings[] = {ramp.outline, ramp.shadow, ramp.fill, ramp.light};
    // The hotter rings sit a little up and to the left, towards the light, so the glow is a ball, not a target.
    for (int i = 0; i < 4; ++i) {
        // For r = 10 the radii are 10, 7.8, 5.6 and 3.4. The shift grows slowly enough that each
        // ring stays inside the one before. A very small glow loses its hottest rings first.
        const double rr = r * (1.0 - 0.22 * i), shift = 0.07 * r * i;
        if (rr <= 0.3) break;
        image.fillEllipse(cx - shift, cy - shift, rr, rr, rings[i]);
    }
}

void puff(PartPainter& painter, double cx, double cy, double r, const MachineRamp& ramp, uint64_t seed) {
    const auto box = [&](double v) { return static_cast<int>(std::floor(v)); };
    // A blob's centre lies at most 0.55 r out and its radius is at most 0.7 r, so 1.25 r is the
    // furthest reach and the 1.4 r box holds it. Raise the box along with those ranges.
    painter.compound(box(cx - 1.4 * r), box(cy - 1.4 * r), box(cx + 1.4 * r) + 1, box(cy + 1.4 * r) + 1, ramp, Finish::rounded,
                     [&](Image& layer, Rgba fill) {
                         Rng rng(seed);
                         const int blobs = 3 + static_cast<int>(r / 4);
                         for (int i = 0; i < blobs; ++i) {
                             const double a = rng.range(0.0, 6.2831853), d = rng.range(0.0, r * 0.55);
                             const double br = r * rng.range(0.45, 0.7);
                             layer.fillEllipse(cx + std::cos(a) * d, cy + std::sin(a) * d * 0.8, br, br, fill);
                         }
                     });
}

void fireball(Image& image, double cx, double cy, double r, double heat, uint64_t seed) {
    const int x0 = static_cast<int>(std::floor(cx - 1.3 * r)), x1 = static_cast<int>(std::ceil(cx + 1.3 * r));
    const int y0 = static_cast<int>(std::floor(cy - 1.3 * r)), y1 = static_cast<int>(std::ceil(cy + 1.3 * r));
    // Rescales heat so that 1 gives a full core and 0.35, where the smoke branch takes over, gives
    // 0.
    const double core = std::clamp((heat - 0.35) / 0.65, 0.0, 1.0);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // A lumpy edge and clusters of heat inside, from noise rather than rings, so no two balls match.
            const double lumps = valueNoise(x, y, std::max(2.0, 0.5 * r), seed);
            const double grain = valueNoise(x, y, std::max(1.5, 0.3 * r), seed + 1);
            // With lumps between 0 and 1 the edge wanders from 0.78 r to 1.22 r, which the 1.3 r
            // box covers.
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy, reach = r * (0.78 + 0.44 * lumps);
            const double d = std::hypot(dx, dy) / reach;
            if (d > 1) continue;
            Rgba c;
            if (heat > 0.35) {
                c = fireBand(0.24 + 0.9 * (1 - d) * (0.45 + 0.55 * core) + 0.3 * (grain - 0.5));
                // A transparent band colour would leave a hole in the ball, so it is replaced by
                // the darkest fire colour.
                if (c.a == 0) c = pal::fire0;
            } else {
                // Smoke lit in crescents from the upper left, with embers glowing in its heart while it is hot.
                const auto beyond = [&](double shift) { return std::hypot(dx + shift * reach, dy + shift * reach) > reach; };
                // The ember zone shrinks as heat falls: d must be below 0.45 at heat 0.35, but
                // below about 0.26 at heat 0.2.
                const bool embers = heat > 0.12 && d < 0.45 * (heat / 0.35) && grain > 0.4;
                // A negative shift picks a crescent at the upper left, a positive one at the lower
                // right. On each side the narrow crescent is tested before the wide one that
                // contains it, or it would never show.
                c = embers ? pal::fire1 : beyond(-0.2) ? pal::smokeLit : beyond(-0.4) ? pal::smoke2 : beyond(0.14) ? pal::soot
                                                      : beyond(0.34) ? pal::smoke0 : pal::smoke1;
            }
            image.set(x, y, c);
        }
}

void flameTongue(PartPainter& paint, double x, double baseY, double width, double height, double lean, double phase) {
    const MachineRamp core{pal::fire1, pal::fire2, pal::fire3, pal::white};
    const auto tongue = [&](double w, double h, double shift, const MachineRamp& ramp, Finish finish) {
        constexpr int steps = 7;
        Shape left, right;
        for (int i = 0; i <= steps; ++i) {
            const double s = static_cast<double>(i) / steps;
            // Both offsets are zero at s = 0, so the base stays put while the tip sways.
            const double centre = x + lean * s * s + 1.6 * s * std::sin(phase + shift + 3.2 * s);
            const double half = w / 2 * std::pow(1 - s, 0.7) * (1 + 0.18 * std::sin(2 * phase + shift + 5 * s));
            left.push_back({centre - half, baseY - h * s});
            right.push_back({centre + half, baseY - h * s});
        }
        // The right side is appended in reverse, so the outline climbs the left edge and returns
        // down the right without crossing itself.
        left.insert(left.end(), right.rbegin(), right.rend());
        paint.polygon(left, ramp, finish);
    };
    tongue(width, height, 0, ramps::fire, Finish::outlined);
    if (height > 5) tongue(width * 0.55, height * (0.5 + 0.1 * std::sin(phase * 1.7)), 0.6, core, Finish::bare);
    // The wisp: born at the tip in the second half of each wave, rising and shrinking as it goes.
    const double cycle = std::fmod(phase / (2 * std::numbers::pi), 1.0);
    if (cycle > 0.5) {
        // At phase 1.5 pi the cycle is 0.75 and up is 0.5: the wisp has radius 1.4 and sits 3.5
        // pixels above the flame's height.
        const double up = (cycle - 0.5) * 2;
        const double r = 1.6 * (1 - up) + 0.6;
        paint.ellipse(x + lean * 1.2, baseY - height - 1 - 5 * up, r, r * 1.4, ramps::fire, Finish::bare);
    }
}

// Both ends are included, so 2 to 10 with spacing 4 marks 2, 6 and 10. Spacing must be positive
// for the loop to advance.
void rivets(Image& image, int x0, int x1, int y, int spacing, Rgba c) {
    for (int x = x0; x <= x1; x += spacing) image.set(x, y, c);
}

double smoothStep(double t) {
    // Clamping holds the result at 0 or 1 outside the range; inside, the curve starts and ends
    // flat, with 0.25 giving about 0.156.
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// t is not clamped, so values outside 0..1 run past a or b.
double lerp(double a, double b, double t) { return a + (b - a) * t; }
