#include "effects/EffectKit.h"
#include "kit/Output.h"
#include "kit/Rng.h"
#include "player/PickupAnimationTables.h"
#include "props/PropKit.h"

#include <algorithm>
#include <cmath>
#include <vector>

// The supply crate in the bottom-left corner of its frame, and its break: a puff of dust, the lid and the
// planks thrown up and out, falling back to lie on the ground where the crate stood.
namespace {

constexpr int frameW = weaponBoxFrameWidth, frameH = weaponBoxFrameHeight;
constexpr int crateW = weaponBoxBodyWidth, crateH = weaponBoxBodyHeight;
constexpr int crateTop = frameH - crateH;
constexpr double gravity = 1300;  // pixels per second squared
constexpr double frameSeconds = weaponBoxBreaking.frameTime;

void drawCrate(Image& sheet, int x0) {
    const int right = x0 + crateW - 2, bottom = frameH - 2;
    shadedPart(sheet, ramps::sand, [&](Image& l, Rgba c) { l.fillRect(x0 + 1, crateTop + 1, crateW - 2, crateH - 2, c); });
    // Planks between two battens, steel corners and a stencilled star.
    for (int y : {crateTop + 8, crateTop + 16}) sheet.fillRect(x0 + 2, y, crateW - 4, 1, pal::sand0);
    for (int x : {x0 + 3, right - 4}) {
        sheet.fillRect(x, crateTop + 2, 2, crateH - 4, pal::sand2);
        sheet.fillRect(x + 2, crateTop + 2, 1, crateH - 4, pal::sand0);
    }
    for (int x : {x0 + 1, right - 2})
        for (int y : {crateTop + 1, bottom - 2}) {
            sheet.fillRect(x, y, 3, 3, pal::steel2);
            sheet.set(x, y, pal::steel3);
            sheet.set(x + 1, y + 1, pal::steel1);
        }
    stencil(sheet, {"...#...", "..###..", "#######", ".#####.", "..###..", ".##.##.", ".#...#."}, x0 + 10,
            crateTop + 9, pal::rust1);
}

// A piece of the crate thrown out when it breaks.
struct Piece {
    double x, y;    // centre at the break, frame pixels
    double vx, vy;  // pixels per second, vy upward
    double hx, hy;  // half sizes
    double spin;    // radians per second
};

void drawPlank(Image& sheet, double cx, double cy, double hx, double hy, double angle, const Ramp& ramp) {
    const double c = std::cos(angle), s = std::sin(angle);
    const int reach = static_cast<int>(std::ceil(std::hypot(hx, hy))) + 1;
    for (int y = static_cast<int>(cy) - reach; y <= static_cast<int>(cy) + reach; ++y)
        for (int x = static_cast<int>(cx) - reach; x <= static_cast<int>(cx) + reach; ++x) {
            const double wx = x + 0.5 - cx, wy = y + 0.5 - cy;
            const double u = c * wx + s * wy, v = -s * wx + c * wy;
            if (std::abs(u) > hx || std::abs(v) > hy) continue;
            // The nearest edge's outward normal, back in sheet space, against light from the upper left.
            const bool alongU = hx - std::abs(u) < hy - std::abs(v);
            const double nu = alongU ? (u < 0 ? -1 : 1) : 0, nv = alongU ? 0 : (v < 0 ? -1 : 1);
            const double light = -((c * nu - s * nv) + (s * nu + c * nv));
            const bool edge = std::min(hx - std::abs(u), hy - std::abs(v)) < 1;
            sheet.set(x, y, !edge ? ramp.mid : light > 0.3 ? ramp.light : light < -0.3 ? ramp.dark : ramp.mid);
        }
}

std::vector<Piece> pieces() {
    Rng rng(77);
    const double mid = crateW / 2.0, floor = frameH - 1.0;
    std::vector<Piece> all{
        {mid, crateTop + 2.0, rng.range(-10.0, 10.0), 160.0, crateW / 2.0 - 2, 1.5, rng.range(7.0, 9.0)},  // the lid
        {3, floor - crateH / 2.0, -40, 120, 1.5, crateH / 2.0 - 3, -4},
        {crateW - 3.0, floor - crateH / 2.0, 45, 130, 1.5, crateH / 2.0 - 3, 5},
    };
    for (int i = 0; i < 7; ++i)
        all.push_back({rng.range(5.0, crateW - 5.0), rng.range(crateTop + 6.0, floor - 5), rng.range(-60.0, 70.0),
                       rng.range(90.0, 200.0), rng.range(2.0, 5.0), rng.range(0.8, 1.5), rng.range(-12.0, 12.0)});
    return all;
}

void drawBreak(Image& sheet, int frame, const std::vector<Piece>& all) {
    const int x0 = frame * frameW;
    const double t = frame * frameSeconds;
    for (const Piece& p : all) {
        // Flight until the piece lands, then it lies flat where it fell.
        const double ground = frameH - 1 - std::min(p.hx, p.hy);
        double y = p.y - p.vy * t + 0.5 * gravity * t * t;
        double angle = p.spin * t;
        if (y > ground && t > p.vy / gravity) {
            y = ground;
            angle = p.hx > p.hy ? 0 : std::acos(-1.0) / 2;
        }
        const double lean = std::max(p.hx, p.hy);
        const double x = std::clamp(p.x + p.vx * t, lean + 1, frameW - lean - 2);
        drawPlank(sheet, x0 + x, y, p.hx, p.hy, angle, ramps::sand);
    }
    // Dust thrown up by the break, settling.
    const Puff dust[] = {
        {crateW / 2.0, crateTop + crateH / 2.0, 0, -8, 5, 11, 0, 0.01, 0.75, 0, 0.9},
    };
    const double life = weaponBoxBreaking.frameCount - 1;
    Image cloud(frameW, frameH);
    drawBurst(cloud, {0, 0, frameW, frameH}, dust, (frame - 1) / life, 0.3, 5);
    Image under = sheet.crop(x0, 0, frameW, frameH);
    sheet.blit(cloud, x0, 0);
    sheet.blit(under, 0, 0, frameW, frameH, x0, 0);
    sheet.outline(x0 + 1, 1, frameW - 2, frameH - 1, pal::nearBlack);
}

const GroupRegistration weaponBox("props.weaponBox", [](const Output& out) {
    Image sheet(frameW * weaponBoxBreaking.frameCount, weaponBoxBreaking.stripOffset + frameH);
    drawCrate(sheet, 0);
    sheet.outline(0, 0, frameW, frameH, pal::nearBlack);
    const std::vector<Piece> all = pieces();
    for (int i = 1; i < weaponBoxBreaking.frameCount; ++i) drawBreak(sheet, i, all);
    out.texture("weaponBox.bmp", sheet);
});

}  // namespace
