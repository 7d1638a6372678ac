// SPDX-License-Identifier: GPL-3.0-or-later
#include "enemies/SoldierAnimationTables.h"
#include "humanoids/Motion.h"
#include "humanoids/Poses.h"
#include "humanoids/Ramps.h"
#include "humanoids/Sheet.h"
#include "kit/Output.h"

#include <algorithm>
#include <cmath>

namespace humanoids {

// The three knife-and-grenade soldiers share one layout; each has its own uniform and its own outline, so a
// crowd still sorts itself at a glance: the rebel's round helmet and pack, the red soldier's peaked cap and
// bare back, the elite's visored, crested helmet and the radio whip on his pack.
namespace {
constexpr Placement feet{0, 0, 0, 0, soldierFrameWidth / 2, soldierFrameHeight, true};

struct Uniform {
    const char* file;
    Look look;
};

const Uniform uniforms[] = {
    {"soldier.bmp", {.skin = ramps::skin, .shirt = ramps::olive, .sleeve = ramps::olive, .pants = ramps::khaki, .boots = ramps::boots,
                     .hair = ramps::hair, .cap = ramps::olive, .belt = ramps::leather, .gear = ramps::khaki, .helmet = true, .band = ramps::red,
                     .backpack = true, .sleeveLength = 0.5}},
    {"soldierElite.bmp", {.skin = ramps::skin, .shirt = ramps::steel, .sleeve = ramps::steel, .pants = ramps::gunmetal, .boots = ramps::boots,
                          .hair = ramps::hair, .cap = ramps::gunmetal, .belt = ramps::leather, .gear = ramps::rust, .helmet = true,
                          .band = ramps::red, .backpack = true, .sleeveLength = 0.6, .visor = true, .antenna = true}},
    {"soldierRed.bmp", {.skin = ramps::skin, .shirt = ramps::red, .sleeve = ramps::red, .pants = ramps::khaki, .boots = ramps::boots,
                        .hair = ramps::hair, .cap = ramps::khaki, .belt = ramps::gunmetal, .gear = ramps::gunmetal, .band = ramps::red,
                        .sleeveLength = 0.5, .fieldCap = true}},
};

Pose soldierStandFolded() {
    Pose p = relaxedStand();
    p.frontArm = {28, -118, 0};  // the forearm lies back across the chest
    p.backArm = {30, -100, 0};
    p.lean = -3;
    return p;
}

Pose throwFrame(double t, bool release) {
    Pose p = relaxedStand();
    p.backHandFree = true;
    // Wind up behind the shoulder; the grenade leaves from there near the strip's end.
    p.frontArm = {keyed({20, -30, -70, -110, -150, -170, -175, -170, -160, 60}, t), keyed({30, 40, 60, 80, 100, 110, 110, 110, 100, 20}, t), 0};
    p.backArm = {keyed({20, 40, 60, 75, 85, 90, 90, 90, 80, 30}, t), 30, 0};
    p.lean = keyed({0, -4, -8, -10, -12, -12, -12, -10, -6, 10}, t);
    p.held = release ? Held::none : Held::stickGrenade;
    return p;
}

Pose walkStep(int i, int n) {
    Pose p = relaxedStand();
    walkLegs(p, cycle(i, n));
    p.lean = 4;
    return planted(p);
}

// A walk step with the gear answering it: the pack and the helmet lag the bob, and the head nods against it.
Pose marching(int i, int n) {
    Pose p = walkStep(i, n);
    const double rise = riseSinceLastFrame(walkStep, i, n);
    p.gearLag = -1.6 * rise;
    p.headTilt = -3 * rise;
    p.lean += 1.5 * rise;
    return p;
}

// The knife stroke at t = 0..1 of its strip.
Pose slash(double t) {
    Pose p = relaxedStand();
    p.held = Held::knife;
    // Drawn 10 px back, because the game shifts this row forwards; the lunge closes the gap at the strike.
    p.hip.x = -10 + keyed({0, 0, 0, 0, 0, 0, 0, 1, 3, 6, 7, 4}, t);
    p.frontArm = {keyed({20, 0, -20, -35, -40, -40, -35, -20, 40, 85, 80, 40}, t),  // drawn back, then thrust
                  keyed({40, 50, 60, 70, 75, 75, 70, 60, 20, 5, 10, 30}, t), 0};
    p.lean = keyed({0, -2, -4, -6, -6, -6, -5, 0, 8, 14, 14, 6}, t);
    p.frontLeg = {keyed({9, 9, 9, 9, 9, 9, 9, 20, 30, 35, 35, 20}, t), 10, 0};
    return planted(p);
}

void drawSoldier(Image& sheet, const Look& look) {
    const Look burnt = scorched(look);
    auto rowIn = [&](const Look& l, int entry, auto poseAt) {
        drawStrip(sheet, soldierAnimations[entry], soldierFrameWidth, soldierFrameHeight, feet, l, layerWhole, poseAt);
    };
    auto row = [&](int entry, auto poseAt) { rowIn(look, entry, poseAt); };
    using namespace soldierEntry;
    row(idle, [](int i, int n) {
        Pose p = relaxedStand();
        p.breath = wave(i, n);
        p.frontArm.swing += 4 * wave(i, n);
        return p;
    });
    row(walk, [](int i, int n) { return marching(i, n); });
    row(spare, [](int i, int n) {
        Pose p = relaxedStand();
        p.headTilt = 15 * std::sin(6.283 * cycle(i, n));
        p.frontArm = {100, 70, 0};
        return p;
    });
    row(turn, [](int, int) {
        Pose p = relaxedStand();
        p.frontArm = {10, 60, 0};
        p.backArm = {-10, 60, 0};
        p.headTilt = -10;
        p.frontLeg.swing = 2;
        p.backLeg.swing = -2;
        return planted(p);
    });
    row(grenadeThrow, [](int i, int n) { return throwFrame(progress(i, n) * 0.9, i >= 8); });
    row(throwEnd, [](int i, int n) {
        const double t = progress(i, n);
        Pose p = mix(throwFrame(1.0, true), relaxedStand(), smooth(t));
        p.held = Held::none;
        return p;
    });
    row(deathShotFirst, [](int i, int n) { return fallBackwards(progress(i, n)); });
    row(deathShotSecond, [](int i, int n) { return crumpleForwards(progress(i, n)); });
    rowIn(burnt, deathBlast, [](int i, int n) { return blownAway(progress(i, n)); });
    row(startled, [](int i, int n) {
        const double t = cycle(i, n);
        Pose p = relaxedStand();
        const double hop = std::max(0.0, std::sin(6.283 * t * 2));
        p.hip.y += 3 * hop;
        p.frontArm = {150 + 20 * std::sin(6.283 * t * 2), 30, 0};
        p.backArm = {165 - 20 * std::sin(6.283 * t * 2), 30, 0};
        p.lean = -10;
        p.headTilt = 15;
        p.frontLeg = {20 * hop, 30 * hop, 0};
        return p;
    });
    row(poseA, [](int i, int n) {  // arms folded, tapping a foot
        Pose p = soldierStandFolded();
        p.frontLeg.foot = -14 * wave(i, n);
        p.headTilt = -4 + 4 * wave(i, n);
        p.breath = wave(i, n);
        return p;
    });
    row(poseB, [](int i, int n) {  // pointing and laughing
        Pose p = relaxedStand();
        p.frontArm = {85, 8, 0};
        p.backArm = {25, 110, 0};
        p.lean = -7 + 5 * wave(i, n);
        p.headTilt = 22 - 14 * wave(i, n);
        return p;
    });
    row(poseC, [](int i, int n) {  // a hand over the eyes, looking out and leaning into it
        const double a = 6.283 * cycle(i, n);
        Pose p = relaxedStand();
        p.frontArm = {150 + 4 * std::cos(a), 150, 0};
        p.backArm = {-25, 100, 0};  // the other hand on the hip
        p.headTilt = 6 * std::sin(a);
        p.lean = 3 + 3 * std::cos(a);
        p.breath = wave(i, n);
        return p;
    });
    row(knifeSlash, [](int i, int n) {
        Pose p = slash(progress(i, n));
        // Only the thrust smears, not the draw back or the recovery.
        if (i > 0) p.smear = std::min(0.0, slash(progress(i - 1, n)).frontArm.swing - p.frontArm.swing);
        return p;
    });
    row(crouchDown, [](int i, int n) { return ducked((i + 1.0) / n, 0); });
    row(crouched, [](int i, int n) {  // shivering, and glancing up now and then
        Pose p = ducked(1, wave(i, n));
        p.headTilt += 10 * std::sin(6.283 * cycle(i, n));
        p.lean += i % 2 ? 1.5 : -1.5;
        return p;
    });
    row(standUp, [](int i, int n) { return ducked(1.0 - (i + 1.0) / n, 0); });
    row(crawl, [](int i, int n) { return crawling(cycle(i, n)); });
    row(deathCrouched, [](int i, int n) { return crouchedDeath(progress(i, n)); });
}

void generate(const Output& out) {
    for (const Uniform& u : uniforms) {
        Image sheet(stripsWidth(soldierAnimations, soldierFrameWidth), stripsHeight(soldierAnimations, soldierFrameHeight));
        drawSoldier(sheet, u.look);
        out.texture(u.file, sheet);
    }
}

const GroupRegistration registration("soldiers", generate);
}  // namespace

}  // namespace humanoids
