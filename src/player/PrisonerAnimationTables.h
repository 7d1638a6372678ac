// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/AnimationRecord.h"

#include <array>

constexpr int powFrameWidth = 120;
constexpr int powFrameHeight = 85;

// Indices into powAnimations. A record's next request is the index of the record that follows it.
namespace powRecord {
enum : int { tiedUp, released, handingOver, runningOff, count };
}

constexpr std::array<AnimationRecord, powRecord::count> powAnimations{{
    {0, 1.0f / 15.0f, 8, true, false, 0},
    {85, 0.1333333f, 4, true, true, powRecord::handingOver},
    {340, 0.0666666f, 27, true, true, powRecord::runningOff},
    {425, 0.0666666f, 9, false, false, 0},
}};
