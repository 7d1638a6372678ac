// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/AnimationRecord.h"

#include <array>

// The helicopter's sheet holds both facings and the turns between them; the bomb's frames run along its
// top 25 rows.
inline constexpr int vantorFrameWidth = 92;
inline constexpr int vantorFrameHeight = 92;

// Codes the helicopter sends its controller; each turn reports the facing it ends in.
namespace vantorRequest {
inline constexpr int turnRight = 1, faceRight = 2, turnLeft = 3, faceLeft = 4;
}

// Indices into vantorAnimations.
namespace vantorEntry {
enum : int { flyingRight, flyingLeft, turningLeft, turningRight, count };
}

inline constexpr std::array<AnimationRecord, vantorEntry::count> vantorAnimations{{
    {25, 0.016667f, 8, true, false, 0},
    {209, 0.016667f, 8, true, false, 0},
    {117, 0.033333f, 6, true, true, vantorRequest::faceLeft},
    {301, 0.033333f, 6, true, true, vantorRequest::faceRight},
}};

// Relative to the helicopter's bottom centre: its body box and the bay its bombs leave from.
inline constexpr int vantorBodyWidth = 65;
inline constexpr int vantorBodyHeight = 35;
inline constexpr int vantorBodyLift = 25;
inline constexpr int vantorBombBayHeight = 20;

inline constexpr int vantorMissileFrameWidth = 14;
inline constexpr int vantorMissileFrameHeight = 25;
inline constexpr AnimationRecord vantorMissileAnimation{0, 0.033333f, 12, true, false, 0};
