// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/EffectKit.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int bayer4[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

double hashUnit(int64_t x, int64_t y, uint64_t seed) {
    uint64_t z = seed ^ (static_cast<uint64_t>(x) * 0x9E3779B97F4A7C15ull) ^ (static_cast<uint64_t>(y) * 0xC2B2AE3D27D4EB4Full);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * (1.0 / 9007199254740992.0);
}

double smooth(double v) { return v * v * (3 - 2 * v); }

// Travel fraction after `age` (fraction of the life): quick at first, then slowing down.
double eased(double age) { return 1 - std::pow(1 - std::clamp(age, 0.0, 1.0), 3.0); }

struct LivePuff {
    double x, y, r, heat, smoke;
    double density;  // 1 while the smoke is thick, falling to 0 as it thins out
};

std::vector<LivePuff> livePuffs(std::span<const Puff> puffs, double t) {
    std::vector<LivePuff> live;
    for (const Puff& p : puffs) {
        const double age = t - p.delay;
        if (age < 0 || age > p.fade) continue;
        const double grow = eased(age / p.fade);
        const double heat = p.heat * std::max(0.0, 1 - age / p.burn);
        const double smoke = p.soot * std::min(1.0, 0.35 + age / p.burn);
        live.push_back({p.x + p.vx * grow, p.y + p.vy * grow, p.r0 + (p.r1 - p.r0) * grow, heat, smoke, 1 - smooth(age / p.fade)});
    }
    return live;
}

double falloff(double dx, double dy, double r) {
    const double d2 = (dx * dx + dy * dy) / (r * r);
    return d2 >= 1 ? 0 : 1 - d2;
}
}  // namespace

double bayer(int x, int y) { return (bayer4[((y % 4) + 4) % 4][((x % 4) + 4) % 4] + 0.5) / 16.0; }

double valueNoise(double x, double y, double scale, uint64_t seed) {
    const double fx = x / scale, fy = y / scale;
    const int64_t ix = static_cast<int64_t>(std::floor(fx)), iy = static_cast<int64_t>(std::floor(fy));
    const double tx = smooth(fx - ix), ty = smooth(fy - iy);
    const double a = hashUnit(ix, iy, seed), b = hashUnit(ix + 1, iy, seed);
    const double c = hashUnit(ix, iy + 1, seed), d = hashUnit(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

Rgba fireBand(double h) {
    if (h > 0.9) return pal::white;
    if (h > 0.72) return pal::fire3;
    if (h > 0.52) return pal::fire2;
    if (h > 0.34) return pal::fire1;
    if (h > 0.2) return pal::fire0;
    return pal::clear;
}

Rgba fireColour(double heat, int x, int y) { return fireBand(heat + (bayer(x, y) - 0.5) * 0.1); }

void drawBurst(Image& sheet, Cell cell, std::span<const Puff> puffs, double t, const FireLook& look, uint64_t seed) {
    const std::vector<LivePuff> live = livePuffs(puffs, t);
    if (live.empty()) return;
    const double driftLength = std::hypot(look.drift.x, look.drift.y);
    const PointF along = driftLength > 0 ? PointF{look.drift.x / driftLength, look.drift.y / driftLength} : PointF{0, -1};
    // Fire and smoke thin out towards the cell's edges, so nothing ends in a straight cut.
    auto edge = [&](double x, double y) {
        const double d = std::min(std::min(x, cell.w - x), std::min(y, cell.h - y));
        return std::clamp((d - 1) / std::min(7.0, cell.w / 6.0), 0.0, 1.0);
    };
    auto field = [&](double x, double y) {
        double best = 0;
        for (const LivePuff& p : live) {
            double dx = x - p.x, dy = y - p.y;
            // Flames reach further downstream than they do upstream.
            const double a = dx * along.x + dy * along.y;
            if (a > 0) {
                dx -= along.x * a * 0.3;
                dy -= along.y * a * 0.3;
            }
            best = std::max(best, p.heat * falloff(dx, dy, p.r));
        }
        return best * edge(x, y);
    };
    // Smoke is drawn ball by ball: the strongest ball at a pixel owns it.
    auto smokeAt = [&](double x, double y, const LivePuff** strongest) {
        double best = 0;
        for (const LivePuff& p : live) {
            const double v = p.smoke * std::sqrt(p.density) * falloff(x - p.x, y - p.y, p.r * 1.15);
            if (v <= best) continue;
            best = v;
            *strongest = &p;
        }
        return best * edge(x, y);
    };
    for (int y = 1; y < cell.h - 1; ++y)
        for (int x = 1; x < cell.w - 1; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            // The texture moves with the drift; stretched along it, its blobs become tongues.
            const double u = px - look.drift.x * t, v = py - look.drift.y * t;
            const double downstream = u * along.x + v * along.y, across = u * along.y - v * along.x;
            const double tongues = valueNoise(across, downstream * 0.4, look.grain, seed);
            const double lumps = valueNoise(u, v, look.grain * 0.7, seed + 1);
            const double fray = (tongues * 0.7 + lumps * 0.3 - 0.5) * look.roughness * 1.6;
            const double heat = field(px, py);
            const int sx = cell.x + x, sy = cell.y + y;
            if (heat > 0.05) {
                // No dither: the texture alone breaks the bands up, into clusters rather than specks.
                const Rgba c = fireBand(std::min(1.0, heat * 1.25) + fray);
                if (c.a > 0) {
                    sheet.set(sx, sy, c);
                    continue;
                }
            }
            const LivePuff* ball = nullptr;
            if (smokeAt(px, py, &ball) + fray * 0.5 < 0.3) continue;
            // Measured against the ball's visible edge, which a thin ball draws well inside its reach.
            const double strength = ball->smoke * std::sqrt(ball->density);
            const double r = ball->r * 1.15 * std::sqrt(std::max(0.05, 1 - 0.3 / std::max(0.31, strength)));
            const double dx = px - ball->x + fray * 0.3 * r, dy = py - ball->y + fray * 0.3 * r;
            // Thinning smoke keeps its size and frays into tatters from its edge inwards, in clusters that
            // drift with the fire's texture, instead of shrinking to a bead.
            const double core = std::max(0.0, 1 - std::hypot(dx, dy) / r);
            if (ball->density < 0.6 && valueNoise(u, v, look.grain * 0.8, seed + 2) > ball->density * 2.0 - 0.3 + 0.45 * core)
                continue;
            // Each ball is lit from the upper left: a crescent of sunlit cap where the ball's edge faces the
            // light, a crescent of shadow darkening to soot where it faces away; flat grey between.
            // The crescents keep a least width, so a small puff is shaded as well as a big one.
            const auto beyond = [&](double shift, double least) {
                const double k = std::copysign(std::max(std::abs(shift) * r, least), shift);
                return std::hypot(dx + k, dy + k) > r;
            };
            const Rgba c = beyond(-0.2, 1.0) ? pal::smokeLit : beyond(-0.4, 2.2) ? pal::smoke2 : beyond(0.14, 0.8) ? pal::soot
                         : beyond(0.34, 1.8) ? pal::smoke0 : pal::smoke1;
            sheet.set(sx, sy, c);
        }
    sheet.mergeSpecks(cell.x, cell.y, cell.w, cell.h);
    sheet.mergeSpecks(cell.x, cell.y, cell.w, cell.h);
}

void drawBurst(Image& sheet, Cell cell, std::span<const Puff> puffs, double t, double roughness, uint64_t seed) {
    drawBurst(sheet, cell, puffs, t, FireLook{roughness, 5, {0, -40}}, seed);
}

Image turnedToPointUp(const Image& pointingRight) {
    Image out(pointingRight.height(), pointingRight.width());
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) out.set(x, y, pointingRight.get(pointingRight.width() - 1 - y, x));
    return out;
}

void drawSpinning(Image& sheet, Cell cell, std::span<const SpritePart> parts, double angle, Rgba outline) {
    const double c = std::cos(angle), s = std::sin(angle);
    const double mx = cell.w / 2.0, my = cell.h / 2.0;
    for (int y = 1; y < cell.h - 1; ++y)
        for (int x = 1; x < cell.w - 1; ++x) {
            const double wx = x + 0.5 - mx, wy = y + 0.5 - my;
            // Into the sprite's frame (rotation by -angle).
            const double u = c * wx + s * wy, v = -s * wx + c * wy;
            for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
                const double nu = (u - part->cx) / part->hx, nv = (v - part->cy) / part->hy;
                const bool inside = part->shape == SpritePart::Ellipse ? nu * nu + nv * nv <= 1
                                                                       : std::abs(nu) <= 1 && std::abs(nv) <= 1;
                if (!inside) continue;
                const double nx = c * nu - s * nv, ny = s * nu + c * nv;  // back to world space
                const double light = -(nx + ny) / std::sqrt(2.0);
                Rgba colour = light > 0.3 ? part->light : light < -0.35 ? part->dark : part->mid;
                if (part->ridges > 0) {
                    const double gu = std::fmod(std::abs(u - part->cx) + part->ridges / 2, part->ridges);
                    const double gv = std::fmod(std::abs(v - part->cy) + part->ridges / 2, part->ridges);
                    if (gu < 0.8 || gv < 0.8) colour = part->dark;
                }
                sheet.set(cell.x + x, cell.y + y, colour);
                break;
            }
        }
    sheet.outline(cell.x + 1, cell.y + 1, cell.w - 2, cell.h - 2, outline);
}
