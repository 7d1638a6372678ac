// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/EffectKit.h"
#include "enemies/ExplosionAnimationTables.h"
#include "kit/Output.h"
#include "kit/Rng.h"
#include "player/WeaponAnimationTables.h"

#include <algorithm>
#include <vector>

// Ground explosions that grow up from the bottom centre of their frame: a white flash, a fireball that
// cools through orange and red, and smoke that rises and thins out.
namespace {

// A fireball of `size` (about its fully grown radius) that flashes on the ground at `bottom`, swells and
// rises, and leaves a cloud of smoke drifting up without leaving a frame `height` pixels tall.
std::vector<Puff> fireball(double centreX, double bottom, double size, double height, uint64_t seed) {
    Rng rng(seed);
    const double rise = std::min(1.0, (height - 1.1 * size) / (1.5 * size)) * size;
    std::vector<Puff> puffs;
    puffs.push_back({centreX, bottom - size * 0.3, 0, -rise * 0.8, size * 0.35, size * 0.85, 0, 0.5, 0.95, 1.2, 0.8});
    for (int i = 0; i < 14; ++i) {
        const double side = rng.range(-1.0, 1.0);
        puffs.push_back({centreX + side * size * 0.25, bottom - size * rng.range(0.2, 0.45), side * size * 0.45,
                         -rng.range(0.3, 1.5) * rise, size * 0.22, rng.range(0.4, 0.6) * size, rng.range(0.0, 0.15),
                         rng.range(0.35, 0.55), rng.range(0.8, 1.0), rng.range(0.85, 1.1)});
    }
    // The last of the smoke, still drifting up when the animation ends.
    for (int i = 0; i < 5; ++i)
        puffs.push_back({centreX + rng.range(-0.45, 0.45) * size, bottom - size * rng.range(0.4, 0.8),
                         rng.range(-0.2, 0.2) * size, -rise * rng.range(1.0, 1.4), size * 0.25,
                         size * rng.range(0.3, 0.48), rng.range(0.05, 0.2), 0.3, rng.range(1.4, 1.6), 0.9, 1.1});
    return puffs;
}

// The texture's clusters and its rise scale with the blast, so the small one is not a blur of specks.
FireLook lookFor(double size) { return {0.4, std::max(3.0, size / 7), {0, -size}}; }

void drawStrip(Image& sheet, const StripAnimation& anim, const std::vector<Puff>& puffs, double size, uint64_t seed) {
    const int frames = anim.record.frameCount;
    for (int i = 0; i < frames; ++i) {
        const Cell cell{i * anim.frameWidth, anim.record.stripOffset, anim.frameWidth, anim.frameHeight};
        drawBurst(sheet, cell, puffs, static_cast<double>(i) / (frames - 1), lookFor(size), seed);
    }
}

// A column of fire shooting straight up from a flash on the ground, capped by a mushroom of fire that
// turns to smoke and drifts apart.
std::vector<Puff> fireColumn(double centreX, double bottom, double height) {
    Rng rng(41);
    std::vector<Puff> puffs;
    puffs.push_back({centreX, bottom - 8, 0, -12, 9, 21, 0, 0.45, 0.7, 1.45, 0.6});
    const int stack = 10;
    for (int i = 0; i < stack; ++i) {
        const double along = static_cast<double>(i) / (stack - 1);
        puffs.push_back({centreX + rng.range(-2.0, 2.0), bottom - 10, rng.range(-3.0, 3.0),
                         -height * (0.1 + 0.68 * along), 8, 12 + 5 * along + rng.range(-1.0, 1.0), along * 0.04,
                         rng.range(0.55, 0.7) - 0.2 * along, rng.range(0.85, 1.1), rng.range(1.2, 1.35),
                         0.7 + 0.4 * along});
    }
    for (int i = -1; i <= 1; ++i)
        puffs.push_back({centreX + i * 3.0, bottom - 14, i * 9.0, -height * 0.76 - (i == 0 ? 6.0 : 0.0), 8,
                         i == 0 ? 16.0 : 12.0, 0.03, 0.42, 1.55, 1.2, 1.3});
    return puffs;
}

const GroupRegistration explosions("effects.explosions", [](const Output& out) {
    const StripAnimation& big = explosionBigAnimation;
    const StripAnimation& small = enemyGrenadeExplAnimation;
    Image sheet(big.frameWidth * big.record.frameCount, small.record.stripOffset + small.frameHeight);
    drawStrip(sheet, big, fireball(big.frameWidth / 2.0, big.frameHeight - 2, 44, big.frameHeight, 11), 44, 12);
    drawStrip(sheet, small, fireball(small.frameWidth / 2.0, small.frameHeight - 1, 14, small.frameHeight, 21), 14, 22);
    out.texture("explosions.bmp", sheet);
});

const GroupRegistration grenadeExplosion("effects.grenadeExplosion", [](const Output& out) {
    const AnimationRecord& record = grenadeExplosionBurst;
    const int w = grenadeExplosionFrameWidth, h = grenadeExplosionFrameHeight;
    Image sheet(w * record.frameCount, record.stripOffset + h);
    const std::vector<Puff> puffs = fireColumn(w / 2.0, h - 1, 92);
    for (int i = 0; i < record.frameCount; ++i)
        drawBurst(sheet, {i * w, record.stripOffset, w, h}, puffs, static_cast<double>(i) / (record.frameCount - 1),
                  {0.4, 5, {0, -50}}, 42);
    out.texture("grenadeExplosion.bmp", sheet);
});

}  // namespace
