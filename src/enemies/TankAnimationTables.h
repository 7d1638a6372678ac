// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/AnimationRecord.h"

#include <array>

// The tank's sheet faces left (its front); the rear salvos show the turret swung to the right.
inline constexpr int mordakFrameWidth = 64;
inline constexpr int mordakFrameHeight = 64;
inline constexpr float mordakFrameTime = 0.0666667f;

// Indices into mordakAnimations; the controller plays the entry whose index is the requested code.
namespace mordakEntry {
enum : int { standing, driving, salvoLowRear, salvoHighRear, salvoHighFront, salvoLowFront, destroyed, count };
}

inline constexpr std::array<AnimationRecord, mordakEntry::count> mordakAnimations{{
    {0, mordakFrameTime, 2, true, false, 0},
    {64, mordakFrameTime, 10, true, false, 0},
    {192, mordakFrameTime, 30, true, false, 0},
    {256, mordakFrameTime, 24, true, false, 0},
    {320, mordakFrameTime, 20, true, false, 0},
    {384, mordakFrameTime, 14, true, false, 0},
    {448, mordakFrameTime, 23, false, false, 0},
}};

// A salvo of two shells: the animation it plays and the salvo timer's values at its start and at which
// each shell leaves (the timer runs down).
struct MordakSalvo {
    int entry;
    float salvoTime;
    float firstShellAt;
    float secondShellAt;
};

namespace mordakSalvo {
inline constexpr MordakSalvo highBehind{mordakEntry::salvoHighRear, 1.6008f, 1.2006f, 0.7337f};
inline constexpr MordakSalvo highInFront{mordakEntry::salvoHighFront, 1.334f, 1.0672f, 0.6003f};
inline constexpr MordakSalvo lowBehind{mordakEntry::salvoLowRear, 2.001f, 1.4007f, 0.9338f};
inline constexpr MordakSalvo lowInFront{mordakEntry::salvoLowFront, 0.9338f, 0.8671f, 0.4002f};
inline constexpr std::array all{highBehind, highInFront, lowBehind, lowInFront};
}

// Where the shells leave, from the tank's bottom centre towards the target (x is mirrored for a target on
// the left): the muzzle of a level barrel and of a raised one.
struct MordakMuzzle {
    float x, y;
};
inline constexpr MordakMuzzle mordakLowMuzzle{32, 39};
inline constexpr MordakMuzzle mordakHighMuzzle{7, 64};

inline constexpr int mordakShellFrameSize = 12;
inline constexpr AnimationRecord mordakShellAnimation{512, 0.033333f, 6, true, false, 0};
