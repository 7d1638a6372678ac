// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/AnimationRecord.h"

// Stand-alone animations of the soldiers' grenade and of the three explosions, all cut from horizontal
// strips. The explosions share TEX_EXPLOSIONS; its rows above the big strip are never shown.
struct StripAnimation {
    int frameWidth;
    int frameHeight;
    AnimationRecord record;
};

constexpr StripAnimation enemyGrenadeAnimation{32, 32, {0, 0.033333f, 16, true, false, 0}};
constexpr StripAnimation enemyGrenadeExplAnimation{32, 32, {210, 0.025f, 30, false, false, 0}};
constexpr StripAnimation explosionBigAnimation{80, 100, {110, 0.025f, 30, false, false, 0}};
// The same art as ExplosionBig, one frame shorter, centred on the impact.
constexpr StripAnimation rocketExplosionAnimation{80, 100, {110, 0.025f, 29, false, false, 0}};

// The grenade's attack box, centred in its 32 x 32 picture.
constexpr int enemyGrenadeBoxSize = 16;
