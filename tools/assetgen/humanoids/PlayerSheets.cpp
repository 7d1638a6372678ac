#include "humanoids/Motion.h"
#include "humanoids/Poses.h"
#include "humanoids/Ramps.h"
#include "humanoids/Sheet.h"
#include "kit/Output.h"
#include "player/PlayerAnimationTables.h"

#include <algorithm>
#include <cmath>

namespace humanoids {

// The player's three upper-body sheets (one per weapon) and the legs sheet. Both halves come from the same
// poses and are drawn on one transform, so the torso rows keep the hips where the legs rows put them.
namespace {
const Look taven{ramps::skin, ramps::navy, ramps::navy, ramps::sand, ramps::boots, ramps::hair, ramps::hair,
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

// The player moves at a jog, so the stride is longer than the soldiers'.
Pose walkingLegs(int i, int n) {
    Pose p;
    walkLegs(p, cycle(i, n), 1.3);
    return planted(p);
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

// Recoil and flash of one shot, `k` frames after it.
void recoil(Pose& p, int k, Held held) {
    const double kick[] = {1.8, 1.2, 0.6, 0.2};
    const double back = k < 4 ? kick[k] : 0.0;
    const double dx = std::cos(p.aim * 3.14159265 / 180) * back, dy = std::sin(p.aim * 3.14159265 / 180) * back;
    p.grip.x -= dx;
    p.grip.y -= dy;
    if (held != Held::pistol) p.lean -= back;
    p.flash = k == 0 ? (held == Held::pistol ? 2 : 3) : k == 1 ? 1 : 0;
    p.afterShot = k;
}

// The shot pattern of a strip: the pistol and launcher fire once, the machine gun fires a burst.
int framesSinceShot(Held held, int i) { return held == Held::heavyGun ? (i < 8 ? i % 2 : i - 6) : i; }

Pose throwing(Pose p, double t) {
    // Back, up behind the head, over the top and down in front.
    p.backHandFree = true;
    p.backArm = {keyed({-50, -165, -200, -260, -295}, t), keyed({40, 70, 30, 10, 20}, t), 0};
    p.grenadeInBackHand = t < 0.6;
    p.lean += (t < 0.4 ? -6 : 8) * std::sin(3.14159 * t);
    p.aim = -25;
    p.grip.x -= 4;
    p.grip.y -= 2;
    return p;
}

Pose slashing(Pose p, double t) {
    const double swing[] = {150, 175, 120, 70, 85, 110};
    const int k = std::min(5, static_cast<int>(t * 5.999));
    p.aiming = false;
    if (p.held != Held::pistol) p.slung = p.held;
    p.held = Held::knife;
    p.frontArm = {swing[k], k >= 3 ? 15.0 : 40.0, 0};
    p.backArm = {20, 50, 0};
    p.lean += k >= 2 && k <= 4 ? 8 : 0;
    return p;
}

void drawUpper(Image& sheet, const Weapon& w) {
    const Pose stand = standing(w);
    auto row = [&](const AnimationRecord& r, Layer layers, auto poseAt, int lift = 0) {
        Placement at = feet;
        at.feetY -= lift;
        drawStrip(sheet, r, playerFrameWidth, playerFrameHeight, at, taven, layers, [&](int i, int n) {
            Pose p = poseAt(i, n);
            p.bandFlutter = 1.2 * std::sin(1.9 * i);  // the headband's tails never hang still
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
    row(upperAnimations[walk], layerUpper, [&](int i, int n) {
        const Pose legs = walkingLegs(i, n);
        Pose p = stand;
        p.grip.y += legs.hip.y - p.hip.y;
        p.hip = legs.hip;
        p.lean += 3;
        return p;
    });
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
    row(upperAnimations[shoot], layerUpper, [&](int i, int) {
        Pose p = stand;
        recoil(p, framesSinceShot(w.held, i), w.held);
        return p;
    });
    row(upperAnimations[crouchShoot], layerWhole, [&](int i, int) {
        Pose p = crouching(w, 1);
        recoil(p, framesSinceShot(w.held, i), w.held);
        return p;
    });
    row(upperAnimations[throwGrenade], layerUpper, [&](int i, int n) { return throwing(stand, progress(i, n)); });
    row(upperAnimations[crouchThrow], layerWhole, [&](int i, int n) { return throwing(crouching(w, 1), progress(i, n)); });
    row(upperAnimations[knife], layerUpper, [&](int i, int n) { return slashing(stand, progress(i, n)); });
    row(upperAnimations[crouchKnife], layerWhole, [&](int i, int n) { return slashing(crouching(w, 1), progress(i, n)); });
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
    row(aimAnimations[shootUp], layerUpper, [&](int i, int) {
        Pose p = aimed(1);
        recoil(p, framesSinceShot(w.held, i), w.held);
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
    row(aimAnimations[shootDown], layerUpper, [&](int i, int) {
        Pose p = down();
        recoil(p, framesSinceShot(w.held, i), w.held);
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
