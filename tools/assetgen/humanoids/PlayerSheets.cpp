// SPDX-License-Identifier: GPL-3.0-or-later
#include "humanoids/Motion.h"
#include "humanoids/Poses.h"
#include "humanoids/Ramps.h"
#include "humanoids/Sheet.h"
#include "kit/Output.h"
#include "player/PlayerAnimationTables.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace humanoids {

// The player's four upper-body sheets (one per weapon) and the legs sheet. Both halves come from the same
// poses and are drawn on one transform, so the torso rows keep the hips where the legs rows put them.
namespace {
const Look taven{ramps::skin, ramps::azure, ramps::azure, ramps::sand, ramps::boots, ramps::hair, ramps::hair,
                 ramps::leather, ramps::sand, false, true, ramps::red, false, 0.0};

constexpr Placement feet{0, 0, 0, 0, playerFrameWidth / 2, playerFrameHeight, false};

struct Weapon {
    const char* file;
    Held held;
    PointF forward, up, down, crouched;  // muzzle points in rig space
};

// The bullets leave near these points; the pistol is held at chest height, the heavy weapons at the hip.
const Weapon weapons[] = {
    {"taven.bmp", Held::pistol, {13, 26.5}, {5, 45}, {5, 9}, {13, 18.5}},
    {"tavenHMG.bmp", Held::heavyGun, {30, 19}, {3, 61}, {6, -8}, {30, 17}},
    {"tavenOther.bmp", Held::launcher, {30, 19}, {3, 60}, {6, -8}, {30, 17}},
    // The flame gun is held where the rocket tube is, so its short nozzle ends a few pixels behind the
    // point the flames leave from; the burst covers the gap.
    {"tavenFlame.bmp", Held::flamer, {24.5, 19}, {3, 54.5}, {6, -2.5}, {24.5, 17}},
};

Pose standing(const Weapon& w) {
    Pose p;
    standLegs(p);
    p = planted(p);
    p.held = w.held;
    p.lean = w.held == Held::pistol ? 2 : -3;
    aimAt(p, w.forward, 0);
    return p;
}

const double standHip = standing(weapons[0]).hip.y;

// The player runs: a real cycle, with the body bobbing over the stance leg.
Pose walkingLegs(int i, int n) {
    Pose p;
    runLegs(p, cycle(i, n));
    return planted(p);
}

// The upper body over the run: it rides the legs' bob, leans in hardest as the weight sinks on each step
// and swings the arms against the legs. The pistol swings in one hand while the free arm pumps; the heavy
// weapons, held in both hands, sway and dip with the stride.
Pose running(const Pose& stand, Held held, int i, int n) {
    const Pose legs = walkingLegs(i, n);
    // The hands travel round a small loop, a beat behind the feet: furthest back just after the front foot
    // lands, lowest after the passing. The body sinks most on each down, a beat after each contact.
    const double beat = 6.283185307179586 * (cycle(i, n) - 1.0 / 12);
    const double swing = std::cos(beat), lift = std::sin(beat), sink = std::cos(2 * beat);
    Pose p = stand;
    p.grip.y += legs.hip.y - p.hip.y - 0.6 * sink;
    p.hip = legs.hip;
    p.lean += 6 + 2.5 * sink;
    p.headTilt = -2 - 3 * sink;
    p.bandFlutter = 1.5 + 1.2 * swing;  // the tails stream back on the run
    if (held == Held::pistol) {
        p.backHandFree = true;
        p.backArm = legs.backArm;
        p.grip.x -= 2.0 * swing;
        p.grip.y -= 1.2 * lift;
        p.aim = -5 * swing;
    } else {
        p.grip.x -= 1.4 * swing;
        p.grip.y -= 1.0 * lift;
        p.aim = 3 * swing;
    }
    return p;
}

Pose crouching(const Weapon& w, double depth) {
    Pose p;
    crouchLegs(p, depth);
    p = planted(p);
    p.held = w.held;
    p.lean = 16 * depth;
    const PointF stand = w.forward, crouch = w.crouched;
    aimAt(p, {stand.x + (crouch.x - stand.x) * depth, stand.y + (crouch.y - stand.y) * depth}, 0);
    return p;
}

// How hard each weapon kicks: the gun is driven back along its barrel, its muzzle climbs and the
// shoulders rock back with it.
struct Kick {
    double back, climb, lean;
};
Kick kickOf(Held held) {
    switch (held) {
    case Held::pistol: return {2.6, 12, 1.5};
    case Held::heavyGun: return {2.2, 3, 2.5};
    case Held::flamer: return {1.4, 3, 2};  // a push, not a blow: the fuel leaves under pressure
    default: return {3.6, 8, 5};
    }
}

// How much of the kick is left `k` frames after a shot in a strip of `n`: the blow, then the settle, where
// the gun drops a little past its rest as the body leans back into it, and the ease home by the last frame.
double kickLeft(int k, int n) {
    if (k < 3) return std::array{1.0, 0.55, 0.22}[k];
    return keyed({0.05, -0.14, -0.16, -0.1, -0.04, 0.0}, n > 4 ? (k - 3.0) / (n - 4) : 1.0);
}

// Recoil and flash of one shot, `k` frames after it in a strip of `n`; `shot` counts the shots of a burst,
// whose muzzle climbs a little further with each. The chest lets its breath go as the body settles.
void recoil(Pose& p, int k, int n, Held held, int shot = 0) {
    const double f = kickLeft(k, n);
    const Kick kick = kickOf(held);
    const double a = p.aim * 3.14159265 / 180;
    p.grip.x -= std::cos(a) * kick.back * f;
    p.grip.y -= std::sin(a) * kick.back * f;
    p.aim += kick.climb * (1 + 0.6 * shot) * f;
    p.lean -= kick.lean * f;
    p.headTilt += 4 * f;
    if (k >= 2) p.breath = keyed({0.2, 0.9, 1.0, 0.6, 0.2, 0.0}, n > 3 ? (k - 2.0) / (n - 3) : 1.0);
    p.flash = k == 0 ? (held == Held::pistol ? 2 : 3) : k == 1 ? 1 : 0;
    p.afterShot = k;
}

// The shot pattern of a strip: the pistol, the flame gun and the launcher fire once, the machine gun fires a burst of four.
int framesSinceShot(Held held, int i) { return held == Held::heavyGun ? (i < 8 ? i % 2 : i - 6) : i; }
int shotOfBurst(Held held, int i) { return held == Held::heavyGun ? std::min(i, 7) / 2 : 0; }
void fire(Pose& p, Held held, int i, int n) { recoil(p, framesSinceShot(held, i), n, held, shotOfBurst(held, i)); }

// The throw winds up first: the body rocks back and the arm cocks behind the head, then the whole body
// whips forward over the top and follows through past the release.
Pose throwing(Pose p, double t) {
    p.backHandFree = true;
    p.backArm = {keyed({-40, -150, -215, -280, -310}, t), keyed({70, 110, 20, 10, 35}, t), 0};
    p.grenadeInBackHand = t < 0.6;
    p.lean += keyed({-7, -12, 6, 12, 5}, t);
    p.headTilt = keyed({8, 12, 0, -8, -3}, t);
    p.aim = keyed({-10, -5, -25, -35, -20}, t);
    p.grip.x -= keyed({1, 2, 4, 5, 3}, t);
    p.grip.y -= keyed({-1, -1, 2, 3, 2}, t);
    return p;
}

// The stab draws back and up before it comes down across the body, sinks through and recovers.
Pose slashing(Pose p, double t) {
    p.aiming = false;
    if (p.held != Held::pistol) p.slung = p.held;
    p.held = Held::knife;
    p.frontArm = {keyed({-45, 150, 105, 45, 55, 35}, t), keyed({35, 50, 15, 10, 25, 70}, t), 0};
    p.backArm = {keyed({40, 55, 10, -15, -5, 20}, t), 50, 0};
    p.lean += keyed({-6, -9, 8, 14, 11, 3}, t);
    p.headTilt = keyed({5, 10, -6, -12, -8, 0}, t);
    return p;
}

void drawUpper(Image& sheet, const Weapon& w) {
    const Pose stand = standing(w);
    auto row = [&](const AnimationRecord& r, Layer layers, auto poseAt, int lift = 0) {
        Placement at = feet;
        at.feetY -= lift;
        drawStrip(sheet, r, playerFrameWidth, playerFrameHeight, at, taven, layers, [&](int i, int n) {
            Pose p = poseAt(i, n);
            p.bandFlutter += 1.2 * std::sin(1.9 * i);  // the headband's tails never hang still
            return p;
        });
    };
    using namespace upperRecord;
    row(upperAnimations[idle], layerUpper, [&](int i, int n) {
        Pose p = stand;
        p.breath = wave(i, n);
        p.grip.y += 0.6 * wave(i, n);
        return p;
    });
    row(upperAnimations[walk], layerUpper, [&](int i, int n) { return running(stand, w.held, i, n); });
    // The game flips the sprite as the turn starts, so the first frame still looks back over the shoulder.
    row(upperAnimations[turn], layerWhole, [&](int i, int) {
        Pose p = stand;
        aimAt(p, {6 + 3.0 * i, 29}, 60 - 30.0 * i);
        p.headTilt = -6;
        p.facesBack = i == 0;
        return p;
    });
    row(upperAnimations[jump], layerUpper, [&](int i, int n) {
        Pose p = stand;
        p.lean -= 5 * progress(i, n);
        p.grip.y += 1.5 * progress(i, n);
        p.headTilt = 8 * progress(i, n);
        return p;
    });
    row(upperAnimations[fall], layerUpper, [&](int, int) {
        Pose p = stand;
        p.lean -= 4;
        p.grip.y += 1;
        p.headTilt = -6;
        return p;
    });
    row(upperAnimations[crouchDown], layerWhole, [&](int i, int n) { return crouching(w, (i + 1.0) / n); });
    row(upperAnimations[crouchIdle], layerWhole, [&](int i, int n) {
        Pose p = crouching(w, 1);
        p.breath = wave(i, n);
        p.grip.y += 0.6 * wave(i, n);
        return p;
    });
    row(upperAnimations[crouchWalk], layerWhole, [&](int i, int n) {
        Pose p = crouching(w, 1);
        Pose legs;
        creepLegs(legs, cycle(i, n));
        legs = planted(legs);
        p.frontLeg = legs.frontLeg, p.backLeg = legs.backLeg;
        p.grip.y += legs.hip.y - p.hip.y;
        p.hip = legs.hip;
        return p;
    });
    row(upperAnimations[shoot], layerUpper, [&](int i, int n) {
        Pose p = stand;
        fire(p, w.held, i, n);
        return p;
    });
    row(upperAnimations[crouchShoot], layerWhole, [&](int i, int n) {
        Pose p = crouching(w, 1);
        fire(p, w.held, i, n);
        return p;
    });
    row(upperAnimations[throwGrenade], layerUpper, [&](int i, int n) { return throwing(stand, progress(i, n)); });
    row(upperAnimations[crouchThrow], layerWhole, [&](int i, int n) { return throwing(crouching(w, 1), progress(i, n)); });
    const auto stroke = [](const Pose& from, int i, int n) {
        Pose p = slashing(from, progress(i, n));
        // Only the stroke down across the body smears, not the draw back.
        if (i > 0) p.smear = std::max(0.0, slashing(from, progress(i - 1, n)).frontArm.swing - p.frontArm.swing);
        return p;
    };
    row(upperAnimations[knife], layerUpper, [&](int i, int n) { return stroke(stand, i, n); });
    row(upperAnimations[crouchKnife], layerWhole, [&](int i, int n) { return stroke(crouching(w, 1), i, n); });
    row(upperAnimations[death], layerWhole, [&](int i, int n) { return fallBackwards(progress(i, n)); });

    using namespace aimRecord;
    auto aimed = [&](double t) {
        Pose p = stand;
        const PointF m{w.forward.x + (w.up.x - w.forward.x) * t, w.forward.y + (w.up.y - w.forward.y) * t};
        aimAt(p, m, 90 * t);
        p.lean -= (w.held == Held::pistol ? 9 : 12) * t;
        p.headTilt = 20 * t;
        return p;
    };
    row(aimAnimations[raiseGunUp], layerUpper, [&](int i, int n) { return aimed((i + 1.0) / n); });
    row(aimAnimations[lowerGunFromUp], layerUpper, [&](int i, int n) { return aimed(1.0 - (i + 1.0) / n); });
    row(aimAnimations[holdUp], layerUpper, [&](int i, int n) {
        Pose p = aimed(1);
        p.breath = wave(i, n);
        p.grip.y += 0.6 * wave(i, n);
        return p;
    });
    row(aimAnimations[shootUp], layerUpper, [&](int i, int n) {
        Pose p = aimed(1);
        fire(p, w.held, i, n);
        return p;
    });
    // The game draws the aiming-down rows lower (by 4, and by 27 while shooting); drawing the torso that much
    // higher in the frame keeps it on the legs.
    auto down = [&] {
        Pose p = stand;
        aimAt(p, w.down, -90);
        p.lean = 10;
        p.headTilt = -25;
        return p;
    };
    row(aimAnimations[pointDown], layerUpper, [&](int, int) { return down(); }, 4);
    row(aimAnimations[holdDown], layerUpper, [&](int, int) { return down(); }, 4);
    row(aimAnimations[shootDown], layerUpper, [&](int i, int n) {
        Pose p = down();
        fire(p, w.held, i, n);
        return p;
    }, 27);
}

void drawLegs(Image& sheet) {
    auto row = [&](const AnimationRecord& r, auto poseAt) {
        drawStrip(sheet, r, playerFrameWidth, playerFrameHeight, feet, taven, layerLegs, poseAt);
    };
    using namespace upperRecord;
    row(legsAnimations[idle], [](int, int) {
        Pose p;
        standLegs(p);
        return planted(p);
    });
    row(legsAnimations[walk], [](int i, int n) { return walkingLegs(i, n); });
    row(legsAnimations[jump], [](int i, int n) {
        Pose p;
        p.hip.y = standHip;
        jumpLegs(p, 0.2 + 0.7 * smooth(progress(i, n)));
        return p;
    });
    row(legsAnimations[fall], [](int, int) {
        Pose p;
        p.hip.y = standHip;
        jumpLegs(p, 0.45);
        p.frontLeg = {68, 80, 0};
        p.backLeg = {-12, 28, 25};
        return p;
    });
}

void generate(const Output& out) {
    for (const Weapon& w : weapons) {
        Image sheet(std::max(stripsWidth(upperAnimations, playerFrameWidth), stripsWidth(aimAnimations, playerFrameWidth)),
                    std::max(stripsHeight(upperAnimations, playerFrameHeight), stripsHeight(aimAnimations, playerFrameHeight)));
        drawUpper(sheet, w);
        out.texture(w.file, sheet);
    }
    Image legs(stripsWidth(legsAnimations, playerFrameWidth), stripsHeight(legsAnimations, playerFrameHeight));
    drawLegs(legs);
    out.texture("tavenLegs.bmp", legs);
}

const GroupRegistration registration("player", generate);
}  // namespace

}  // namespace humanoids
