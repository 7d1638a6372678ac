// SPDX-License-Identifier: GPL-3.0-or-later
#include "enemies/Explosions.h"

#include "core/Assets.h"
#include "core/FrameTimer.h"
#include "core/Sound.h"
#include "enemies/ExplosionAnimationTables.h"
#include "render/Geometry.h"
#include "render/RenderScene.h"
#include "world/GameWorld.h"

namespace {

// Shows the explosions, plays their sounds and removes each one when its time is up. The small
// burst counts updates, while the two large blasts add up seconds in ageBlast(), which also ends
// their harmful phase. Each sound's channel goes straight into panChannel(), which ignores the -1
// of a failed play.
constexpr float harmfulFor = 0.1f;  // seconds
// The animation runs a little longer; the removal cuts it off.
constexpr float lifetime = 0.7f;

// The pivot decides how the picture lies around the point: (0.5, 1) stands a 100-unit strip on it,
// (0.5, 0.5) spreads it 50 units above and below.
Transform framed(Vec2 at, const StripAnimation& strip, Vec2 pivot) {
    return Transform(at, Vec2(static_cast<float>(strip.frameWidth), static_cast<float>(strip.frameHeight)), pivot);
}

// The two large explosions' shared life: harmful at first, then only a picture, then gone.
void ageBlast(GameObject& blast, float& age) {
    age += deltaTime;
    // The box is only switched off and must stay in the list, as front() is read on every update.
    if (age > harmfulFor) blast.attackBoxes.front().active = false;
    if (age > lifetime) gameWorld->removeObject(EXPLOSION, blast.id);
}

}  // namespace

EnemyGrenadeExpl::EnemyGrenadeExpl(Vec2 at)
    : GameObject(framed(at, enemyGrenadeExplAnimation, Vec2(0.5f, 1))),
      sprite(id, LAYER_SHOTS, &transform, textures[TEX_EXPLOSIONS], enemyGrenadeExplAnimation) {
    sound->panChannel(sound->playSound(soundChunks[SFX_GRENADE_EXPLOSION]), screenPan(transform));
    addAttackBox(false);
    gameWorld->addObject(EXPLOSION, this);
}

void EnemyGrenadeExpl::update() {
    // Counts down before testing, so the 40th update removes it: about 0.67 seconds at 60 updates
    // a second.
    if (--framesLeft == 0) gameWorld->removeObject(EXPLOSION, id);
}

ExplosionBig::ExplosionBig(Vec2 at, bool silent)
    : GameObject(framed(at, explosionBigAnimation, Vec2(0.5f, 1))),
      sprite(id, LAYER_FOREGROUND, &transform, textures[TEX_EXPLOSIONS], explosionBigAnimation) {
    if (!silent) sound->panChannel(sound->playSound(soundChunks[SFX_BIG_EXPLOSION]), screenPan(transform));
    addAttackBox(true);
    gameWorld->addObject(EXPLOSION, this);
}

void ExplosionBig::update() { ageBlast(*this, age); }

RocketExplosion::RocketExplosion(Vec2 at)
    : GameObject(framed(at, rocketExplosionAnimation, Vec2(0.5f, 0.5f))),
      sprite(id, LAYER_SHOTS, &transform, textures[TEX_EXPLOSIONS], rocketExplosionAnimation) {
    sound->panChannel(sound->playSound(soundChunks[SFX_BIG_EXPLOSION]), screenPan(transform));
    addAttackBox(true);
    gameWorld->addObject(EXPLOSION, this);
}

void RocketExplosion::update() { ageBlast(*this, age); }
