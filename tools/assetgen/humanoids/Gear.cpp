#include "humanoids/Gear.h"

#include "humanoids/Ramps.h"

#include <cmath>

namespace humanoids {

namespace {
GearPiece box(double x0, double y0, double x1, double y1, const Ramp& ramp) {
    return {{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, &ramp};
}

GearShape makePistol() {
    // A slide over the frame, a hammer at the back and the grip raked back.
    return {{box(-1.0, 0.0, 5.5, 2.2, ramps::gunmetal), box(-1.6, 1.4, -0.6, 2.8, ramps::gunmetal),
             GearPiece{{{-1.2, 0.4}, {1.2, 0.4}, {0.6, -3.0}, {-1.8, -2.8}}, &ramps::leather}},
            {6.0, 1.2},
            {0.0, -0.5}};
}

GearShape makeHeavyGun() {
    // A stock, a boxy receiver with a carry handle, a ribbed barrel jacket and a flared flash hider; the
    // ammunition box hangs under it.
    return {{box(-9.0, -0.6, -4.0, 2.4, ramps::rust), box(-4.5, -1.8, 6.5, 3.8, ramps::gunmetal), box(-1.0, 3.8, 4.5, 5.4, ramps::gunmetal),
             box(6.5, -0.6, 15.0, 3.0, ramps::steel), box(8.5, -0.6, 9.5, 3.0, ramps::gunmetal), box(11.5, -0.6, 12.5, 3.0, ramps::gunmetal),
             box(15.0, 0.4, 21.0, 2.0, ramps::gunmetal), GearPiece{{{21.0, 0.0}, {23.8, -0.8}, {23.8, 3.4}, {21.0, 2.6}}, &ramps::gunmetal},
             box(-1.2, -5.6, 4.6, -1.8, ramps::olive), box(-0.8, -3.0, 1.0, 0.0, ramps::gunmetal)},
            {24.0, 1.2},
            {10.0, -0.6}};
}

// The heavy projector that throws both the flames and the rockets: a short tube with a wide bell mouth,
// a red fuel tank slung under the breech and a pilot nozzle under the bell, nothing like the soldiers'
// long bazooka.
GearShape makeLauncher() {
    return {{box(-11.0, 0.0, -9.0, 3.5, ramps::gunmetal), box(-9.0, -0.5, 15.0, 4.0, ramps::olive), box(1.0, 4.0, 4.5, 5.6, ramps::gunmetal),
             GearPiece{{{15.0, -0.5}, {21.5, -2.0}, {21.5, 5.4}, {15.0, 4.0}}, &ramps::gunmetal}, box(15.5, -2.4, 19.0, -0.5, ramps::rust),
             GearPiece{{{-8.0, -1.0}, {-1.0, -1.0}, {-0.4, -3.0}, {-1.0, -5.2}, {-8.0, -5.2}, {-8.6, -3.0}}, &ramps::red},
             box(-5.2, -5.2, -4.2, -1.0, ramps::steel), box(7.0, -3.5, 9.0, -0.5, ramps::gunmetal), box(-0.8, -3.0, 1.0, 0.0, ramps::gunmetal)},
            {22.0, 1.7},
            {9.0, -0.5}};
}

GearShape makeBazooka() {
    // Steel with a rust band, so the tube stands out against an olive uniform.
    return {{box(-13.0, 1.2, 11.0, 4.8, ramps::steel), box(-4.0, 1.0, -1.0, 5.0, ramps::rust), box(11.0, 0.6, 14.0, 5.4, ramps::gunmetal),
             box(-15.0, 0.8, -13.0, 5.2, ramps::gunmetal), box(-0.8, -1.5, 1.0, 1.4, ramps::gunmetal)},
            {14.5, 3.0},
            {6.0, 0.8}};
}

GearShape makeKnife() {
    return {{GearPiece{{{0.0, -0.6}, {6.5, -0.6}, {8.0, 0.2}, {0.0, 0.8}}, &ramps::steel}, box(-2.6, -0.8, 0.0, 1.0, ramps::leather)}, {8.0, 0.0}, {0.0, 0.0}};
}

GearShape makeGrenade() {
    return {{GearPiece{{{-1.2, -1.6}, {1.6, -1.6}, {2.2, 0.0}, {1.6, 1.8}, {-1.2, 1.8}, {-1.8, 0.0}}, &ramps::olive}, box(-0.6, 1.8, 0.8, 2.8, ramps::steel)},
            {0.0, 0.0},
            {0.0, 0.0}};
}

// The soldiers' grenade: a wooden handle with the charge at its end.
GearShape makeStickGrenade() {
    return {{box(-1.5, -0.6, 4.5, 0.8, ramps::rust), box(4.5, -1.8, 8.0, 2.0, ramps::olive)}, {0.0, 0.0}, {0.0, 0.0}};
}

// The prisoner's gift, a tied cloth bundle.
GearShape makeBundle() {
    return {{GearPiece{{{-1.0, -2.6}, {3.4, -3.0}, {4.2, 0.4}, {2.6, 2.6}, {-0.4, 2.4}, {-1.6, 0.0}}, &ramps::sand},
             box(0.4, 2.2, 1.8, 3.4, ramps::rust)},
            {0.0, 0.0},
            {0.0, 0.0}};
}

const GearShape none{{}, {0, 0}, {0, 0}};
}  // namespace

const GearShape& gearShape(Held held) {
    static const GearShape pistol = makePistol(), heavy = makeHeavyGun(), launcher = makeLauncher(), bazooka = makeBazooka(),
                           knife = makeKnife(), grenade = makeGrenade(), stickGrenade = makeStickGrenade(), bundle = makeBundle();
    switch (held) {
    case Held::pistol: return pistol;
    case Held::heavyGun: return heavy;
    case Held::launcher: return launcher;
    case Held::bazooka: return bazooka;
    case Held::knife: return knife;
    case Held::grenade: return grenade;
    case Held::stickGrenade: return stickGrenade;
    case Held::bundle: return bundle;
    case Held::none: break;
    }
    return none;
}

PointF gearPoint(PointF grip, double angle, PointF local) {
    const double a = angle * 3.14159265358979323846 / 180.0;
    return {grip.x + local.x * std::cos(a) - local.y * std::sin(a), grip.y + local.x * std::sin(a) + local.y * std::cos(a)};
}

}  // namespace humanoids
