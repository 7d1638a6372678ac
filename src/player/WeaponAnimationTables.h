// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/AnimationRecord.h"

// Sprite geometry of the player's projectiles. The bullets draw their whole texture at length x thickness
// (pointing right; the vertical textures point up); the flame, the grenade and its explosion cut frames.
struct ProjectileSprite {
    int length;     // along the flight, world units = texture pixels
    int thickness;  // across the flight
};

constexpr ProjectileSprite pistolBulletSprite{10, 6};
constexpr ProjectileSprite hmgBulletSprite{30, 5};
constexpr ProjectileSprite rocketLauncherBulletSprite{50, 9};

// AnimationControllerFlameshot: 50 x 44 frames side by side; a vertical flame exchanges width and height
// and keeps the strip offsets, so its texture is this layout transposed.
constexpr int flameFrameWidth = 50;
constexpr int flameFrameHeight = 44;

constexpr int FLAME_BURST_OUT = 0;
constexpr int FLAME_FLYING = 1;
constexpr int FLAME_DYING_OUT = 2;
constexpr int FLAME_GONE = 3;

// The gone strip starts one row inside the dying-out strip (131, not 132), so that shared row stays clear.
constexpr AnimationRecord flameAnimations[] = {
    {0, 1.0f / 15, 4, true, true, FLAME_FLYING},
    {44, 1.0f / 15, 3, true, false, 0},
    {88, 1.0f / 15, 9, true, true, FLAME_GONE},
    {131, 10.0f, 1, false, false, 0},
};

// PlayerGrenade: one full clockwise turn for a throw to the right (mirrored for a throw to the left).
constexpr int grenadeFrameWidth = 19;
constexpr int grenadeFrameHeight = 19;
constexpr AnimationRecord grenadeSpin{0, 1.0f / 60, 32, true, false, 0};

// GrenadeExplosion: 48 x 112 frames squeezed into its 50 x 100 transform, growing up from the bottom centre.
constexpr int grenadeExplosionFrameWidth = 48;
constexpr int grenadeExplosionFrameHeight = 112;
constexpr AnimationRecord grenadeExplosionBurst{0, 0.025f, 27, false, false, 0};
