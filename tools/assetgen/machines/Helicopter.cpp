// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/Output.h"
#include "machines/MachineKit.h"

#include "enemies/HelicopterAnimationTables.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

// The helicopter is modelled in three dimensions around the middle of its body: x along its length
// with the nose at -x, z across it towards the viewer. `yaw` 0 faces left, pi faces right; in between
// the nose swings towards the viewer, so a turn passes through a front view.
struct Heli : Turntable {
    double rotor = 0;  // main-rotor blade angle
    double tailRotor = 0;

    Heli() {
        x = vantorFrameWidth / 2.0;
        // The body box spans rows 32..67; the body's middle sits on row 50.
        y = vantorFrameHeight - vantorBodyLift - vantorBodyHeight / 2.0;
    }
    double c() const { return cosYaw(); }
    double s() const { return sinYaw(); }
};

// Camouflage blotches in a dull rust, darker than the pods' paint.
constexpr MachineRamp camo{pal::rust0, pal::rust0, pal::rust1, pal::rust2};
constexpr MachineRamp podPaint{pal::rust0, pal::rust1, pal::rust2, pal::rust3};
constexpr MachineRamp helmet{pal::olive0, pal::olive1, pal::olive2, pal::olive3};
constexpr MachineRamp face{pal::skin0, pal::skin1, pal::skin2, pal::skin3};

// The main rotor turns too fast to see its blades: a thin disc seen almost edge-on, one steady line through
// the hub and a stipple above and below it, densest at the ends where each blade lingers in the side view.
// The stipple stays put from frame to frame (a changing one shimmers like dirt); the one blade the eye
// catches sweeps across it. It ends well inside the cell.
void drawMainRotor(Image& frame, PartPainter& paint, const Heli& h) {
    constexpr double reach = 38;
    const PointF hub = h.at(0, -29, 0);
    for (int y = static_cast<int>(hub.y) - 2; y <= static_cast<int>(hub.y) + 2; ++y)
        for (int x = static_cast<int>(hub.x - reach); x <= static_cast<int>(hub.x + reach); ++x) {
            const double u = (x + 0.5 - hub.x) / reach;
            const int row = y - static_cast<int>(hub.y);
            if (std::abs(u) > 1 || std::abs(row) > 0.6 + 2.0 * std::sqrt(1 - u * u)) continue;
            const double density = row == 0 ? 1.0 : (std::abs(row) == 1 ? 0.45 : 0.1) + 0.45 * u * u;
            if (speckle(x, y, 7) < density) frame.set(x, y, row <= 0 ? pal::steel2 : pal::steel1);
        }
    const double a = h.rotor;
    for (double side : {-1.0, 1.0}) {
        const double tipX = side * reach * std::abs(std::cos(a)), tipY = 1.2 * side * std::sin(a);
        line(frame, hub, {hub.x + tipX, hub.y + tipY}, side * std::sin(a) > 0 ? pal::steel0 : pal::steel1, 1);
        line(frame, {hub.x + tipX * 0.88, hub.y + tipY}, {hub.x + tipX, hub.y + tipY}, pal::rust2, 1);
    }
    paint.rect(static_cast<int>(hub.x) - 1, static_cast<int>(hub.y), 3, 7, ramps::steel);
    paint.ellipse(hub.x, hub.y, 4, 2, ramps::darkSteel, Finish::rounded);
}

void drawTail(Image& frame, PartPainter& paint, const Heli& h) {
    h.solid(paint, {{14, -12}, {42, -8}, {44, -7}, {44, -2}, {40, -1}, {14, 2}}, 3, ramps::steel, Finish::rounded);
    const double near = 3 * h.nearSide();
    const Shape stripes[] = {h.shape({{26, -12}, {29, -12}, {29, 3}, {26, 3}}, near), h.shape({{32, -12}, {35, -12}, {35, 3}, {32, 3}}, near)};
    for (const Shape& stripe : stripes) repaint(frame, stripe, ramps::steel, camo);
    h.solid(paint, {{36, -7}, {39, -22}, {44, -24}, {45, -5}}, 1, ramps::steel, Finish::rounded);
    h.solid(paint, {{29, -3}, {37, -4}, {38, -1}, {29, 0}}, 10, ramps::darkSteel);
    if (std::abs(h.c()) < 0.45) return;
    // Tail rotor on the near side of the fin: a disc foreshortened by the yaw, its rim where the blade tips
    // blur brightest and a faint stipple inside that stays put, with one blade caught turning across it.
    const PointF hub = h.at(37, -15, 2 * h.nearSide());
    const double rx = 6 * std::abs(h.c()), ry = 6;
    for (int y = static_cast<int>(hub.y - ry); y <= static_cast<int>(hub.y + ry); ++y)
        for (int x = static_cast<int>(hub.x - rx); x <= static_cast<int>(hub.x + rx); ++x) {
            const double d = std::hypot((x + 0.5 - hub.x) / rx, (y + 0.5 - hub.y) / ry);
            if (d > 1) continue;
            const bool rim = d > 0.72;
            if (speckle(x, y, 31) < (rim ? 0.85 : 0.35)) frame.set(x, y, rim ? pal::steel2 : pal::steel1);
        }
    const double a = h.tailRotor;
    line(frame, {hub.x - rx * std::cos(a), hub.y - ry * std::sin(a)}, {hub.x + rx * std::cos(a), hub.y + ry * std::sin(a)}, pal::steel0);
    plot(frame, hub, pal::steel3);
}

void drawSkid(PartPainter& paint, const Heli& h, double z) {
    paint.bar(h.at(-17, 11, z * 0.5), h.at(-19, 21, z), 2, ramps::darkSteel);
    paint.bar(h.at(9, 10, z * 0.5), h.at(11, 21, z), 2, ramps::darkSteel);
    paint.polygon(h.shape({{-33, 18}, {-28, 21}, {22, 21}, {22, 23}, {-29, 23}, {-34, 20}}, z), ramps::darkSteel);
}

// A rocket pod under the stub wing, seen on one side.
void drawPod(PartPainter& paint, const Heli& h, double z) {
    const PointF back = h.at(9, 8, z), front = h.at(-9, 8, z);
    paint.bar(back, front, 6, podPaint, Finish::rounded);
    paint.ellipse(front.x, front.y, 1.5 + 1.5 * std::abs(h.s()), 3, ramps::darkSteel, Finish::bare);
}

void drawBody(Image& frame, PartPainter& paint, const Heli& h) {
    constexpr double halfWidth = 8;
    const double near = halfWidth * h.nearSide();
    drawPod(paint, h, -16 * h.nearSide());
    h.solid(paint, {{-10, 2}, {10, 1}, {12, 4}, {-10, 5}}, 16, ramps::darkSteel);
    // Fuselage: a narrow armoured body with a pointed nose, tapering into the boom; rust camouflage bands.
    h.solid(paint,
            {{-42, 7}, {-39, 1}, {-31, -8}, {-18, -14}, {-4, -16}, {16, -15}, {24, -9}, {24, 0}, {18, 8}, {-10, 13}, {-30, 12}},
            halfWidth, ramps::steel, Finish::rounded);
    const Shape blotches[] = {h.shape({{-24, -16}, {-14, -16}, {-16, -8}, {-22, -2}, {-26, 6}, {-34, 14}, {-38, 8}, {-30, 0}}, near),
                              h.shape({{-2, -17}, {10, -17}, {6, -9}, {10, -2}, {4, 6}, {-4, 2}, {-2, -8}}, near),
                              h.shape({{14, -4}, {26, -6}, {24, 4}, {12, 10}, {10, 4}}, near)};
    for (const Shape& blotch : blotches) repaint(frame, blotch, ramps::steel, camo);
    // Engine housing with its exhausts.
    h.solid(paint, {{-8, -16}, {-5, -22}, {12, -22}, {16, -16}}, 6, ramps::steel, Finish::rounded);
    const PointF exhaust = h.at(14, -20, 0);
    paint.rect(static_cast<int>(exhaust.x) - 1, static_cast<int>(exhaust.y), 4, 3, ramps::darkSteel, Finish::bare);
    const double side = std::abs(h.c());
    if (side > 0.3) {
        // The cabin door's seams with its handle, and the joint where the boom is bolted on.
        line(frame, h.at(-4, -13, near), h.at(-4, 9, near), pal::steel0);
        line(frame, h.at(10, -14, near), h.at(10, 6, near), pal::steel0);
        line(frame, h.at(-3, -13, near), h.at(-3, 9, near), pal::steel3);
        plot(frame, h.at(7, -3, near), pal::steel0);
        for (double y = -7; y <= 5; y += 3) plot(frame, h.at(21, y, near), pal::steel0);
        // Tandem canopy on the near side, the gunner in front and the pilot behind and higher.
        paint.polygon(h.shape({{-39, 3}, {-33, -5}, {-24, -11}, {-14, -14}, {-6, -14}, {-6, -4}, {-20, -2}, {-33, 2}}, near),
                      ramps::glass);
        for (const PointF seat : {PointF{-27, -4}, PointF{-15, -8}}) {
            const PointF head = h.at(seat.x, seat.y, near);
            // A face looking ahead under a helmet pulled low, its dark visor over the eyes.
            paint.ellipse(head.x, head.y, 2.2, 2.3, face, Finish::bare);
            const PointF dome = h.at(seat.x + 0.7, seat.y - 1, near);
            paint.ellipse(dome.x, dome.y, 2.3, 1.7, helmet, Finish::bare);
            plot(frame, h.at(seat.x - 1.2, seat.y - 0.2, near), pal::nearBlack);
        }
        line(frame, h.at(-22, -11, near), h.at(-22, -1, near), pal::steel1);
        line(frame, h.at(-11, -14, near), h.at(-11, -3, near), pal::steel1);
        plot(frame, h.at(-33, -3, near), pal::white);
        plot(frame, h.at(-32, -4, near), pal::white);
    }
    if (h.s() > 0.3) {
        // The windscreen, seen from the front as the nose swings round.
        const PointF a = h.at(-38, 2, -6), b = h.at(-38, 2, 6), top0 = h.at(-30, -9, -5), top1 = h.at(-30, -9, 5);
        paint.polygon({a, top0, top1, b}, ramps::glass);
        line(frame, h.at(-36, 0, 0), h.at(-31, -8, 0), pal::steel1);
        plot(frame, h.at(-33, -6, -3), pal::white);
    }
    // Chin gun under the nose, pointing ahead and down.
    const PointF gun = h.at(-33, 12, 0);
    paint.ellipse(gun.x, gun.y, 3, 2.5, ramps::darkSteel, Finish::rounded);
    paint.bar(gun, h.at(-42, 15, 0), 2, ramps::darkSteel);
    paint.bar(h.at(-4, 12, 0), h.at(4, 12, 0), 3, ramps::darkSteel);
    drawPod(paint, h, 16 * h.nearSide());
}

void drawHelicopter(Image& frame, const Heli& h) {
    PartPainter paint(frame);
    // Far parts first: the tail swings behind the cabin as the nose comes round.
    drawTail(frame, paint, h);
    drawSkid(paint, h, -10 * h.nearSide());
    drawBody(frame, paint, h);
    drawSkid(paint, h, 10 * h.nearSide());
    drawMainRotor(frame, paint, h);
}

void drawBomb(Image& frame, int index) {
    PartPainter paint(frame);
    const double spin = index * pi / 12;
    // Tail fins at the top, turning: their width follows the spin.
    for (int fin = 0; fin < 2; ++fin) {
        const double w = 1 + 4.5 * std::abs(std::cos(spin + fin * pi / 2));
        paint.polygon({{7 - w, 1}, {7 + w, 1}, {7 + w * 0.6, 8}, {7 - w * 0.6, 8}}, fin == 0 ? ramps::darkSteel : ramps::steel);
    }
    paint.polygon({{3, 9}, {5, 6}, {9, 6}, {11, 9}, {11, 17}, {9, 22}, {7, 24}, {5, 22}, {3, 17}}, ramps::steel);
    const int band = 12 + static_cast<int>(index % 3 == 0);
    frame.fillRect(4, band, 7, 2, pal::rust2);
    frame.set(4 + index % 6, band, pal::rust3);
    frame.set(5, 10, pal::steel3);
    frame.set(5, 11, pal::steel3);
}

Image vantorSheet() {
    int width = 0, height = 0;
    for (const AnimationRecord& r : vantorAnimations) {
        width = std::max(width, r.frameCount * vantorFrameWidth);
        height = std::max(height, r.stripOffset + vantorFrameHeight);
    }
    Image sheet(width, height);
    drawStrip(sheet, vantorMissileFrameWidth, vantorMissileFrameHeight, vantorMissileAnimation, drawBomb);
    struct Strip {
        int entry;
        double fromYaw, toYaw, tilt;
    };
    const Strip strips[] = {
        {vantorEntry::flyingRight, pi, pi, 0.07},
        {vantorEntry::flyingLeft, 0, 0, 0.07},
        {vantorEntry::turningLeft, pi, 0, 0},
        {vantorEntry::turningRight, 0, pi, 0},
    };
    for (const Strip& strip : strips) {
        const AnimationRecord& record = vantorAnimations[strip.entry];
        drawStrip(sheet, vantorFrameWidth, vantorFrameHeight, record, [&](Image& cell, int i) {
            const double t = (i + 0.5) / record.frameCount;
            Heli h;
            h.yaw = lerp(strip.fromYaw, strip.toYaw, t);
            h.tilt = strip.tilt;
            h.rotor = i * (pi / 2) / record.frameCount;
            h.tailRotor = i * pi / record.frameCount;
            drawHelicopter(cell, h);
        });
    }
    return sheet;
}

const GroupRegistration registration("machines.helicopter", [](const Output& out) {
    out.texture("vantor.bmp", vantorSheet());
});

}  // namespace
