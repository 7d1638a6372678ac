// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/Output.h"
#include "machines/MachineKit.h"

#include "kit/Rng.h"
#include "levels/Level2Geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The street's abandoned cars, drawn around their two boxes: the lower, longer one is the chassis with
// the wheels, the taller one the cabin (or a van's cargo box). The box tops are where the player stands,
// so the roof lines lie exactly on them; the wheels rest on the road two rows above the picture's bottom.
enum class Kind { sedan, van, taxi, hatchback, pickup };

struct CarLook {
    Kind kind;
    MachineRamp paint;
    bool facingRight;
};

constexpr CarLook looks[level2::carTypeCount] = {
    {Kind::sedan, {pal::navy0, pal::navy1, pal::navy2, pal::navy3}, false},
    {Kind::van, ramps::steel, true},
    {Kind::taxi, ramps::khaki, false},
    {Kind::hatchback, {pal::red0, pal::red1, pal::red2, pal::rust3}, true},
    {Kind::pickup, ramps::olive, true},
};

struct Span {
    int left, right, top;  // columns left..right-1, top row
};

// Glass in the shade of the cabin: dark, with the sky's glare across it in two diagonal streaks from the upper
// left, and on some windows a star of cracks round the stone's hit.
void brokenWindow(Image& image, PartPainter& paint, std::initializer_list<PointF> shape, uint64_t seed) {
    paint.polygon(shape, {pal::nearBlack, pal::navy0, pal::sea0, pal::sea1});
    Rng rng(seed);
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    for (const PointF& p : shape) {
        left = std::min(left, p.x), right = std::max(right, p.x), top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    const int glare = rng.range(2, 4);
    for (int y = static_cast<int>(top); y <= bottom; ++y)
        for (int x = static_cast<int>(left); x <= right; ++x) {
            const Rgba c = image.get(x, y);
            if (c != pal::sea0 && c != pal::navy0) continue;
            const int d = (x - static_cast<int>(left)) + (y - static_cast<int>(top));
            if (d == glare || d == glare + 1) image.set(x, y, pal::sea1);
            else if (d == glare + 4) image.set(x, y, pal::sea1);
        }
    if (seed % 3 != 0) return;
    const PointF hit{rng.range(left + 3, right - 3), rng.range(top + 3, bottom - 3)};
    for (double a : {0.6, 2.4, 4.2}) {
        const double len = rng.range(2.0, 3.5);
        line(image, hit, {hit.x + std::cos(a + rng.range(-0.3, 0.3)) * len, hit.y + std::sin(a) * len}, pal::sky2);
    }
    plot(image, hit, pal::white);
}

bool isPaint(Rgba c, const MachineRamp& paint) { return c == paint.fill || c == paint.light || c == paint.shadow; }

// A car's flank is a curved panel: lit along its shoulder, a bright crease at the waist, the lower half turning
// away into shadow, dithered between the steps.
void shadePanel(Image& image, const Span& area, int bottom, const MachineRamp& paint) {
    const int height = std::max(1, bottom - area.top);
    for (int y = area.top; y < bottom; ++y)
        for (int x = area.left - 1; x <= area.right + 1; ++x) {
            if (!isPaint(image.get(x, y), paint)) continue;
            const double t = static_cast<double>(y - area.top) / height;
            const bool odd = (x + y) % 2 != 0;
            Rgba c = paint.fill;
            if (t < 0.18) c = paint.light;
            else if (t < 0.28) c = odd ? paint.light : paint.fill;
            else if (t > 0.78) c = paint.shadow;
            else if (t > 0.62) c = odd ? paint.shadow : paint.fill;
            image.set(x, y, c);
        }
}

// The wheel arches: a dark cut into the panel over each tyre, its rim lit where the panel curves over.
void wheelArch(Image& image, double cx, double groundRow, const MachineRamp& paint) {
    const double cy = groundRow - 5.9;
    for (int y = static_cast<int>(cy - 9); y <= groundRow; ++y)
        for (int x = static_cast<int>(cx - 9); x <= cx + 9; ++x) {
            if (!isPaint(image.get(x, y), paint)) continue;
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            if (d < 7.2) image.set(x, y, paint.outline);
            else if (d < 8.2 && y < cy) image.set(x, y, paint.light);
        }
}

// Rust where water sits: along the sills and round the arches, bubbling up through the paint at its edge.
void rustEdges(Image& image, const Span& area, int bottom, const std::array<double, 2>& wheels, double groundRow,
               const MachineRamp& paint, uint64_t seed) {
    Rng rng(seed);
    // Rust grows in patches: one roll for each two-by-two cell of the panel, so it lies in clusters with a
    // lighter bloom at their edge rather than as specks.
    std::vector<double> patch(static_cast<size_t>((image.width() / 2 + 1) * (image.height() / 2 + 1)));
    for (double& p : patch) p = rng.unit();
    auto patchAt = [&](int x, int y) { return patch[static_cast<size_t>((y / 2) * (image.width() / 2 + 1) + x / 2)]; };
    for (int y = area.top; y < bottom + 2; ++y)
        for (int x = std::max(0, area.left - 1); x <= std::min(image.width() - 1, area.right + 1); ++x) {
            if (!isPaint(image.get(x, y), paint)) continue;
            double nearWet = (bottom - y) / 3.0;  // in sill rows from the bottom edge
            for (double cx : wheels) nearWet = std::min(nearWet, (std::hypot(x + 0.5 - cx, y + 0.5 - (groundRow - 5.9)) - 8) / 2.0);
            const double reach = nearWet < 0 ? 0.7 : nearWet < 1 ? 0.4 : nearWet < 2 ? 0.12 : 0;
            const double p = patchAt(x, y);
            if (p < reach * 0.7) image.set(x, y, nearWet < 0.5 ? pal::rust0 : pal::rust1);
            else if (p < reach) image.set(x, y, pal::rust2);
        }
    // A dent or two: a dark crease with the light caught on its lower lip.
    for (int k = 0; k < 2; ++k) {
        const int x = rng.range(area.left + 4, area.right - 8), y = rng.range(area.top + 2, std::max(area.top + 3, bottom - 6));
        const int length = rng.range(3, 6);
        for (int dx = 0; dx < length; ++dx)
            if (isPaint(image.get(x + dx, y), paint) && isPaint(image.get(x + dx, y + 1), paint)) {
                image.set(x + dx, y, paint.shadow);
                image.set(x + dx, y + 1, paint.light);
            }
    }
}

void wheel(PartPainter& paint, double cx, double groundRow, bool flat) {
    // The outline's lowest row is the road.
    const double rx = 5.5 + (flat ? 0.8 : 0), ry = 5.5 - (flat ? 1 : 0);
    const double cy = groundRow - ry - 0.4;
    paint.ellipse(cx, cy, rx, ry, ramps::rubber);
    paint.ellipse(cx, cy, 2.5, 2.5, ramps::steel);
}

Image drawCar(int index) {
    const level2::CarModel& m = level2::carModels[index - 1];
    const CarLook& look = looks[index - 1];
    const int w = static_cast<int>(m.width), h = static_cast<int>(m.height);
    Image image(w, h);
    PartPainter paint(image);
    const Span body{static_cast<int>(m.bodyOffset), static_cast<int>(m.bodyOffset + m.bodyWidth), h - static_cast<int>(m.bodyHeight)};
    const Span cabin{static_cast<int>(m.cabinOffset), static_cast<int>(m.cabinOffset + m.cabinWidth), h - static_cast<int>(m.cabinHeight)};
    const bool cabinIsTall = cabin.top < body.top;
    const Span low = cabinIsTall ? body : cabin;
    const Span tall = cabinIsTall ? cabin : body;
    const double ground = h - 3;
    const double sill = ground - 5;  // the chassis' underside
    // Seen from the front end (`facingRight` puts the bonnet on the right), the tall part leans back.
    const double nose = look.facingRight ? low.right : low.left;

    // Cabin or cargo box first, the chassis over its foot.
    if (look.kind == Kind::van) {
        paint.polygon({{double(tall.left), double(tall.top + 2)}, {tall.left + 2.0, double(tall.top)}, {tall.right - 1.0, double(tall.top)},
                       {double(tall.right), tall.top + 3.0}, {double(tall.right), sill}, {double(tall.left), sill}},
                      look.paint);
        brokenWindow(image, paint, {{tall.right - 11.0, tall.top + 5.0}, {tall.right - 2.0, tall.top + 5.0}, {tall.right - 2.0, tall.top + 15.0}, {tall.right - 11.0, tall.top + 15.0}}, 7);
        image.line(tall.left + 3, tall.top + 18, tall.right - 14, tall.top + 18, look.paint.shadow);
        rivets(image, tall.left + 3, tall.right - 3, tall.top + 2, 4, look.paint.shadow);
    } else if (look.kind == Kind::pickup) {
        paint.polygon({{double(tall.left), double(low.top)}, {tall.left + 1.0, double(tall.top)}, {tall.right - 5.0, double(tall.top)},
                       {double(tall.right), low.top + 0.0}},
                      look.paint);
        brokenWindow(image, paint, {{tall.left + 4.0, tall.top + 3.0}, {tall.right - 6.0, tall.top + 3.0}, {tall.right - 2.0, low.top - 1.0}, {tall.left + 4.0, low.top - 1.0}}, 9);
        // Crates and a spare tyre piled in the bed.
        paint.rect(low.left + 3, low.top - 7, 9, 7, ramps::khaki);
        paint.rect(low.left + 13, low.top - 5, 8, 5, ramps::rust);
        paint.ellipse(low.left + 25, low.top - 3, 4, 3, ramps::rubber);
    } else {
        const double slope = look.kind == Kind::hatchback ? 4 : 7;
        const double back = look.facingRight ? tall.left : tall.right;
        const double front = look.facingRight ? tall.right : tall.left;
        const double dir = look.facingRight ? 1 : -1;
        const double baseBack = back - dir * (look.kind == Kind::hatchback ? 1 : slope), baseFront = front + dir * slope;
        paint.polygon({{baseBack, double(low.top) + 1}, {back + dir * 2, double(tall.top)}, {front - dir * 5, double(tall.top)},
                       {baseFront, double(low.top) + 1}},
                      look.paint);
        const double mid = (back + front) / 2;
        brokenWindow(image, paint, {{back + dir * 3, tall.top + 3.0}, {mid - dir, tall.top + 3.0}, {mid - dir, low.top - 1.0}, {baseBack + dir * 4, low.top - 1.0}}, 11 + index);
        brokenWindow(image, paint, {{mid + dir, tall.top + 3.0}, {front - dir * 6, tall.top + 3.0}, {baseFront - dir * 4, low.top - 1.0}, {mid + dir, low.top - 1.0}}, 21 + index);
        if (look.kind == Kind::taxi) {
            const int signX = static_cast<int>(mid) - 6;
            paint.rect(signX, tall.top - 5, 12, 5, {pal::nearBlack, pal::sand1, pal::sand3, pal::white});
            image.fillRect(signX + 3, tall.top - 3, 6, 1, pal::nearBlack);
        }
    }
    // Chassis: bonnet and boot over the wheel arches, a bumper at each end.
    paint.polygon({{low.left - 1.0, low.top + 3.0}, {low.left + 2.0, double(low.top)}, {low.right - 2.0, double(low.top)},
                   {low.right + 1.0, low.top + 3.0}, {low.right + 1.0, sill}, {low.left - 1.0, sill}},
                  look.paint);
    image.line(low.left + 1, low.top + 1, low.right - 2, low.top + 1, look.paint.light);
    image.line(low.left + 1, static_cast<int>(sill) - 4, low.right - 1, static_cast<int>(sill) - 4, look.paint.shadow);
    paint.rect(low.left - 2, static_cast<int>(sill) - 3, 4, 3, ramps::steel);
    paint.rect(low.right - 2, static_cast<int>(sill) - 3, 4, 3, ramps::steel);
    // Lamps: a dead headlight at the nose, a red tail light at the back.
    const int lampY = low.top + 3;
    image.fillRect(static_cast<int>(nose) - (look.facingRight ? 2 : 0), lampY, 2, 2, pal::khaki3);
    image.fillRect(static_cast<int>(look.facingRight ? low.left : low.right - 2), lampY, 2, 2, pal::red1);
    // Door seam and handle under the cabin.
    if (look.kind != Kind::van) {
        const int seam = (cabin.left + cabin.right) / 2;
        image.line(seam, low.top + 1, seam, static_cast<int>(sill) - 2, look.paint.shadow);
        image.fillRect(seam + 3, low.top + 3, 3, 1, look.paint.outline);
    }
    const int span = low.right - low.left;
    const std::array<double, 2> wheels{low.left + span * 0.2, low.left + span * 0.8};
    if (look.kind == Kind::van) shadePanel(image, tall, static_cast<int>(sill), look.paint);
    shadePanel(image, low, static_cast<int>(sill), look.paint);
    for (double cx : wheels) wheelArch(image, cx, ground, look.paint);
    rustEdges(image, low, static_cast<int>(sill), wheels, ground, look.paint, 31 + index);
    wheel(paint, wheels[0], ground, index % 2 == 1);
    wheel(paint, wheels[1], ground, false);
    return image;
}

const GroupRegistration registration("machines.cars", [](const Output& out) {
    for (int car = 1; car <= level2::carTypeCount; ++car) out.texture("car" + std::to_string(car) + ".bmp", drawCar(car));
});

}  // namespace
