// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/AnimationRecord.h"

#include <array>

// Requests the knife-carrying soldiers send to their controller (codes 2 and 3 are never sent).
enum SoldierAnimRequest : int {
    SOLDIER_IDLE = 0,
    SOLDIER_WALK = 1,
    SOLDIER_TURN = 4,
    SOLDIER_THROW = 5,
    SOLDIER_THROW_END = 6,
    SOLDIER_DIE_SHOT = 7,
    SOLDIER_DIE_BLAST = 8,
    SOLDIER_STARTLED = 9,
    SOLDIER_KNIFE = 10,
    SOLDIER_POSE = 11,
    SOLDIER_POSE_A = 12,
    SOLDIER_POSE_B = 13,
    SOLDIER_POSE_C = 14,
    SOLDIER_CROUCH = 15,
    SOLDIER_CROUCHED = 16,
    SOLDIER_STAND_UP = 17,
    SOLDIER_CRAWL = 18,
    SOLDIER_DIE_CROUCHED = 19,
};

enum BazookaAnimRequest : int {
    BAZOOKA_IDLE = 0,
    BAZOOKA_WALK = 1,
    BAZOOKA_FIRE_FORWARD = 4,
    BAZOOKA_FIRE_DOWN_DIAGONAL = 5,
    BAZOOKA_FIRE_DOWN = 6,
    BAZOOKA_FIRE_UP_DIAGONAL = 7,
    BAZOOKA_FIRE_UP = 8,
    BAZOOKA_LOWER = 9,
    BAZOOKA_DIE = 10,
    BAZOOKA_FIRE_PENDING = 11,
};

constexpr int soldierFrameWidth = 50;
constexpr int soldierFrameHeight = 50;
// The knife slash is drawn this far towards the side the soldier faces.
constexpr float soldierKnifeDrawOffsetX = 10.0f;

// Indices into soldierAnimations.
namespace soldierEntry {
enum : int {
    idle,
    walk,
    spare,  // only request code 2 plays it, and no soldier sends that code
    turn,
    grenadeThrow,
    throwEnd,
    deathShotFirst,
    deathShotSecond,
    deathBlast,
    startled,
    poseA,
    poseB,
    poseC,
    knifeSlash,
    crouchDown,
    crouched,
    standUp,
    crawl,
    deathCrouched,
    count
};
}

constexpr std::array<AnimationRecord, soldierEntry::count> soldierAnimations{{
    {0, 0.066666f, 6, true, false, 0},
    {50, 0.066666f, 12, true, false, 0},
    {100, 0.066666f, 7, true, false, 0},
    {150, 0.133333f, 1, true, true, SOLDIER_WALK},
    {200, 0.066666f, 10, true, true, SOLDIER_THROW_END},
    {250, 0.066666f, 7, true, true, SOLDIER_IDLE},
    {300, 0.066666f, 13, false, false, 0},
    {350, 0.066666f, 18, false, false, 0},
    {400, 0.066666f, 10, false, false, 0},
    {450, 0.066666f, 11, true, false, 0},
    {500, 0.066666f, 6, true, false, 0},
    {550, 0.066666f, 6, true, false, 0},
    {600, 0.066666f, 6, true, false, 0},
    {650, 0.066666f, 12, true, true, SOLDIER_IDLE},
    {700, 0.066666f, 4, true, true, SOLDIER_CROUCHED},
    {750, 0.066666f, 9, true, false, 0},
    {800, 0.066666f, 4, true, true, SOLDIER_IDLE},
    {850, 0.066666f, 6, true, false, 0},
    {900, 0.066666f, 16, false, false, 0},
}};

constexpr int bazookaFrameWidth = 60;
constexpr int bazookaFrameHeight = 60;

// Indices into bazookaAnimations.
namespace bazookaEntry {
enum : int {
    idle,
    walk,
    spare,  // only request codes 2 and 3 play it, and the soldier sends neither
    raise,
    fireForward,
    fireDownDiagonal,
    fireDown,
    fireUpDiagonal,
    fireUp,
    lower,
    death,
    count
};
}

constexpr std::array<AnimationRecord, bazookaEntry::count> bazookaAnimations{{
    {0, 0.0666667f, 6, true, false, 0},
    {60, 0.0666667f, 11, true, false, 0},
    {120, 0.0666667f, 6, false, false, 0},
    {550, 0.1f, 3, true, true, BAZOOKA_FIRE_PENDING},
    {180, 0.1f, 7, true, true, BAZOOKA_LOWER},
    {240, 0.1f, 3, true, true, BAZOOKA_LOWER},
    {300, 0.1f, 7, true, true, BAZOOKA_LOWER},
    {360, 0.1f, 9, true, true, BAZOOKA_LOWER},
    {420, 0.1f, 13, true, true, BAZOOKA_LOWER},
    {610, 0.1f, 3, true, true, BAZOOKA_IDLE},
    {480, 0.0666667f, 18, false, false, 0},
}};

// The bazooka shell flies on its own, cut from a 10-pixel band of the bazooka soldier's sheet.
constexpr int bazookaShellFrameSize = 10;
constexpr AnimationRecord bazookaShellAnimation{540, 0.0666667f, 4, true, false, 0};
