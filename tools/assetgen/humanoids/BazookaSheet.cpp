// SPDX-License-Identifier: GPL-3.0-or-later
#include "enemies/SoldierAnimationTables.h"
#include "humanoids/Motion.h"
#include "humanoids/Poses.h"
#include "humanoids/Ramps.h"
#include "humanoids/Sheet.h"
#include "kit/Output.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace humanoids {

// The bazooka soldier and, in the band below its death row, the shell it fires.
namespace {
constexpr Placement feet{0, 0, 0, 0, bazookaFrameWidth / 2, bazookaFrameHeight, true};

// The heavy-weapons crew wears the rebels' colours the other way round (khaki tunic, olive trousers) under
// a sand helmet and a leather pack, so it tells apart from the rifle soldiers at a glance.
const Look rebel{ramps::skin, ramps::khaki, ramps::khaki, ramps::olive, ramps::boots, ramps::hair, ramps::sand, ramps::rust,
                 ramps::leather, true, false, ramps::red, true, 0.5};

// Points the tube along `aim` with its mouth at `muzzle`; the shells leave close to these points.
Pose aimed(PointF muzzle, double aim, double lean) {
    Pose p = relaxedStand();
    p.held = Held::bazooka;
    p.lean = lean;
    aimAt(p, muzzle, aim);
    return p;
}

Pose carried() { return aimed({18, 36}, 25, -2); }
Pose forward() { return aimed({22, 30}, 0, 0); }

Pose walkStep(int i, int n) {
    Pose p = carried();
    walkLegs(p, cycle(i, n), 0.9);
    p.lean = 3;
    return planted(p);
}

struct Shot {
    int entry;
    PointF muzzle;
    double aim, lean;
    int flashFrame;  // the frame in which the shell leaves
};

const Shot shots[] = {
    {bazookaEntry::fireForward, {22, 30}, 0, 0, 1},      {bazookaEntry::fireDownDiagonal, {15, 20}, -45, 12, 0},
    {bazookaEntry::fireDown, {10, 10}, -90, 25, 1},      {bazookaEntry::fireUpDiagonal, {15, 40}, 45, -8, 2},
    {bazookaEntry::fireUp, {3, 47}, 90, -14, 4},
};

// The shell is the enemy's colour, a hot pink-red ball in a dark rim, and round, with four sparks that
// turn with it: nothing like the player's long yellow tracers.
void drawShell(Image& sheet) {
    const AnimationRecord& r = bazookaShellAnimation;
    const int s = bazookaShellFrameSize;
    for (int i = 0; i < r.frameCount; ++i) {
        const int x = s * i, y = r.stripOffset;
        const double cx = x + 4.5, cy = y + 4.5;
        for (int k = 0; k < 4; ++k) {
            const double a = 0.3926991 * i + 1.5707963 * k;
            sheet.line(static_cast<int>(std::lround(cx + 1.8 * std::cos(a))), static_cast<int>(std::lround(cy + 1.8 * std::sin(a))),
                       static_cast<int>(std::lround(cx + 2.9 * std::cos(a))), static_cast<int>(std::lround(cy + 2.9 * std::sin(a))), pal::red2);
        }
        sheet.fillCircle(cx, cy, 2.6, pal::red1);
        sheet.fillCircle(cx - 0.3, cy - 0.3, 1.7, pal::hotPink);
        sheet.fillRect(x + 4, y + 4, 1, 1, pal::paleRose);
        sheet.outline(x, y, s, s, pal::red0);
    }
}

void generate(const Output& out) {
    Image sheet(stripsWidth(bazookaAnimations, bazookaFrameWidth), stripsHeight(bazookaAnimations, bazookaFrameHeight));
    auto row = [&](int entry, auto poseAt) {
        drawStrip(sheet, bazookaAnimations[entry], bazookaFrameWidth, bazookaFrameHeight, feet, rebel, layerWhole, poseAt);
    };
    using namespace bazookaEntry;
    row(idle, [](int i, int n) {
        Pose p = carried();
        p.breath = wave(i, n);
        p.grip.y += 0.6 * wave(i, n);
        return p;
    });
    row(walk, [](int i, int n) {
        Pose p = walkStep(i, n);
        // The tube's weight lags the stride: it dips after the body and the pack bounces.
        const double rise = riseSinceLastFrame(walkStep, i, n);
        p.grip.y -= 0.8 * rise;
        p.aim -= 3 * rise;
        p.gearLag = -1.6 * rise;
        return p;
    });
    row(spare, [](int i, int n) {
        Pose p = carried();
        p.headTilt = 12 * std::sin(6.283 * cycle(i, n));
        return p;
    });
    for (const Shot& shot : shots) {
        row(shot.entry, [&](int i, int) {
            Pose p = aimed(shot.muzzle, shot.aim, shot.lean);
            const int since = i - shot.flashFrame;
            p.afterShot = since;
            // The tube shoves the shoulder back and the body rocks with it, then comes forward again.
            if (since >= 0 && since < 4) {
                const double kick = std::array{1.0, 0.6, 0.25, 0.08}[since];
                p.grip.x -= 3.0 * kick * std::cos(shot.aim * 3.14159265 / 180);
                p.grip.y -= 3.0 * kick * std::sin(shot.aim * 3.14159265 / 180);
                p.lean -= 6 * kick;
                p.headTilt += 5 * kick;
                p.backLeg.swing -= 6 * kick;
            }
            if (since == 0 || since == 1) p.flash = since == 0 ? 2 : 1;
            return p;
        });
    }
    row(raise, [](int i, int n) { return mix(carried(), forward(), (i + 1.0) / n); });
    row(lower, [](int i, int n) { return mix(forward(), carried(), (i + 1.0) / n); });
    row(death, [](int i, int n) {
        Pose p = fallBackwards(progress(i, n));
        p.held = Held::bazooka, p.aiming = true;
        if (i < 2) {
            p.aim = 30 + 20 * i, p.grip = {8.0 - 2 * i, 30.0 - i};
        } else {  // the tube slips out of his hands, tumbles, bounces once and lies still
            const double t = std::min(1.0, (i - 2) / 8.0);
            p.dropped = true;
            p.aim = keyed({70, 120, 175, 190, 182, 184, 180, 180, 180}, t);
            p.grip = {keyed({6, 6, 5, 4, 3.5, 3, 3, 3, 3}, t), keyed({29, 24, 16, 7, 5.6, 7.5, 5.6, 5.6, 5.6}, t)};
        }
        return p;
    });
    drawShell(sheet);
    out.texture("soldierBazooka.bmp", sheet);
}

const GroupRegistration registration("bazooka", generate);
}  // namespace

}  // namespace humanoids
