// SPDX-License-Identifier: GPL-3.0-or-later
#include "humanoids/Motion.h"
#include "humanoids/Poses.h"
#include "humanoids/Ramps.h"
#include "humanoids/Sheet.h"
#include "kit/Output.h"
#include "player/PrisonerAnimationTables.h"

#include <algorithm>
#include <cmath>

namespace humanoids {

// The tied-up prisoner: he sits to the right of his reference point, hands his gift over to the left and runs
// off to the left, so the whole sheet faces left.
namespace {
constexpr int feetX = 62;  // the middle of the body box, which starts at the reference point (48, 85)
constexpr Placement feet{0, 0, 0, 0, feetX, powFrameHeight, true};

// Barefoot, in a torn shirt, hair grown long in captivity.
const Look prisoner{ramps::skin, ramps::sand, ramps::sand, ramps::khaki, ramps::skin, ramps::hair, ramps::hair, ramps::rust,
                    ramps::sand, false, false, ramps::red, false, 0.2, false, true};

Pose sitting(double struggle) {
    Pose p;
    p.hip = {0, 4.6};
    p.lean = -6 + 4 * struggle;
    p.headTilt = -12 + 10 * struggle;
    p.frontLeg = {118, 104, -10};
    p.backLeg = {108, 96, -10};
    p.frontArm = {-35, 70, 0};
    p.backArm = {-25, 75, 0};
    return p;
}

// Coils of rope round the chest and the hands behind the back.
void ropes(Image& sheet, int cellX, int cellY, double lean, int dropped) {
    const double a = lean * 3.14159265 / 180;
    for (int k = 0; k < 3; ++k) {
        const double up = 7.5 + 2.5 * k;
        const int cx = cellX + feetX - static_cast<int>(std::lround(up * std::sin(a)));
        const int cy = cellY + powFrameHeight - static_cast<int>(std::lround(4.6 + up * std::cos(a))) + dropped * (3 + k);
        sheet.line(cx - 5, cy, cx + 4, cy + (dropped > 0 ? 1 : 0), pal::rust2);
        sheet.set(cx - 5, cy + 1, pal::rust0);
        sheet.set(cx + 4, cy + 1, pal::rust0);
    }
}

void generate(const Output& out) {
    Image sheet(stripsWidth(powAnimations, powFrameWidth), stripsHeight(powAnimations, powFrameHeight));
    auto row = [&](int record, auto poseAt) {
        drawStrip(sheet, powAnimations[record], powFrameWidth, powFrameHeight, feet, prisoner, layerWhole, poseAt);
    };
    row(powRecord::tiedUp, [](int i, int n) { return sitting(wave(i, n)); });
    for (int i = 0; i < powAnimations[powRecord::tiedUp].frameCount; ++i)
        ropes(sheet, powFrameWidth * i, powAnimations[powRecord::tiedUp].stripOffset, sitting(wave(i, 8)).lean, 0);
    row(powRecord::released, [](int i, int n) {
        Pose p = mix(sitting(0), relaxedStand(), smooth((i + 1.0) / n));
        p.frontArm = {40 + 30.0 * i, 60, 0};
        return p;
    });
    for (int i = 0; i < 2; ++i)
        ropes(sheet, powFrameWidth * i, powAnimations[powRecord::released].stripOffset, sitting(0).lean, i + 1);
    row(powRecord::handingOver, [](int i, int) {
        Pose p = relaxedStand();
        if (i < 5) {  // a hand into the shirt
            p.frontArm = {20 + 6.0 * i, 100, 0};
            p.headTilt = -15;
        } else if (i < 11) {  // holding the gift out, then letting it go
            p.frontArm = {70 + 3.0 * (i - 5), 25, 0};
            if (i < 10) p.held = Held::bundle;
            p.lean = 8;
            p.headTilt = -5;
        } else if (i < 20) {  // a salute
            const double settle = std::min(1.0, (i - 11) / 3.0);
            p.frontArm = {40 + 110 * settle, 40 + 105 * settle, 0};
            p.lean = -2;
            p.headTilt = 5;
            p.frontLeg.swing = 3, p.backLeg.swing = -3;
        } else {  // waving goodbye
            const double wave = std::sin((i - 20) * 1.6);
            p.frontArm = {165, 25 + 25 * wave, 0};
            p.headTilt = 12;
            p.lean = -4;
        }
        return planted(p);
    });
    row(powRecord::runningOff, [](int i, int n) {
        Pose p;
        runLegs(p, cycle(i, n));
        p.lean = 14;
        p.frontArm.bend = p.backArm.bend = 95;
        p.headTilt = 5;
        return planted(p);
    });
    out.texture("POW.bmp", sheet);
}

const GroupRegistration registration("prisoner", generate);
}  // namespace

}  // namespace humanoids
