// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/EffectKit.h"
#include "kit/Output.h"
#include "player/RespawnEffectTables.h"

#include <cmath>

// The beam that drops the player back in: it strikes thin, widens into a glowing column with a flash on
// the ground, then narrows and flickers out.
namespace {

constexpr double beamWidths[] = {3, 9, 17, 25, 19, 11, 5};
constexpr double beamFade[] = {0, 0, 0, 0, 0.2, 0.45, 0.7};
static_assert(std::size(beamWidths) == respawnEffectBeam.frameCount);

void drawBeam(Image& sheet, Cell cell, int frame) {
    const double half = beamWidths[frame] / 2, mid = cell.w / 2.0, fade = beamFade[frame];
    for (int y = 1; y < cell.h - 1; ++y)
        for (int x = 1; x < cell.w - 1; ++x) {
            const int sx = cell.x + x, sy = cell.y + y;
            const double across = std::abs(x + 0.5 - mid) / half;
            // Rings of light running down the beam, unevenly spaced, over streaks of energy that stream down
            // it: clusters of light rather than a screen of dither.
            const double wobble = 2.5 * valueNoise(0, y, 14, 7);
            const double ring = 0.12 * std::sin((y - frame * 9) * 0.35 + wobble);
            const double streak = valueNoise(x, (y - frame * 14) * 0.25, 1.6, 5);
            const double glow = 1.05 - across + ring - fade + (streak - 0.5) * 0.45;
            if (across > 1 || glow < 0.15) continue;
            sheet.set(sx, sy, glow > 0.8 ? pal::white : glow > 0.55 ? pal::sky3 : glow > 0.35 ? pal::sky2 : pal::navy3);
        }
    // The flash where the beam meets the ground.
    const double splash = (half + 3) * (1 - fade), base = cell.h - 4.0;
    Image flash(cell.w, cell.h);
    flash.fillEllipse(mid, base, splash, 2.5, pal::sky3);
    flash.fillEllipse(mid, base, splash * 0.6, 1.5, pal::white);
    sheet.blit(flash, 1, 1, cell.w - 2, cell.h - 2, cell.x + 1, cell.y + 1);
}

// Frames both along the top row and down the left column: the sheet then plays whichever way the
// effect's strip is cut, since only frame 0 is shared.
const GroupRegistration respawn("effects.respawn", [](const Output& out) {
    const int w = respawnEffectWidth, h = respawnEffectHeight, frames = respawnEffectBeam.frameCount;
    Image sheet(w * frames, h * frames);
    for (int i = 0; i < frames; ++i) {
        drawBeam(sheet, {i * w, 0, w, h}, i);
        drawBeam(sheet, {0, i * h, w, h}, i);
    }
    out.texture("spawn.bmp", sheet);
});

}  // namespace
