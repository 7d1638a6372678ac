// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/EffectKit.h"
#include "kit/Output.h"
#include "kit/Rng.h"
#include "levels/Level2Geometry.h"
#include "player/BuildingGeometry.h"
#include "props/PropKit.h"

#include <vector>

// The outhouse at the end of the street, and its end: it bursts in a ball of fire, its boards fly, and
// what is left is a heap of boards round the bare seat, smoking, held until the level is won.
namespace {

constexpr int frameW = outhouse::frameWidth, frameH = outhouse::frameHeight;
constexpr int frames = outhouse::destructionFrameCount;
constexpr double frameSeconds = outhouse::destructionFrameTime;
// It stands on the street, a little above the bottom of its picture.
constexpr int groundRow = frameH - static_cast<int>(level2::groundBox.top() - level2::outhouse.y);
constexpr int hutLeft = 20, hutRight = 50, hutTop = 14;
constexpr double gravity = 700;

void drawHut(Image& sheet) {
    shadedPart(sheet, ramps::wood, [](Image& l, Rgba c) { l.fillRect(hutLeft, hutTop + 6, hutRight - hutLeft, groundRow - hutTop - 6, c); });
    for (int x = hutLeft + 4; x < hutRight; x += 5) sheet.fillRect(x, hutTop + 7, 1, groundRow - hutTop - 8, pal::rust0);
    const PointF roof[] = {{hutLeft - 4.0, hutTop + 7.0}, {hutLeft + 4.0, hutTop + 0.0}, {hutRight - 4.0, hutTop + 0.0},
                           {hutRight + 4.0, hutTop + 7.0}};
    sheet.fillPolygon(roof, pal::steel1);
    sheet.fillRect(hutLeft, hutTop, hutRight - hutLeft - 4, 1, pal::steel2);
    // The door with its crescent moon.
    const int doorLeft = hutLeft + 6, doorRight = hutRight - 6, doorTop = hutTop + 12;
    sheet.fillRect(doorLeft, doorTop, doorRight - doorLeft, groundRow - doorTop - 1, pal::rust2);
    sheet.strokeRect(doorLeft, doorTop, doorRight - doorLeft, groundRow - doorTop - 1, pal::rust0);
    sheet.line(doorLeft + 1, groundRow - 3, doorRight - 2, doorTop + 8, pal::rust1, 2);
    const double moonX = (doorLeft + doorRight) / 2.0, moonY = doorTop + 6.0;
    Image moon(frameW, frameH);
    moon.fillCircle(moonX, moonY, 3, pal::nearBlack);
    Image bite(frameW, frameH);
    bite.fillCircle(moonX + 1.6, moonY - 0.8, 2.6, pal::white);
    for (int y = 0; y < frameH; ++y)
        for (int x = 0; x < frameW; ++x)
            if (moon.opaqueAt(x, y) && !bite.opaqueAt(x, y)) sheet.set(x, y, pal::nearBlack);
    sheet.set(doorRight - 3, doorTop + 20, pal::steel3);
    sheet.outline(0, 0, frameW, frameH, pal::nearBlack);
}

// The boards of the walls and roof, thrown out by the blast.
std::vector<Debris> boards() {
    Rng rng(91);
    std::vector<Debris> all;
    for (int i = 0; i < 12; ++i) {
        const double x = rng.range(hutLeft + 3.0, hutRight - 3.0);
        // Boards land on one another: a heap, not a floor.
        all.push_back({x, rng.range(hutTop + 14.0, groundRow - 10.0), (x - 35) * rng.range(3.0, 6.0),
                       rng.range(80.0, 180.0), rng.range(1.2, 2.0), rng.range(5.0, 10.0), rng.range(-9.0, 9.0),
                       (i % 4) * 2.5, rng.range(-0.35, 0.35)});
    }
    all.push_back({35, hutTop + 4.0, rng.range(-20.0, 20.0), 150, 13, 1.5, 5});  // the roof
    return all;
}

void drawWreck(Image& sheet, int frame, const std::vector<Debris>& all) {
    const int x0 = frame * frameW;
    const double t = (frame - 1) * frameSeconds, life = frames - 1.0;
    Image cell(frameW, frameH);
    // The seat stays where it was.
    shadedPart(cell, PropRamp{pal::khaki2, pal::khaki3, pal::white}, [](Image& l, Rgba c) {
        l.fillRect(30, groundRow - 8, 10, 8, c);
        l.fillEllipse(35, groundRow - 8.5, 6, 2, c);
    });
    cell.fillEllipse(35, groundRow - 8.5, 3.5, 1, pal::nearBlack);
    for (const Debris& board : all) {
        const DebrisPose pose = poseAt(board, t, gravity, groundRow, 1, frameW - 2);
        drawPlank(cell, pose.x, pose.y, board.hx, board.hy, pose.angle, ramps::wood);
    }
    cell.outline(0, 0, frameW, frameH, pal::nearBlack);
    // Fire first, smoke after, thinning to a last wisp.
    const Puff blast[] = {
        {35, groundRow - 22.0, 0, -10, 8, 30, 0, 0.14, 0.5, 1.45, 0.9},
        {26, groundRow - 12.0, -10, -8, 5, 19, 0.01, 0.12, 0.45, 1.3, 0.9},
        {44, groundRow - 12.0, 10, -8, 5, 19, 0.01, 0.12, 0.45, 1.3, 0.9},
        {35, groundRow - 10.0, 0, -45, 5, 12, 0.2, 0.01, 0.8, 0, 0.9},
        // The wreck goes on smoking a little.
        {33, groundRow - 8.0, 4, -30, 2, 6, 0.55, 0.01, 0.5, 0, 0.8},
    };
    Image smoke(frameW, frameH);
    drawBurst(smoke, {0, 0, frameW, frameH}, blast, (frame - 1) / life, 0.35, 92);
    sheet.blit(cell, x0, 0);
    sheet.blit(smoke, x0, 0);
}

const GroupRegistration registration("props.outhouse", [](const Output& out) {
    Image sheet(frameW * frames, frameH);
    drawHut(sheet);
    const std::vector<Debris> all = boards();
    for (int i = 1; i < frames; ++i) drawWreck(sheet, i, all);
    out.texture("outhouse.bmp", sheet);
});

}  // namespace
