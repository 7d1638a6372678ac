// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/EffectKit.h"
#include "kit/Output.h"
#include "kit/Rng.h"
#include "player/PickupAnimationTables.h"
#include "props/PropKit.h"

#include <cmath>
#include <utility>
#include <vector>

// The supply crate in the bottom-left corner of its frame, and its break: a puff of dust, the lid and the
// planks thrown up and out, falling back to lie on the ground where the crate stood.
namespace {

constexpr int frameW = weaponBoxFrameWidth, frameH = weaponBoxFrameHeight;
constexpr int crateW = weaponBoxBodyWidth, crateH = weaponBoxBodyHeight;
constexpr int crateTop = frameH - crateH;
constexpr double gravity = 1300;  // pixels per second squared
constexpr double frameSeconds = weaponBoxBreaking.frameTime;

void drawCrate(Image& sheet, int x0) {
    const int right = x0 + crateW - 2, bottom = frameH - 2;
    shadedPart(sheet, ramps::sand, [&](Image& l, Rgba c) { l.fillRect(x0 + 1, crateTop + 1, crateW - 2, crateH - 2, c); });
    // Planks between two battens, steel corners and a stencilled star.
    for (int y : {crateTop + 8, crateTop + 16}) sheet.fillRect(x0 + 2, y, crateW - 4, 1, pal::sand0);
    for (int x : {x0 + 3, right - 4}) {
        sheet.fillRect(x, crateTop + 2, 2, crateH - 4, pal::sand2);
        sheet.fillRect(x + 2, crateTop + 2, 1, crateH - 4, pal::sand0);
    }
    for (int x : {x0 + 1, right - 2})
        for (int y : {crateTop + 1, bottom - 2}) {
            sheet.fillRect(x, y, 3, 3, pal::steel2);
            sheet.set(x, y, pal::steel3);
            sheet.set(x + 1, y + 1, pal::steel1);
        }
    stencil(sheet, {"...#...", "..###..", "#######", ".#####.", "..###..", ".##.##.", ".#...#."}, x0 + 10,
            crateTop + 9, pal::rust1);
}

std::vector<Debris> pieces() {
    Rng rng(77);
    const double mid = crateW / 2.0, floor = frameH - 1.0;
    std::vector<Debris> all{
        {mid, crateTop + 2.0, rng.range(-10.0, 10.0), 160.0, crateW / 2.0 - 2, 1.5, rng.range(7.0, 9.0)},  // the lid
        {3, floor - crateH / 2.0, -40, 120, 1.5, crateH / 2.0 - 3, -4},
        {crateW - 3.0, floor - crateH / 2.0, 45, 130, 1.5, crateH / 2.0 - 3, 5},
    };
    // Broken boards of the front, then splinters.
    for (int i = 0; i < 4; ++i)
        all.push_back({mid + (i % 2 ? 6.0 : -6.0), crateTop + 8.0 + (i / 2) * 8, (i % 2 ? 1 : -1) * rng.range(30.0, 60.0),
                       rng.range(100.0, 170.0), rng.range(4.0, 6.0), rng.range(2.0, 3.0), rng.range(-10.0, 10.0)});
    for (int i = 0; i < 5; ++i)
        all.push_back({rng.range(5.0, crateW - 5.0), rng.range(crateTop + 6.0, floor - 5), rng.range(-60.0, 70.0),
                       rng.range(90.0, 200.0), rng.range(1.5, 3.5), rng.range(0.6, 1.0), rng.range(-14.0, 14.0)});
    return all;
}

// The crate split open by the hit, a flash of splinters bursting from the crack.
void drawSplit(Image& sheet, int x0) {
    drawCrate(sheet, x0);
    const int midX = x0 + crateW / 2, midY = crateTop + crateH / 2;
    sheet.line(midX - 2, crateTop + 1, midX + 1, midY, pal::nearBlack);
    sheet.line(midX + 1, midY, midX - 3, frameH - 2, pal::nearBlack);
    sheet.line(midX + 1, midY, x0 + crateW - 3, midY - 4, pal::nearBlack);
    sheet.fillEllipse(midX + 0.5, midY, 4, 3, pal::fire3);
    sheet.fillEllipse(midX + 0.5, midY, 2, 1.5, pal::white);
    for (auto [dx, dy] : {std::pair{-7, -6}, {6, -7}, {8, 3}, {-8, 4}}) sheet.line(midX, midY, midX + dx, midY + dy, pal::sand3);
}

void drawBreak(Image& sheet, int frame, const std::vector<Debris>& all) {
    const int x0 = frame * frameW;
    const double t = (frame - 1) * frameSeconds + 0.02;
    for (const Debris& p : all) {
        const DebrisPose pose = poseAt(p, t, gravity, frameH - 1, 1, frameW - 2);
        drawPlank(sheet, x0 + pose.x, pose.y, p.hx, p.hy, pose.angle, ramps::sand);
    }
    // Dust thrown up by the break, settling.
    const Puff dust[] = {
        {crateW / 2.0, crateTop + crateH / 2.0, 0, -8, 6, 12, 0, 0.01, 0.8, 0, 0.9},
    };
    const double life = weaponBoxBreaking.frameCount - 2;
    Image cloud(frameW, frameH);
    drawBurst(cloud, {0, 0, frameW, frameH}, dust, (frame - 2) / life, 0.3, 5);
    // Dust is paler than smoke; lightest first so no shade is recoloured twice.
    const Rgba smoke[] = {pal::smoke0, pal::smoke1, pal::smoke2}, dustColours[] = {pal::smoke1, pal::smoke2, pal::steel3};
    for (int i = 2; i >= 0; --i) cloud.recolor(0, 0, frameW, frameH, smoke[i], dustColours[i]);
    Image under = sheet.crop(x0, 0, frameW, frameH);
    sheet.blit(cloud, x0, 0);
    sheet.blit(under, 0, 0, frameW, frameH, x0, 0);
    sheet.outline(x0 + 1, 1, frameW - 2, frameH - 1, pal::nearBlack);
}

const GroupRegistration weaponBox("props.weaponBox", [](const Output& out) {
    Image sheet(frameW * weaponBoxBreaking.frameCount, weaponBoxBreaking.stripOffset + frameH);
    drawCrate(sheet, 0);
    sheet.outline(0, 0, frameW, frameH, pal::nearBlack);
    const std::vector<Debris> all = pieces();
    drawSplit(sheet, frameW);
    sheet.outline(frameW, 0, frameW, frameH, pal::nearBlack);
    for (int i = 2; i < weaponBoxBreaking.frameCount; ++i) drawBreak(sheet, i, all);
    out.texture("weaponBox.bmp", sheet);
});

}  // namespace
