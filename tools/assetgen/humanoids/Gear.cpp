// SPDX-License-Identifier: GPL-3.0-or-later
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

// The rocket tube: a long olive tube with a flared blast cone at the back, a bell at the mouth with the
// rocket's nose showing in it, a sight on top and a shoulder pad under the breech.
GearShape makeLauncher() {
    return {{GearPiece{{{-13.5, -1.2}, {-11.0, 0.0}, {-11.0, 3.5}, {-13.5, 4.7}}, &ramps::gunmetal}, box(-11.0, 0.0, 16.0, 3.5, ramps::olive),
             box(-7.0, -1.6, -2.5, 0.0, ramps::leather), box(11.5, -0.2, 13.0, 3.7, ramps::sand), box(4.0, 3.5, 8.0, 5.6, ramps::gunmetal),
             GearPiece{{{16.0, 0.0}, {20.0, -0.9}, {20.0, 4.4}, {16.0, 3.5}}, &ramps::gunmetal},
             GearPiece{{{20.0, 0.4}, {22.4, 0.9}, {23.4, 1.7}, {22.4, 2.5}, {20.0, 3.0}}, &ramps::rust}, box(7.0, -3.5, 9.0, 0.0, ramps::gunmetal),
             box(-0.8, -3.0, 1.0, 0.0, ramps::gunmetal)},
            {22.0, 1.7},
            {9.0, -0.5}};
}

// The flame gun: short and squat, a deep steel body with a red valve, a thin barrel ending in a flared
// nozzle and the igniter tube under it, where the pilot flame burns. The fuel comes by hose from the tanks
// on the back (see the rig).
GearShape makeFlamer() {
    return {{box(-5.5, -0.5, 0.5, 4.0, ramps::gunmetal), box(0.5, -1.2, 8.0, 4.8, ramps::steel), box(2.0, 4.8, 4.2, 6.0, ramps::red),
             box(8.0, 0.8, 13.5, 2.6, ramps::gunmetal), GearPiece{{{13.5, 0.2}, {16.5, -0.5}, {16.5, 3.9}, {13.5, 3.2}}, &ramps::steel},
             box(10.5, -0.8, 14.6, 0.6, ramps::rust), box(5.6, -4.2, 7.6, -1.2, ramps::gunmetal), box(-0.8, -3.0, 1.0, -0.5, ramps::gunmetal)},
            {16.5, 1.7},
            {6.6, -2.0}};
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
    static const GearShape pistol = makePistol(), heavy = makeHeavyGun(), launcher = makeLauncher(), flamer = makeFlamer(), bazooka = makeBazooka(),
                           knife = makeKnife(), grenade = makeGrenade(), stickGrenade = makeStickGrenade(), bundle = makeBundle();
    switch (held) {
    case Held::pistol: return pistol;
    case Held::heavyGun: return heavy;
    case Held::launcher: return launcher;
    case Held::flamer: return flamer;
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
