#include "effects/EffectKit.h"
#include "enemies/ExplosionAnimationTables.h"
#include "kit/Output.h"
#include "kit/Rng.h"
#include "player/WeaponAnimationTables.h"

#include <vector>

// Ground explosions that grow up from the bottom centre of their frame: a white flash, a fireball that
// cools through orange and red, and smoke that rises and thins out.
namespace {

// A fireball of `size` (its fully grown radius) whose flash sits `lift` pixels above the frame's bottom.
std::vector<Puff> fireball(double centreX, double bottom, double size, double lift, uint64_t seed) {
    Rng rng(seed);
    const double cy = bottom - lift;
    std::vector<Puff> puffs;
    puffs.push_back({centreX, cy, 0, -size * 0.5, size * 0.3, size, 0, 0.3, 0.6, 1.25, 0.6});
    for (int i = 0; i < 12; ++i) {
        const double side = rng.range(-1.0, 1.0);
        puffs.push_back({centreX + side * size * 0.45, cy + rng.range(-0.3, 0.2) * size, side * size * 0.5,
                         -rng.range(0.5, 1.4) * size, size * 0.2, rng.range(0.5, 0.7) * size, rng.range(0.0, 0.12),
                         rng.range(0.3, 0.45), rng.range(0.75, 0.95), rng.range(0.95, 1.15)});
    }
    // The last of the smoke, still drifting up when the animation ends.
    for (int i = 0; i < 2; ++i)
        puffs.push_back({centreX + (i ? 0.25 : -0.25) * size, cy - size * 0.3, (i ? 0.2 : -0.2) * size, -size * 1.5,
                         size * 0.3, size * 0.42, 0.08, 0.3, 1.6, 0.85, 1.1});
    return puffs;
}

void drawStrip(Image& sheet, const StripAnimation& anim, const std::vector<Puff>& puffs, uint64_t seed) {
    const int frames = anim.record.frameCount;
    for (int i = 0; i < frames; ++i) {
        const Cell cell{i * anim.frameWidth, anim.record.stripOffset, anim.frameWidth, anim.frameHeight};
        drawBurst(sheet, cell, puffs, static_cast<double>(i) / (frames - 1), 0.35, seed);
    }
}

// A column of fire shooting straight up, capped by a mushroom of smoke.
std::vector<Puff> fireColumn(double centreX, double bottom, double height) {
    Rng rng(41);
    std::vector<Puff> puffs;
    puffs.push_back({centreX, bottom - 10, 0, -6, 5, 17, 0, 0.3, 0.7, 1.3, 0.5});
    for (int i = 0; i < 9; ++i) {
        const double reach = height * (0.15 + 0.085 * i);
        puffs.push_back({centreX + rng.range(-3.0, 3.0), bottom - 12, rng.range(-4.0, 4.0), -reach, 4,
                         rng.range(8.0, 12.0), i * 0.02, rng.range(0.35, 0.5), rng.range(0.9, 1.2),
                         rng.range(0.95, 1.15)});
    }
    puffs.push_back({centreX, bottom - height * 0.7, 0, -height * 0.2, 6, 17, 0.12, 0.3, 1.5, 0.9, 1.4});
    return puffs;
}

const GroupRegistration explosions("effects.explosions", [](const Output& out) {
    const StripAnimation& big = explosionBigAnimation;
    const StripAnimation& small = enemyGrenadeExplAnimation;
    Image sheet(big.frameWidth * big.record.frameCount, small.record.stripOffset + small.frameHeight);
    drawStrip(sheet, big, fireball(big.frameWidth / 2.0, big.frameHeight - 2, 33, 30, 11), 12);
    drawStrip(sheet, small, fireball(small.frameWidth / 2.0, small.frameHeight - 1, 9, 8, 21), 22);
    out.texture("explosions.bmp", sheet);
});

const GroupRegistration grenadeExplosion("effects.grenadeExplosion", [](const Output& out) {
    const AnimationRecord& record = grenadeExplosionBurst;
    const int w = grenadeExplosionFrameWidth, h = grenadeExplosionFrameHeight;
    Image sheet(w * record.frameCount, record.stripOffset + h);
    const std::vector<Puff> puffs = fireColumn(w / 2.0, h - 1, 92);
    for (int i = 0; i < record.frameCount; ++i)
        drawBurst(sheet, {i * w, record.stripOffset, w, h}, puffs, static_cast<double>(i) / (record.frameCount - 1),
                  0.35, 42);
    out.texture("grenadeExplosion.bmp", sheet);
});

}  // namespace
