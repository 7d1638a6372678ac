// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/AnimationRecord.h"

#include <array>

// Requests the diver sends to its controller (and the code its firing entry reports when it wraps).
namespace rocketDiverRequest {
enum : int { leap, fire, die, aim, fireAfterAim };
}

constexpr int rocketDiverFrameWidth = 54;
constexpr int rocketDiverFrameHeight = 54;

// The ripple a diver may leave over its hiding place: a picture of this size whose centre stands this far to
// the right of and above the diver's feet.
constexpr int rocketDiverPuddleWidth = 53, rocketDiverPuddleHeight = 15;
constexpr float rocketDiverPuddleOffsetX = 4, rocketDiverPuddleOffsetY = 4;
// The hidden diver's water line, above its feet.
constexpr float rocketDiverWaterLine = 2.5f;

// Indices into rocketDiverAnimations.
namespace rocketDiverEntry {
enum : int { hidden, leapingOut, fireUnaimed, firing, aiming, death, count };
}

constexpr std::array<AnimationRecord, rocketDiverEntry::count> rocketDiverAnimations{{
    {0, 0.0666667f, 5, true, false, 0},
    {54, 0.0666667f, 3, false, false, 0},
    {108, 0.0666667f, 4, true, true, rocketDiverRequest::fireAfterAim},
    {162, 0.0666667f, 4, false, false, 0},
    {108, 0.0666667f, 4, false, false, 0},
    {216, 0.0666667f, 16, false, false, 0},
}};

// The diver's rocket flies on its own, cut from the band below the diver's frames; the sprite points left.
constexpr int rocketFrameWidth = 60;
constexpr int rocketFrameHeight = 20;
constexpr AnimationRecord rocketAnimation{270, 0.1f, 4, true, false, 0};
