// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/EffectKit.h"
#include "kit/Output.h"
#include "player/WeaponAnimationTables.h"

#include <cmath>
#include <vector>

// The flame shot: a ball of fire flying right with tongues licking back, bursting out of the muzzle
// and dying out into smoke. The vertical sheet is every frame turned to point up, in the transposed layout.
namespace {

constexpr double forever = 1e9;

// Fire held still: the puffs keep their start size and heat.
Puff still(double x, double y, double r, double heat, double soot = 0) {
    return {x, y, 0, 0, r, r, 0, forever, forever, heat, soot};
}

// The flame at `size` (1 = fully grown) centred on `cx`, at `phase` frames into its flight: the tail
// waves and the tongues peel off the ball and trail back, so each frame follows from the one before.
std::vector<Puff> flame(double size, double cx, double heat, double soot, double phase) {
    const double cy = flameFrameHeight / 2.0;
    std::vector<Puff> puffs{still(cx, cy, 14 * size, 0.74 * heat, soot), still(cx + 2 * size, cy, 7 * size, 1.0 * heat)};
    // A tail of fire trailing behind the ball, thinner and cooler towards its end.
    for (int k = 1; k <= 5; ++k) {
        const double r = (10.5 - 1.5 * k) * size;
        const double wave = 2.5 * std::sin(phase * 1.3 - k * 1.1) * size;
        puffs.push_back(still(cx - 4.8 * k * size, cy + wave, r, (0.78 - 0.06 * k) * heat, soot * (0.6 + 0.15 * k)));
    }
    // Tongues licking up and back off the ball, shrinking and cooling as they go.
    for (int k = 0; k < 5; ++k) {
        const double side = k % 2 ? 1 : -1;
        const double gone = std::fmod(phase * 0.3 + k * 0.37, 1.0);
        puffs.push_back(still(cx + (4 - 15 * gone) * size, cy + side * (8 + 5 * gone) * size, (4.5 - 2 * gone) * size,
                              (0.78 - 0.25 * gone) * heat));
    }
    return puffs;
}

// Every frame shares one texture seed; its time moves the texture back along the flame.
void drawFlame(Image& sheet, int record, int frame, const std::vector<Puff>& puffs, double phase) {
    const Cell cell{frame * flameFrameWidth, flameAnimations[record].stripOffset, flameFrameWidth, flameFrameHeight};
    drawBurst(sheet, cell, puffs, phase * 0.08, {0.45, 4, {-50, -12}}, 77);
}

Image horizontalSheet() {
    const AnimationRecord& dying = flameAnimations[FLAME_DYING_OUT];
    const AnimationRecord& gone = flameAnimations[FLAME_GONE];
    Image sheet(flameFrameWidth * dying.frameCount, gone.stripOffset + flameFrameHeight);
    const int burst = flameAnimations[FLAME_BURST_OUT].frameCount;
    const int flying = flameAnimations[FLAME_FLYING].frameCount;
    for (int i = 0; i < burst; ++i) {
        const double grown = (i + 1.0) / burst;
        drawFlame(sheet, FLAME_BURST_OUT, i, flame(0.45 + 0.55 * grown, 16 + 14 * grown, 1.2 - 0.15 * grown, 0, i), i);
    }
    // The flying loop comes back to its first frame: its phase runs once round the tongues' cycle.
    for (int i = 0; i < flying; ++i) {
        const double phase = burst + i * (1 / 0.3) / flying;
        drawFlame(sheet, FLAME_FLYING, i, flame(1, 30, 1, 0.3, phase), phase);
    }
    for (int i = 0; i < dying.frameCount; ++i) {
        const double spent = i / (dying.frameCount - 1.0), phase = burst + flying + i;
        std::vector<Puff> puffs = flame(1 - 0.6 * spent, 30 - 4 * spent, 1 - 0.75 * spent, 0.3 + 1.1 * spent, phase);
        // The smoke rises as the fire goes out.
        for (Puff& p : puffs) p.y -= 9 * spent * spent;
        drawFlame(sheet, FLAME_DYING_OUT, i, puffs, phase);
    }
    // The gone frame stays empty: it is shown for one frame before the flame is removed.
    return sheet;
}

Image verticalSheet(const Image& horizontal) {
    Image sheet(horizontal.height(), horizontal.width());
    for (const AnimationRecord& record : flameAnimations)
        for (int i = 0; i < record.frameCount; ++i) {
            const Image cell = horizontal.crop(i * flameFrameWidth, record.stripOffset, flameFrameWidth, flameFrameHeight);
            sheet.blit(turnedToPointUp(cell), record.stripOffset, i * flameFrameWidth);
        }
    return sheet;
}

const GroupRegistration flames("effects.flames", [](const Output& out) {
    const Image horizontal = horizontalSheet();
    out.texture("flameshotFlame.bmp", horizontal);
    out.texture("flameshotFlameVertical.bmp", verticalSheet(horizontal));
});

}  // namespace
