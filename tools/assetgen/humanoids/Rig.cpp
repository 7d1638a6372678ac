// SPDX-License-Identifier: GPL-3.0-or-later
#include "humanoids/Rig.h"

#include "humanoids/FigureBuilder.h"
#include "humanoids/Gear.h"
#include "humanoids/PointMath.h"
#include "humanoids/Ramps.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace humanoids {

namespace {
// Turns a pose, given as joint angles and offsets, into a drawn figure. A skeleton is first built
// from the hip outwards, with the arms bent to reach the gun when the pose aims; the parts are
// then hung on its points and added from the far side to the near one, and the builder renders
// them in one go. Coordinates have y pointing up and x towards the figure's front. Planting a pose
// builds the same skeleton to find the boots, so the joint offsets and boot sizes used for
// measuring and for drawing must stay in step.
constexpr double degrees = 3.14159265358979323846 / 180.0;
// Bone lengths in figure units. Arm reach follows from them: at most 7.5 + 7.0 = 14.5, and at
// least 7.5 - 7.0 = 0.5 when fully folded, the two limits reach() works within.
constexpr double thigh = 8.5, shin = 8.0, upperArm = 7.5, forearm = 7.0, torsoLength = 12.5;
constexpr double bootRadius = 1.9;


// A limb direction: `angle` from straight down, positive towards the front.
PointF limbDirection(double angle) { return {std::sin(angle * degrees), -std::cos(angle * degrees)}; }

// Angles blend as plain numbers without wrapping at a full turn: going from 350 to 10 passes
// through 180, so neighbouring key poses should use nearby values.
Limb mixLimbs(const Limb& a, const Limb& b, double t) {
    return {lerp(a.swing, b.swing, t), lerp(a.bend, b.bend, t), lerp(a.foot, b.foot, t)};
}

struct Leg {
    PointF knee, ankle, toe;
};
struct Arm {
    PointF elbow, hand;
};

// Knee bend is subtracted from the swing, so a positive bend folds the shin backwards. The foot
// has its own world angle, positive for toes down. With all three at 0 the knee is 8.5 below the
// hip, the ankle 16.5 below, and the toe 3.6 ahead of the ankle.
Leg placeLeg(PointF hip, const Limb& l) {
    Leg leg;
    leg.knee = hip + limbDirection(l.swing) * thigh;
    leg.ankle = leg.knee + limbDirection(l.swing - l.bend) * shin;
    leg.toe = leg.ankle + PointF{std::cos(l.foot * degrees), -std::sin(l.foot * degrees)} * 3.6;
    return leg;
}

// The bend is added here, opposite to the knee, so a positive elbow bend brings the forearm
// forwards. The swing must already be a world angle; build() takes the lean off first.
Arm placeArm(PointF shoulder, const Limb& l) {
    Arm arm;
    arm.elbow = shoulder + limbDirection(l.swing) * upperArm;
    arm.hand = arm.elbow + limbDirection(l.swing + l.bend) * forearm;
    return arm;
}

// Two-bone reach with the elbow kept low, the way arms hang when they hold something.
Arm reach(PointF shoulder, PointF target) {
    PointF to = target - shoulder;
    // Keeps the distance within what two bones can span. A target 20 away leaves the hand at 14.45
    // on the same line, short of the target, with the elbow still slightly bent.
    double d = std::max(0.5, std::min(length(to), upperArm + forearm - 0.05));
    const double base = std::atan2(to.y, to.x);
    // The law of cosines gives the angle at the shoulder between the upper arm and the line to the
    // hand. At d = 0.5 the ratio is exactly 1 on paper; the clamp stops a rounding error beyond 1
    // from turning the angle into NaN.
    const double bend = std::acos(std::clamp((upperArm * upperArm + d * d - forearm * forearm) / (2 * upperArm * d), -1.0, 1.0));
    const PointF e1 = shoulder + PointF{std::cos(base + bend), std::sin(base + bend)} * upperArm;
    const PointF e2 = shoulder + PointF{std::cos(base - bend), std::sin(base - bend)} * upperArm;
    Arm arm;
    // The two solutions mirror each other across the line from shoulder to hand; y points up, so
    // the smaller y is the lower elbow.
    arm.elbow = e1.y < e2.y ? e1 : e2;
    arm.hand = shoulder + PointF{std::cos(base), std::sin(base)} * d;
    return arm;
}

// World positions of the joints for one pose, plus the torso's own axes, which the clothing, pack
// and head are laid out along.
struct Skeleton {
    PointF hip, shoulder, neck, head;
    double rise = 0;  // the breath's lift of the chest
    PointF torsoUp, torsoAcross;
    Leg front, back;
    Arm frontArm, backArm;
};

Skeleton build(const Pose& pose) {
    Skeleton s;
    s.hip = pose.hip;
    // At lean 0 the torso's up is (0, 1) and its across (1, 0), towards the front. At lean 90 up
    // becomes (1, 0) and across (0, -1), so the figure is face down; at -90 it is on its back.
    s.torsoUp = {std::sin(pose.lean * degrees), std::cos(pose.lean * degrees)};
    s.torsoAcross = {s.torsoUp.y, -s.torsoUp.x};
    // Breath lifts the shoulders, neck and head along the torso but leaves the hip alone, so the
    // legs do not move with it.
    s.rise = 0.8 * pose.breath;
    s.shoulder = s.hip + s.torsoUp * (torsoLength - 0.8 + s.rise);
    s.neck = s.hip + s.torsoUp * (torsoLength + 1.5 + s.rise);
    s.head = s.hip + s.torsoUp * (torsoLength + 5.5 + s.rise) + s.torsoAcross * 0.8;
    // drawFigure() works out these hip and shoulder offsets again when it draws the limbs. Change
    // them in both places, or a thigh or sleeve will start away from its joint.
    s.front = placeLeg(s.hip + s.torsoAcross * 0.8, pose.frontLeg);
    s.back = placeLeg(s.hip - s.torsoAcross * 0.8, pose.backLeg);
    const PointF frontShoulder = s.shoulder + s.torsoAcross * 0.5;
    const PointF backShoulder = s.shoulder - s.torsoAcross * 1.5;
    // Arms swing from the torso, so they follow it when it leans or falls; legs keep world angles.
    const auto fromTorso = [&](Limb l) { return l.swing -= pose.lean, l; };
    // An arm with swing 0 on a torso leaning 90 gets a world angle of -90, which points back along
    // the body to the hip.
    s.frontArm = placeArm(frontShoulder, fromTorso(pose.frontArm));
    s.backArm = placeArm(backShoulder, fromTorso(pose.backArm));
    // Aiming replaces the angle-based arms with ones that reach for the gun, so pose.frontArm has
    // no effect then. Once the gun is dropped the arms go back to their angles, while drawFigure()
    // still places an aimed gun by pose.grip.
    if (pose.aiming && pose.held != Held::none && !pose.dropped) {
        const GearShape& gear = gearShape(pose.held);
        s.frontArm = reach(frontShoulder, pose.grip);
        // The foregrip is given in the gear's own frame, so it has to be turned by the aim before
        // the back hand can reach for it.
        if (!pose.backHandFree) s.backArm = reach(backShoulder, gearPoint(pose.grip, pose.aim, gear.foregrip));
    }
    return s;
}


// Points of a box in the torso's own frame (across, up) from the hip.
std::vector<PointF> torsoBox(const Skeleton& s, std::initializer_list<PointF> local) {
    std::vector<PointF> out;
    for (PointF p : local) out.push_back(s.hip + s.torsoAcross * p.x + s.torsoUp * p.y);
    return out;
}

void addLeg(FigureBuilder& f, PointF hip, const Leg& leg, const Look& look, bool far) {
    f.limb(layerLegs, hip, leg.knee, 2.7, 2.3, look.pants, far);
    f.limb(layerLegs, leg.knee, leg.ankle, 2.3, 2.0, look.pants, far);
    if (!far) {  // a cargo pocket on the near thigh
        // A unit vector down the thigh; the lower bound on the length avoids dividing by zero.
        const PointF along = (leg.knee - hip) * (1.0 / std::max(0.1, length(leg.knee - hip)));
        const PointF out{along.y, -along.x};
        const PointF a = hip + along * 3.2 + out * 0.2, b = hip + along * 6.6 + out * 0.2;
        f.shape(layerLegs, {a + out * 1.1, b + out * 1.1, b - out * 1.2, a - out * 1.2}, look.pants);
    }
    // The boot starts a quarter of the foot's length behind the ankle, 0.9 units, to give it a
    // heel. Its radii, 1.9 and 1.5, are the ones planted() uses to find the ground.
    f.limb(layerLegs, leg.ankle + (leg.toe - leg.ankle) * -0.25, leg.toe, bootRadius, 1.5, look.boots, far);
}

void addArm(FigureBuilder& f, PointF shoulder, const Arm& arm, const Look& look, bool far) {
    // The sleeve's share of the forearm: 0.2 puts the cuff 1.4 units past the elbow, and 0 leaves
    // the forearm bare.
    const PointF cuff = arm.elbow + (arm.hand - arm.elbow) * look.sleeveLength;
    f.limb(layerUpper, arm.elbow, arm.hand, 1.6, 1.4, look.skin, far);
    f.limb(layerUpper, shoulder, arm.elbow, 2.1, 1.9, look.sleeve, far);
    if (look.sleeveLength > 0) f.limb(layerUpper, arm.elbow, cuff, 1.9, 1.8, look.sleeve, far);
    f.blob(layerUpper, arm.hand, 1.5, 1.5, look.skin, far);
}

void addHead(FigureBuilder& f, const Skeleton& s, const Pose& pose, const Look& look) {
    const double tilt = pose.headTilt * degrees;
    // The torso's across axis turned by the head tilt, so a positive tilt lifts the face and the
    // tilt adds to the lean instead of replacing it.
    const PointF fwd{std::cos(tilt) * s.torsoUp.y + std::sin(tilt) * s.torsoUp.x,
                     std::sin(tilt) * s.torsoUp.y - std::cos(tilt) * s.torsoUp.x};
    const PointF up{-fwd.y, fwd.x};
    const PointF c = s.head;
    auto at = [&](double a, double b) { return c + fwd * a + up * b; };
    const bool upright = std::abs(pose.lean) < 45;  // lying down, a peak or a crest is pressed flat
    f.limb(layerUpper, s.shoulder, s.neck + s.torsoUp * 1.0, 1.8, 1.8, look.skin, false);
    f.blob(layerUpper, c, 4.5, 4.8, look.skin);
    f.blob(layerUpper, at(1.2, -2.7), 2.8, 1.7, look.skin, false, true);  // the jaw, one shape with the head
    if (look.beard) f.shape(layerUpper, {at(-1.4, -1.0), at(2.2, -1.4), at(4.4, -1.8), at(3.6, -4.0), at(1.0, -4.8), at(-1.4, -3.6)}, look.hair);
    if (look.helmet) {
        // The helmet rides on its own offset so it can bounce on a walk and come off in a fall.
        const double tip = pose.helmetTip * degrees, lift = 0.5 * pose.gearLag + pose.helmetLift;
        // Turns the point about the head's centre first and lifts it afterwards, so the lift
        // follows the head's up axis however far the helmet has tipped. A positive tip raises the
        // front edge and rolls the helmet backwards.
        auto helm = [&](double a, double b) {
            const double ta = a * std::cos(tip) - b * std::sin(tip), tb = a * std::sin(tip) + b * std::cos(tip);
            return at(ta, tb + 0.6 + lift);
        };
        f.shape(layerUpper, {helm(-5.6, -1.2), helm(-5.2, 3.0), helm(-2.6, 5.8), helm(1.0, 6.2), helm(4.2, 4.8), helm(5.3, 2.4),
                             helm(6.4, 1.6), helm(6.2, 0.9), helm(2.0, 1.1), helm(-3.0, 0.0)},
                look.cap);
        if (look.visor) {  // a dark slit with a glint, and a crest along the top
            f.shape(layerUpper, {helm(0.6, 0.9), helm(5.2, 0.9), helm(5.0, -0.9), helm(0.8, -0.9)}, ramps::gunmetal);
            f.dot(layerUpper, helm(4.2, 0.2), pal::hotPink);
            if (upright) f.shape(layerUpper, {helm(-3.6, 5.2), helm(-1.0, 7.0), helm(2.0, 6.9), helm(1.0, 6.0)}, look.gear);
        }
    } else {
        f.shape(layerUpper, {at(-4.9, -3.4), at(-5.6, 1.0), at(-5.0, 4.2), at(-2.6, 6.0), at(0.4, 6.6), at(2.2, 5.8), at(4.2, 5.2),
                             at(5.0, 3.4), at(3.0, 3.2), at(0.4, 3.0), at(-0.8, 1.0), at(-1.4, -2.2), at(-3.0, -4.0)},
                look.hair);
        if (look.fieldCap) {  // a tall soft crown pushed back, and a long peak out over the eyes
            const double lift = pose.helmetLift, tip = pose.helmetTip * degrees;
            // Like the helmet, but without the gear lag. When the figure lies down the height
            // above the head's centre is scaled by 0.8, so a crown point at 7.6 comes down to
            // 6.08.
            auto cap = [&](double a, double b) {
                const double ta = a * std::cos(tip) - b * std::sin(tip), tb = a * std::sin(tip) + b * std::cos(tip);
                return at(ta, (tb + lift) * (upright ? 1.0 : 0.8));
            };
            f.shape(layerUpper, {cap(-5.4, 1.6), cap(-5.6, 5.0), cap(-3.4, 7.6), cap(1.6, 8.0), cap(4.6, 6.0), cap(4.9, 2.6)}, look.cap);
            if (upright) f.shape(layerUpper, {cap(1.0, 3.2), cap(8.4, 2.0), cap(8.2, 1.0), cap(1.0, 1.6)}, ramps::gunmetal);
        }
    }
    if (look.headband) {
        f.limb(layerUpper, at(-4.6, 2.4), at(-9.0, 1.2 + pose.bandFlutter), 1.1, 0.8, look.band, true);
        f.limb(layerUpper, at(-4.6, 2.2), at(-8.4, -1.6 - pose.bandFlutter), 1.0, 0.7, look.band, false);
        f.shape(layerUpper, {at(-5.2, 1.8), at(4.8, 2.0), at(4.7, 3.5), at(-5.2, 3.5)}, look.band);
    }
    // Goggles take precedence over the eyes, so a figure wearing them shows no change when its
    // eyes shut.
    if (look.goggles) {
        f.shape(layerUpper, {at(1.2, -0.6), at(4.9, -0.6), at(4.9, 1.6), at(1.2, 1.6)}, ramps::sea);
        f.dot(layerUpper, at(3.8, 1.0), pal::white);
    } else if (pose.eyesShut) {
        f.dot(layerUpper, at(2.9, -0.4), look.skin.c[0]);
        f.dot(layerUpper, at(3.9, -0.4), look.skin.c[0]);
    } else {
        f.dot(layerUpper, at(2.9, -0.4), pal::nearBlack);
        f.dot(layerUpper, at(1.9, -0.4), pal::white);
    }
    f.dot(layerUpper, at(5.1, -1.4), look.skin.c[3]);  // the nose catches the light
    f.dot(layerUpper, at(3.6, -3.0), look.skin.c[0]);  // the mouth
}

// Outlines are stored around the grip. Each point is turned by the angle and moved to the grip, so
// one shape serves held, slung and back-hand gear.
void addGear(FigureBuilder& f, Held held, PointF grip, double angle) {
    for (const GearPiece& piece : gearShape(held).pieces) {
        std::vector<PointF> pts;
        for (PointF q : piece.outline) pts.push_back(gearPoint(grip, angle, q));
        f.shape(layerUpper, std::move(pts), *piece.ramp);
    }
}

// A spent case spinning off the guns; a smoke puff out of the back of the tubes.
void addAfterShot(FigureBuilder& f, const Pose& pose) {
    // Counts frames since the shot; the effects exist only for 1 to 4, so 0 means nothing to draw.
    const int k = pose.afterShot;
    if (k <= 0 || k > 4) return;
    if (pose.held == Held::pistol || pose.held == Held::heavyGun) {
        const PointF port = gearPoint(pose.grip, pose.aim, {2.5, 2.5});
        // The case follows a parabola in figure axes, falling straight down whatever the aim: its
        // height over the port is 2.1, 2.8, 2.1 and 0 for k from 1 to 4, while it drifts 1.6 back
        // each frame.
        f.puff({port.x - 1.6 * k, port.y + 2.8 * k - 0.7 * k * k}, 0.6, k % 2 ? pal::fire3 : pal::sand2);
    } else if (pose.held == Held::flamer) {  // unburnt fuel smokes off the nozzle and rises
        const PointF m = muzzlePoint(pose);
        f.puff({m.x + 0.5 * k, m.y + 1.5 + 1.6 * k}, 0.7 + 0.5 * k, k < 3 ? pal::smoke2 : pal::smoke1);
    } else if (pose.held == Held::launcher || pose.held == Held::bazooka) {
        const PointF back = gearPoint(pose.grip, pose.aim, {pose.held == Held::launcher ? -13.5 : -16.0, 2.0});
        const double a = pose.aim * degrees;
        const PointF out{-std::cos(a), -std::sin(a)};
        // The smoke leaves along the tube's axis but also rises 0.8 a frame, and its radius grows
        // from 2.1 to 4.8. A smaller, paler puff fills the gap near the tube for the first two
        // frames.
        f.puff({back.x + out.x * 2.5 * k, back.y + out.y * 2.5 * k + 0.8 * k}, 1.2 + 0.9 * k, k < 3 ? pal::smoke2 : pal::smoke1);
        if (k < 3) f.puff({back.x + out.x * 1.5 * k, back.y + out.y * 1.5 * k}, 0.8 + 0.5 * k, pal::steel3);
    }
}
bool carriesFlamer(const Pose& pose) { return pose.held == Held::flamer || pose.slung == Held::flamer; }

// Where the fuel hose leaves the tanks, low on the back.
PointF tankOutlet(const Skeleton& s, const Pose& pose) { return s.hip + s.torsoAcross * -5.2 + s.torsoUp * (1.6 + pose.gearLag); }

// The flame gun's twin fuel tanks ride high on the back, red with steel caps, the far one peeking over the
// near one.
void addFuelTanks(FigureBuilder& f, const Skeleton& s, const Pose& pose) {
    // The lag slides the tanks along the torso; tankOutlet() adds the same amount, which keeps the
    // hose attached.
    const double g = pose.gearLag;
    auto at = [&](double across, double up) { return s.hip + s.torsoAcross * across + s.torsoUp * (up + g); };
    f.limb(layerUpper, at(-7.4, 4.0), at(-7.4, 13.6), 2.0, 2.0, ramps::red, true);
    f.blob(layerUpper, at(-7.4, 14.4), 1.2, 1.0, ramps::steel, true);
    f.limb(layerUpper, at(-5.6, 2.8), at(-5.6, 12.6), 2.3, 2.3, ramps::red, false);
    f.blob(layerUpper, at(-5.6, 13.6), 1.3, 1.1, ramps::steel);
    f.shape(layerUpper, {at(-8.2, 8.0), at(-3.4, 8.0), at(-3.4, 9.2), at(-8.2, 9.2)}, ramps::leather);  // the strap round both
}

// The hose hangs in a loop from the tanks past the hip to the back of the gun.
void addHose(FigureBuilder& f, const Skeleton& s, const Pose& pose, PointF gunRear) {
    const PointF from = tankOutlet(s, pose);
    // The loop's lowest point is halfway between its ends and 3 units under the lower one, so the
    // hose sags however the gun is raised.
    const PointF low{(from.x + gunRear.x) / 2, std::min(from.y, gunRear.y) - 3.0};
    f.limb(layerUpper, from, low, 0.9, 0.8, ramps::gunmetal, false);
    f.limb(layerUpper, low, gunRear, 0.8, 0.8, ramps::gunmetal, false);
}

void addTorso(FigureBuilder& f, const Skeleton& s, const Pose& pose, const Look& look) {
    if (carriesFlamer(pose)) addFuelTanks(f, s, pose);
    // Subtracting the lean fixes slung gear to the back: 110 degrees when upright becomes 20 when
    // the body lies forwards at 90.
    if (pose.slung != Held::none) addGear(f, pose.slung, s.hip + s.torsoAcross * -3.0 + s.torsoUp * 2.0, 110 - pose.lean);
    if (look.backpack) {
        const double g = pose.gearLag;
        if (look.antenna)  // a square radio set, deeper and taller than a pack
            f.shape(layerUpper, torsoBox(s, {{-8.4, 3.0 + g}, {-3.0, 3.0 + g}, {-3.0, 13.4 + g}, {-8.4, 13.4 + g}}), look.gear);
        else
            f.shape(layerUpper, torsoBox(s, {{-7.2, 4.0 + g}, {-3.0, 3.4 + g}, {-3.0, 12.0 + g}, {-6.4, 12.4 + g}}), look.gear);
        f.shape(layerUpper, torsoBox(s, {{-7.6, 7.0 + g}, {-5.6, 7.0 + g}, {-5.6, 9.6 + g}, {-7.6, 9.6 + g}}), look.belt);  // its flap
        if (look.antenna && std::abs(pose.lean) < 30) {  // the radio's whip sways with the pack, and folds down in a fall
            const PointF base = s.hip + s.torsoAcross * -7.0 + s.torsoUp * (13.0 + g);
            const PointF top = base + s.torsoUp * 7.0 + s.torsoAcross * (-1.5 - 0.8 * g);
            f.limb(layerUpper, base, top, 0.6, 0.5, ramps::gunmetal, true);
            f.blob(layerUpper, top, 0.8, 0.8, ramps::red);
        }
    }
    const double r = s.rise;
    // Only the chest and shoulder corners take the breath; the waist corners stay at the hip so
    // the belt keeps covering the hem.
    f.shape(layerUpper, torsoBox(s, {{-3.8, 0.0}, {3.8, 0.0}, {4.9, 8.6 + r}, {4.0, 13.2 + r}, {-3.0, 13.8 + r}, {-4.8, 11.0 + r}}), look.shirt);
    f.shape(layerUpper, torsoBox(s, {{-3.4, 12.0}, {-2.0, 12.9}, {4.3, 2.8}, {4.0, 1.4}}), look.gear);  // strap
    f.shape(layerUpper, torsoBox(s, {{-4.0, -0.6}, {3.8, -0.6}, {3.9, 1.8}, {-4.0, 1.8}}), look.belt);
    f.shape(layerUpper, torsoBox(s, {{-4.6, -1.8}, {-1.6, -1.8}, {-1.6, 1.4}, {-4.6, 1.4}}), look.gear);  // a pouch
    f.dot(layerUpper, s.hip + s.torsoAcross * 2.6 + s.torsoUp * 0.6, pal::sand3);                    // the buckle
}

// The flame gun's pilot flame licks forward from the igniter under the nozzle and flickers from frame to
// frame: a blue root, a yellow tip.
void addPilotFlame(FigureBuilder& f, const Pose& pose) {
    if (pose.held != Held::flamer || !pose.aiming || pose.dropped) return;
    // Length runs through 2.0, 2.8 and 3.6 while the sway alternates, so the flicker repeats after
    // six ticks.
    const double reach = 2.0 + 0.8 * (pose.tick % 3), sway = 0.4 * (pose.tick % 2);
    auto at = [&](double x, double y) { return gearPoint(pose.grip, pose.aim, {x, y}); };
    f.flash({at(14.6, 0.8), at(15.6 + reach, -0.1 + sway), at(14.6, -1.1)}, pal::fire2);
    f.flash({at(14.8, 0.4), at(15.2 + 0.6 * reach, -0.1 + sway), at(14.8, -0.7)}, pal::fire3);
    f.flash({at(14.4, 0.6), at(15.6, -0.1), at(14.4, -0.9)}, pal::sea3);
}

// A fast knife stroke leaves a crescent of light behind the blade's tip, round the shoulder it swings from:
// widest at the blade, thinning out where the tip was a frame ago.
void addSmear(FigureBuilder& f, const Pose& pose, PointF shoulder, PointF tip) {
    if (pose.held != Held::knife || std::abs(pose.smear) < 30) return;
    const PointF arm = tip - shoulder;
    // The sign tells which way round the shoulder the tip came from. A sweep under 30 degrees
    // draws nothing, and one of 120 is cut to 90.
    const double sweep = std::clamp(pose.smear, -90.0, 90.0);
    const double reach = length(arm), now = std::atan2(arm.y, arm.x), before = now + sweep * degrees;
    constexpr int steps = 8;
    std::vector<PointF> outer, inner;
    for (int k = 0; k <= steps; ++k) {
        const double t = static_cast<double>(k) / steps, a = now + (before - now) * t;
        const PointF dir{std::cos(a), std::sin(a)};
        outer.push_back(shoulder + dir * (reach + 0.6));
        // Measured between the two arcs, the crescent is 4.6 wide at the blade (t = 0) and 1.2 at
        // the old tip position (t = 1).
        inner.push_back(shoulder + dir * (reach - 4.0 + 3.4 * t));
    }
    std::vector<PointF> crescent = outer;
    // The inner arc is added backwards so the outline runs round the crescent without crossing
    // itself.
    crescent.insert(crescent.end(), inner.rbegin(), inner.rend());
    f.flash(crescent, pal::sky3);
    // A white rim covers the half nearest the blade: five points of the outer arc, then back along
    // an arc 1.8 further in.
    std::vector<PointF> edge(outer.begin(), outer.begin() + steps / 2 + 1);
    for (int k = steps / 2; k >= 0; --k) {
        const double a = now + (before - now) * k / steps;
        edge.push_back(shoulder + PointF{std::cos(a), std::sin(a)} * (reach - 1.2));
    }
    f.flash(edge, pal::white);
}

// The bazooka is open at both ends: as the shell leaves, a cone of flame and grit blasts out of the back,
// duller than the muzzle's flash.
void addBackblast(FigureBuilder& f, const Pose& pose) {
    const PointF back = gearPoint(pose.grip, pose.aim, {-15.5, 3.0});
    // Everything is scaled by r, so a stronger flash lengthens and widens the cone together; a
    // flash of 2 gives 6.9.
    const double a = pose.aim * degrees, r = 2.5 + 2.2 * pose.flash;
    const PointF dir{-std::cos(a), -std::sin(a)}, side{-dir.y, dir.x};
    f.flash({back + side * 1.6, back + dir * r + side * (r * 0.7), back + dir * (r * 1.3), back + dir * r - side * (r * 0.7), back - side * 1.6},
            pal::fire1);
    f.flash({back + side * 1.0, back + dir * (r * 0.8) + side * 0.8, back + dir * (r * 0.8) - side * 0.8, back - side * 1.0}, pal::rust3);
    for (int k = 0; k < 3; ++k)  // grit kicked up behind
        f.puff(back + dir * (r * (0.9 + 0.25 * k)) + side * (1.8 * (k - 1)), 0.6, k % 2 ? pal::sand2 : pal::smoke2);
}

// A star of fire at the muzzle, pointing along the aim.
void addFlash(FigureBuilder& f, const Pose& pose) {
    if (pose.flash <= 0 || pose.held == Held::none) return;
    if (pose.held == Held::bazooka) addBackblast(f, pose);
    // Taken from pose.grip and pose.aim, not from the hand, so a pose that flashes needs both set,
    // as aimAt() does.
    const PointF m = muzzlePoint(pose);
    const double a = pose.aim * degrees, r = 2.0 + pose.flash * 1.6;
    const PointF dir{std::cos(a), std::sin(a)}, side{-dir.y, dir.x};
    // Three overlapping shapes form the star: a long spike, a pair of side wings and a brighter
    // core. With a flash of 1, r is 3.6 and the spike ends 5.76 past the muzzle.
    f.flash({m + side * (r * 0.55), m + dir * (r * 1.6), m - side * (r * 0.55), m + dir * (r * 0.2)}, pal::fire2);
    f.flash({m + side * (r * 0.9) + dir * (r * 0.7), m + dir * (r * 1.0) + side * 0.3, m - side * (r * 0.9) + dir * (r * 0.7), m + dir * 0.2},
            pal::fire2);
    f.flash({m + side * (r * 0.3), m + dir * (r * 1.05), m - side * (r * 0.3), m}, pal::fire3);
}
}  // namespace

// Moves each listed ramp two steps darker: the old two darkest shades become the brightest, with
// near black below. The look is a copy, so the caller's stays as it was. Scorching twice leaves
// these ramps entirely near black. Details drawn with fixed ramps, such as goggles, keep their
// colours.
Look scorched(Look look) {
    for (Ramp* r : {&look.skin, &look.shirt, &look.sleeve, &look.pants, &look.boots, &look.hair, &look.cap, &look.belt, &look.gear,
                    &look.band})
        *r = {{pal::nearBlack, pal::nearBlack, r->c[0], r->c[1]}};
    return look;
}

Pose mix(const Pose& a, const Pose& b, double t) {
    // Whatever is not blended below, such as the held gear or shut eyes, switches at the halfway
    // point, with exactly 0.5 already taking b. A new numeric field of the pose needs its own line
    // here, or it will jump instead of moving smoothly.
    Pose p = t < 0.5 ? a : b;
    p.hip = lerp(a.hip, b.hip, t);
    p.lean = lerp(a.lean, b.lean, t);
    p.headTilt = lerp(a.headTilt, b.headTilt, t);
    p.frontLeg = mixLimbs(a.frontLeg, b.frontLeg, t);
    p.backLeg = mixLimbs(a.backLeg, b.backLeg, t);
    p.frontArm = mixLimbs(a.frontArm, b.frontArm, t);
    p.backArm = mixLimbs(a.backArm, b.backArm, t);
    p.grip = lerp(a.grip, b.grip, t);
    p.aim = lerp(a.aim, b.aim, t);
    p.bandFlutter = lerp(a.bandFlutter, b.bandFlutter, t);
    p.breath = lerp(a.breath, b.breath, t);
    p.gearLag = lerp(a.gearLag, b.gearLag, t);
    p.helmetLift = lerp(a.helmetLift, b.helmetLift, t);
    p.helmetTip = lerp(a.helmetTip, b.helmetTip, t);
    return p;
}

PointF muzzlePoint(const Pose& pose) { return gearPoint(pose.grip, pose.aim, gearShape(pose.held).muzzle); }

// The inverse of muzzlePoint(): it finds the grip that puts the muzzle on the given point. Set
// pose.held before the call, because the distance from grip to muzzle depends on the gear.
void aimAt(Pose& pose, PointF muzzle, double aim) {
    pose.aiming = true;
    pose.aim = aim;
    pose.grip = muzzle - gearPoint({0, 0}, aim, gearShape(pose.held).muzzle);
}

// Moves the pose up or down until the lowest boot edge is at height 0. With straight legs, no lean
// and the hip at 0, the ankle is at -16.5 and its sole at -18.4, so the hip rises 18.4. Only the
// boots count, not hands or body, and a jump must be added afterwards or it is cancelled.
Pose planted(Pose pose) {
    const Skeleton s = build(pose);
    double lowest = 1e9;
    for (const Leg* leg : {&s.front, &s.back}) lowest = std::min({lowest, leg->ankle.y - bootRadius, leg->toe.y - 1.5});
    pose.hip.y -= lowest;
    // The grip is a world point as well; shifting it by the same amount keeps the aiming arms in
    // the same shape.
    pose.grip.y -= lowest;
    return pose;
}

void drawFigure(Image& sheet, const Placement& place, const Pose& pose, const Look& look, Layer layers) {
    const Skeleton s = build(pose);
    Placement at = place;
    // Turning back flips whichever way the placement faces, so a left-facing figure that faces
    // back is drawn to the right.
    at.facesLeft = at.facesLeft != pose.facesBack;
    FigureBuilder f(at, layers);
    addArm(f, s.shoulder - s.torsoAcross * 1.5, s.backArm, look, true);
    addLeg(f, s.hip - s.torsoAcross * 0.8, s.back, look, true);
    f.shape(layerLegs, torsoBox(s, {{-3.6, -2.8}, {3.8, -2.8}, {4.0, 2.4}, {-3.8, 2.4}}), look.pants);
    addLeg(f, s.hip + s.torsoAcross * 0.8, s.front, look, false);
    addTorso(f, s, pose, look);
    addHead(f, s, pose, look);
    if (pose.held != Held::none) {
        // Without an aim the gear lies along the front forearm and sits in the hand; a forearm
        // hanging straight down gives -90 degrees.
        const double angle = pose.aiming ? pose.aim
                                         : std::atan2(s.frontArm.hand.y - s.frontArm.elbow.y, s.frontArm.hand.x - s.frontArm.elbow.x) / degrees;
        const PointF grip = pose.aiming ? pose.grip : s.frontArm.hand;
        if (pose.held == Held::flamer) addHose(f, s, pose, gearPoint(grip, angle, {-4.5, 0.0}));
        addGear(f, pose.held, grip, angle);
        // The knife's tip is passed whatever is held, since addSmear() returns at once for other
        // gear.
        addSmear(f, pose, s.shoulder + s.torsoAcross * 0.5, gearPoint(grip, angle, gearShape(Held::knife).muzzle));
    }
    if (pose.grenadeInBackHand) addGear(f, Held::grenade, s.backArm.hand, 0);
    // The near arm comes after the gear so that the hand closes over the grip.
    addArm(f, s.shoulder + s.torsoAcross * 0.5, s.frontArm, look, false);
    addAfterShot(f, pose);
    addPilotFlame(f, pose);
    addFlash(f, pose);
    f.render(sheet);
}

}  // namespace humanoids
