#include "effects/EffectKit.h"
#include "kit/Output.h"
#include "kit/Rng.h"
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

// The flame at `size` (1 = fully grown) centred on `cx`, one of its flickers chosen by `seed`.
std::vector<Puff> flame(double size, double cx, double heat, double soot, uint64_t seed) {
    Rng rng(seed);
    const double cy = flameFrameHeight / 2.0;
    std::vector<Puff> puffs{still(cx, cy, 14 * size, 0.82 * heat, soot), still(cx + 2 * size, cy, 7 * size, 1.0 * heat)};
    // A tail of fire trailing behind the ball, thinner and cooler towards its end.
    for (int k = 1; k <= 5; ++k) {
        const double r = (10.5 - 1.5 * k) * size;
        puffs.push_back(still(cx - 4.8 * k * size, cy + rng.range(-2.5, 2.5) * size, r, (0.78 - 0.06 * k) * heat,
                              soot * (0.6 + 0.15 * k)));
    }
    // Tongues licking up and back off the ball.
    for (int k = 0; k < 5; ++k) {
        const double side = k % 2 ? 1 : -1;
        puffs.push_back(still(cx + rng.range(-9.0, 4.0) * size, cy + side * rng.range(9.0, 13.0) * size,
                              rng.range(2.5, 4.5) * size, 0.7 * heat));
    }
    return puffs;
}

void drawFlame(Image& sheet, int record, int frame, const std::vector<Puff>& puffs, uint64_t seed) {
    const Cell cell{frame * flameFrameWidth, flameAnimations[record].stripOffset, flameFrameWidth, flameFrameHeight};
    drawBurst(sheet, cell, puffs, 0, 0.45, seed);
}

Image horizontalSheet() {
    const AnimationRecord& dying = flameAnimations[FLAME_DYING_OUT];
    const AnimationRecord& gone = flameAnimations[FLAME_GONE];
    Image sheet(flameFrameWidth * dying.frameCount, gone.stripOffset + flameFrameHeight);
    const int burst = flameAnimations[FLAME_BURST_OUT].frameCount;
    for (int i = 0; i < burst; ++i) {
        const double grown = (i + 1.0) / burst;
        drawFlame(sheet, FLAME_BURST_OUT, i, flame(0.45 + 0.55 * grown, 16 + 14 * grown, 1.2 - 0.15 * grown, 0, 100 + i),
                  200 + i);
    }
    for (int i = 0; i < flameAnimations[FLAME_FLYING].frameCount; ++i)
        drawFlame(sheet, FLAME_FLYING, i, flame(1, 30, 1, 0.3, 300 + i), 400 + i);
    for (int i = 0; i < dying.frameCount; ++i) {
        const double spent = i / (dying.frameCount - 1.0);
        std::vector<Puff> puffs = flame(1 - 0.6 * spent, 30 - 4 * spent, 1 - 0.75 * spent, 0.3 + 1.1 * spent, 500 + i);
        // The smoke rises as the fire goes out.
        for (Puff& p : puffs) p.y -= 9 * spent * spent;
        drawFlame(sheet, FLAME_DYING_OUT, i, puffs, 600 + i);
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
