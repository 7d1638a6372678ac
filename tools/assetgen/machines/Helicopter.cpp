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

void drawMainRotor(Image& frame, PartPainter& paint, const Heli& h) {
    const PointF hub = h.at(0, -28, 0);
    frame.ditherRect(static_cast<int>(hub.x) - 43, static_cast<int>(hub.y) - 1, 87, 2, pal::clear, pal::steel1, 0.25);
    for (int blade = 0; blade < 4; ++blade) {
        const double a = h.rotor + blade * pi / 2;
        const double tipX = 43 * std::cos(a), tipY = 1.5 * std::sin(a);
        if (std::abs(tipX) < 2) continue;
        line(frame, hub, {hub.x + tipX, hub.y + tipY}, std::sin(a) > 0 ? pal::steel0 : pal::steel1);
    }
    paint.rect(static_cast<int>(hub.x) - 1, static_cast<int>(hub.y), 3, 6, ramps::steel);
    paint.ellipse(hub.x, hub.y, 4, 2, ramps::darkSteel);
}

void drawTail(Image& frame, PartPainter& paint, const Heli& h) {
    h.solid(paint, {{14, -12}, {40, -8}, {42, -7}, {42, -2}, {38, -1}, {14, 0}}, 3, ramps::steel);
    paint.polygon(h.shape({{22, -8}, {40, -6}, {40, -3}, {22, -3}}, 3 * h.nearSide()), ramps::rust, false);
    h.solid(paint, {{34, -7}, {37, -21}, {42, -22}, {43, -6}}, 1, ramps::steel);
    h.solid(paint, {{28, -2}, {36, -3}, {37, 0}, {28, 1}}, 8, ramps::darkSteel);
    if (std::abs(h.c()) < 0.45) return;
    // Tail rotor on the near side of the fin: a blurred disc with two blades, foreshortened by the yaw.
    const PointF hub = h.at(40, -15, 2 * h.nearSide());
    const double r = 6 * std::abs(h.c());
    frame.ditherRect(static_cast<int>(hub.x - r), static_cast<int>(hub.y - 6), static_cast<int>(2 * r + 1), 13, pal::clear,
                     pal::steel1, 0.2);
    for (int blade = 0; blade < 2; ++blade) {
        const double a = h.tailRotor + blade * pi;
        line(frame, hub, {hub.x + r * std::cos(a), hub.y + 6 * std::sin(a)}, pal::steel0);
    }
    plot(frame, hub, pal::steel3);
}

void drawSkid(PartPainter& paint, const Heli& h, double z) {
    paint.bar(h.at(-17, 13, z * 0.6), h.at(-19, 21, z), 2, ramps::darkSteel);
    paint.bar(h.at(9, 13, z * 0.6), h.at(11, 21, z), 2, ramps::darkSteel);
    paint.polygon(h.shape({{-33, 18}, {-28, 21}, {22, 21}, {22, 23}, {-29, 23}, {-34, 20}}, z), ramps::darkSteel);
}

void drawBody(Image& frame, PartPainter& paint, const Heli& h) {
    constexpr double halfWidth = 11;
    const double near = halfWidth * h.nearSide();
    // Fuselage: cabin with a rounded nose on the left, tapering into the boom; rust along the belly.
    h.solid(paint,
            {{-40, 4}, {-38, -4}, {-30, -11}, {-20, -15}, {-12, -16}, {14, -16}, {22, -9}, {20, 2}, {14, 13}, {-20, 16},
             {-33, 12}},
            halfWidth, ramps::steel);
    paint.polygon(h.shape({{-36, 9}, {18, 5}, {14, 13}, {-20, 16}, {-33, 12}}, near), ramps::rust, false);
    // Engine housing with its exhaust.
    h.solid(paint, {{-12, -16}, {-9, -22}, {12, -22}, {16, -16}}, 6, ramps::steel);
    paint.rect(static_cast<int>(h.at(13, -21, 0).x) - 1, static_cast<int>(h.at(13, -21, 0).y), 3, 3, ramps::darkSteel, false);
    const double side = std::abs(h.c());
    if (side > 0.3) {
        // Door with a small window on the near side.
        paint.polygon(h.shape({{-8, -11}, {6, -11}, {6, 9}, {-8, 10}}, near), ramps::steel);
        paint.polygon(h.shape({{-5, -9}, {3, -9}, {3, -3}, {-5, -3}}, near), ramps::glass);
        plot(frame, h.at(4, 1, near), pal::steel0);
        // Canopy glass on the nose, with a frame bar and a glint.
        paint.polygon(h.shape({{-38, 1}, {-36, -5}, {-29, -11}, {-20, -14}, {-14, -14}, {-14, 1}}, near), ramps::glass);
        line(frame, h.at(-24, -12, near), h.at(-24, 1, near), pal::steel1);
        plot(frame, h.at(-30, -8, near), pal::white);
    }
    if (h.s() > 0.3) {
        // The windscreen, seen from the front as the nose swings round.
        const PointF a = h.at(-36, 2, -8), b = h.at(-36, 2, 8), top0 = h.at(-28, -11, -6), top1 = h.at(-28, -11, 6);
        paint.polygon({a, top0, top1, b}, ramps::glass);
        line(frame, h.at(-34, -1, 0), h.at(-29, -10, 0), pal::steel1);
        plot(frame, h.at(-30, -7, -4), pal::white);
    }
    // Stub wing with a rocket pod, the bomb rack and the nose sensor.
    h.solid(paint, {{-10, 2}, {10, 1}, {12, 4}, {-10, 5}}, 15, ramps::darkSteel);
    const PointF pod = h.at(0, 8, 14 * h.nearSide());
    paint.ellipse(pod.x, pod.y, 2 + 5 * side, 2.5, ramps::rust);
    h.solid(paint, {{-4, 14}, {4, 14}, {3, 18}, {-3, 18}}, 2, ramps::darkSteel);
    const PointF nose = h.at(-39, 7, 0);
    paint.ellipse(nose.x, nose.y, 2, 2, ramps::darkSteel);
}

void drawHelicopter(Image& frame, const Heli& h) {
    PartPainter paint(frame);
    // Far parts first: the tail swings behind the cabin as the nose comes round.
    drawTail(frame, paint, h);
    drawSkid(paint, h, -12 * h.nearSide());
    drawBody(frame, paint, h);
    drawSkid(paint, h, 12 * h.nearSide());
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
    Image sheet(vantorFrameWidth * 8, vantorAnimations[vantorEntry::turningRight].stripOffset + vantorFrameHeight);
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
