// SPDX-License-Identifier: GPL-3.0-or-later
#include "enemies/RocketDiverAnimationTables.h"
#include "humanoids/Motion.h"
#include "humanoids/Poses.h"
#include "humanoids/Ramps.h"
#include "humanoids/Sheet.h"
#include "kit/Output.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace humanoids {

// The rocket diver, facing left, and the rocket it fires (also pointing left) in the band below.
namespace {
// Paints the diver's animation strips and the rocket's frames into one sheet, then writes it out
// as a texture. Most diver rows hand a pose function to drawStrip, while the hidden row, the
// splash and the rocket are built from plain shapes in a frame-sized cell and blitted into place.
// Row offsets and frame counts come from the animation tables. The splash shares its cells with
// the leapingOut figures, so it has to be drawn after them.
constexpr Placement feet{0, 0, 0, 0, rocketDiverFrameWidth / 2, rocketDiverFrameHeight, true};

// A black wetsuit with steel-blue goggles and olive fins.
const Look diver{ramps::skin, ramps::gunmetal, ramps::gunmetal, ramps::gunmetal, ramps::olive, ramps::gunmetal, ramps::gunmetal,
                 ramps::olive, ramps::sea, true, false, ramps::red, false, 1.0, true};

// The rocket leaves 29 above the feet, from the middle of the figure.
constexpr PointF rocketMouth{18, 29};

// Raise runs from 0, bazooka low and pulled in, to 1, level with its muzzle at rocketMouth.
// Halfway, the muzzle is at (12, 24) and points 20 degrees down. The held item is set before
// aimAt, which aims whatever the pose holds.
Pose aimingPose(double raise) {
    Pose p;
    jumpLegs(p, 0.3);
    p.hip = {0, 16};
    p.held = Held::bazooka;
    aimAt(p, {rocketMouth.x - 12 * (1 - raise), rocketMouth.y - 10 * (1 - raise)}, -40 + 40 * raise);
    return p;
}

// Only the top of the head shows, goggles up, in a ring of ripples.
void drawHidden(Image& sheet, int i) {
    const AnimationRecord& r = rocketDiverAnimations[rocketDiverEntry::hidden];
    const int x = rocketDiverFrameWidth * i, y = r.stripOffset;
    // The ripples lie on the water line; the head sits just above it.
    const int waterRow = rocketDiverFrameHeight - static_cast<int>(rocketDiverWaterLine + 0.5f);
    const int cx = x + rocketDiverFrameWidth / 2, base = y + waterRow - 1;
    // Image y grows downwards, so odd frames sit one pixel deeper; the ripples leave bob out and
    // stay on the water line.
    const int bob = (i % 2 == 0) ? 0 : 1;
    Image cell(rocketDiverFrameWidth, rocketDiverFrameHeight);
    const int lx = cx - x, ly = base - y;
    cell.fillEllipse(lx, ly - 1 + bob, 4.5, 3.5, pal::steel0);
    cell.fillRect(lx - 4, ly - 2 + bob, 3, 2, pal::sea3);
    cell.set(lx - 3, ly - 2 + bob, pal::white);
    cell.line(lx + 3, ly - 1 + bob, lx + 3, ly - 8 + bob, pal::olive2);
    // Outlined before the ripples are added, so only the head and its gear get the dark edge.
    cell.outline(pal::nearBlack);
    const int spread = 6 + i;
    cell.line(lx - spread, ly + 1, lx + spread, ly + 1, pal::sea3);
    cell.line(lx - spread + 3, ly + 2, lx + spread - 3, ly + 2, pal::sea2);
    cell.set(lx - spread - 2, ly + 2, pal::sky3);
    cell.set(lx + spread + 2, ly + 2, pal::sky3);
    sheet.blit(cell, x, y);
}

// Water thrown up round the diver as he bursts out: a foaming ring on the surface and a crown of water
// sheeting up on both sides, which rises, breaks into drops and falls back over the three frames.
void drawSplash(Image& sheet, int i) {
    const AnimationRecord& r = rocketDiverAnimations[rocketDiverEntry::leapingOut];
    Image cell(rocketDiverFrameWidth, rocketDiverFrameHeight);
    const double cx = rocketDiverFrameWidth / 2.0, base = rocketDiverFrameHeight - 1;
    // One crown height per frame, so this strip can have at most three frames.
    const double crown = std::array{11.0, 15.0, 9.0}[i];
    // The last frame has no standing walls of water, only drops and foam.
    if (i < 2) {
        for (double side : {-1.0, 1.0}) {
            const PointF wall[] = {{cx + side * 5, base}, {cx + side * (7 + 2 * i), base - crown}, {cx + side * (10 + 3 * i), base - crown + 2},
                                   {cx + side * (12 + 3 * i), base - crown * 0.4}, {cx + side * (13 + 2 * i), base}};
            cell.fillPolygon(wall, pal::sea2);
            cell.line(static_cast<int>(cx + side * (7 + 2 * i)), static_cast<int>(base - crown), static_cast<int>(cx + side * (10 + 3 * i)),
                      static_cast<int>(base - crown + 2), pal::white);
            cell.line(static_cast<int>(cx + side * 6), static_cast<int>(base - 1), static_cast<int>(cx + side * (7 + 2 * i)),
                      static_cast<int>(base - crown + 1), pal::sea3);
        }
    }
    // Drops flung up and out along arcs that fall back by the last frame.
    for (int k = 0; k < 8; ++k) {
        // Odd and even k take opposite sides, and k / 2 is an integer division, so drops pair up
        // at 9, 11.5, 14 and 16.5 pixels out, plus 4 more each frame.
        const double side = k % 2 ? 1.0 : -1.0, spread = 9 + 2.5 * (k / 2) + 4 * i;
        // Drop 0 goes from 14 up to 18, then falls to 8; k % 4 makes the drops fall unevenly in
        // the last frame.
        const double height = crown + 3 + (k % 3) * 2 - (i == 2 ? 4.0 + k % 4 : 0.0);
        const int x = static_cast<int>(cx + side * spread), y = static_cast<int>(base - height);
        cell.fillRect(x, y, 1 + (k % 3 == 0), 1 + (k % 3 == 0), k % 3 ? pal::sea3 : pal::white);
    }
    cell.fillEllipse(cx, base - 0.5, 13 + 3 * i, 2.0, pal::sea3);
    cell.fillEllipse(cx, base - 1.0, 8 + 3 * i, 1.0, pal::white);
    cell.outline(pal::sea0);
    sheet.blit(cell, rocketDiverFrameWidth * i, r.stripOffset);
}

void drawRocket(Image& sheet) {
    const AnimationRecord& r = rocketAnimation;
    for (int i = 0; i < r.frameCount; ++i) {
        Image cell(rocketFrameWidth, rocketFrameHeight);
        const int mid = rocketFrameHeight / 2;
        cell.fillRect(10, mid - 2, 26, 5, pal::olive2);
        cell.fillRect(10, mid - 2, 26, 1, pal::olive3);
        cell.fillRect(10, mid + 2, 26, 1, pal::olive1);
        // Polygon corners are pixel edges: mid - 2 to mid + 3 spans the body's five rows, and mid
        // + 0.5 is their centre.
        const PointF nose[] = {{4, mid + 0.5}, {10, mid - 2.0}, {10, mid + 3.0}};
        cell.fillPolygon(nose, pal::red1);
        const PointF fin[] = {{30, mid - 2.0}, {36, mid - 6.0}, {37, mid - 2.0}};
        const PointF fin2[] = {{30, mid + 3.0}, {36, mid + 7.0}, {37, mid + 3.0}};
        cell.fillPolygon(fin, pal::steel1);
        cell.fillPolygon(fin2, pal::steel1);
        cell.outline(pal::nearBlack);
        // The flame flickers unevenly: 9, 14, 11, then 16 pixels long over four frames. It is
        // added after the outline and so stays unlined.
        const int len = 9 + 5 * (i % 2) + 2 * (i / 2);
        const PointF flame[] = {{37, mid - 2.5}, {37.0 + len, mid + 0.5}, {37, mid + 3.5}};
        const PointF core[] = {{37, mid - 1.0}, {37.0 + len * 0.55, mid + 0.5}, {37, mid + 2.0}};
        cell.fillPolygon(flame, pal::fire2);
        cell.fillPolygon(core, pal::fire3);
        sheet.blit(cell, rocketFrameWidth * i, r.stripOffset);
    }
}

void generate(const Output& out) {
    // The width comes from the diver's strips alone, so the rocket's strip must fit within it; the
    // height also covers the rocket's band.
    Image sheet(stripsWidth(rocketDiverAnimations, rocketDiverFrameWidth),
                std::max(stripsHeight(rocketDiverAnimations, rocketDiverFrameHeight), rocketAnimation.stripOffset + rocketFrameHeight));
    auto row = [&](int entry, auto poseAt) {
        drawStrip(sheet, rocketDiverAnimations[entry], rocketDiverFrameWidth, rocketDiverFrameHeight, feet, diver, layerWhole, poseAt);
    };
    for (int i = 0; i < rocketDiverAnimations[rocketDiverEntry::hidden].frameCount; ++i) drawHidden(sheet, i);
    // The hips climb through 8, 12 and 16 while the bazooka stays low, ready for the aiming row.
    row(rocketDiverEntry::leapingOut, [](int i, int) {
        Pose p = aimingPose(0);
        jumpLegs(p, 0.1 + 0.3 * i);
        p.hip.y = 16 - 4 * (2 - i);
        p.lean = -8 + 4 * i;
        return p;
    });
    for (int i = 0; i < rocketDiverAnimations[rocketDiverEntry::leapingOut].frameCount; ++i) drawSplash(sheet, i);
    // Starting at 1 / n skips the lowered pose already shown by leapingOut, and the last frame
    // reaches exactly 1, where firing begins.
    row(rocketDiverEntry::aiming, [](int i, int n) { return aimingPose((i + 1.0) / n); });
    row(rocketDiverEntry::firing, [](int i, int) {
        Pose p = aimingPose(1);
        p.flash = i == 0 ? 2 : i == 1 ? 1 : 0;
        p.afterShot = i;
        // Recoil: the grip jumps back two pixels with the big flash, then one, then returns. It
        // must follow aimAt, which places the item.
        p.grip.x -= i == 0 ? 2 : i == 1 ? 1 : 0;
        return p;
    });
    row(rocketDiverEntry::death, [](int i, int n) {
        Pose p = blownAway(progress(i, n));
        return p;
    });
    drawRocket(sheet);
    out.texture("rocketDiver.bmp", sheet);
}

// Constructing this object is what registers generate; nothing here calls it directly.
const GroupRegistration registration("rocketDiver", generate);
}  // namespace

}  // namespace humanoids
