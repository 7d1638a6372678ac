// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/AnimationRecord.h"

#include <array>

// Requests understood by both player controllers; the player sends them, and records with end notification
// send their next request when they finish. 0 is ignored.
enum PlayerAnimRequest : int {
    ANIM_IDLE = 1,
    ANIM_WALK = 2,
    ANIM_TURN = 3,
    ANIM_JUMP = 4,
    ANIM_FALL = 5,
    ANIM_CROUCH = 6,
    ANIM_CROUCH_IDLE = 7,
    ANIM_CROUCH_WALK = 8,
    ANIM_SHOOT = 9,
    ANIM_CROUCH_SHOOT = 10,
    ANIM_AIM_UP = 11,
    ANIM_AIM_UP_HOLD = 12,
    ANIM_AIM_DOWN = 13,
    ANIM_AIM_DOWN_HOLD = 14,
    ANIM_AIM_FORWARD = 15,
    ANIM_GRENADE = 16,
    ANIM_KNIFE = 17,
    ANIM_CROUCH_KNIFE = 18,
    ANIM_DEATH = 19,
};

// The upper-body sheets (one per weapon) and the legs sheet share this frame size and the player's transform.
constexpr int playerFrameWidth = 120;
constexpr int playerFrameHeight = 85;

// While the gun points down the upper body is drawn this many units lower (world y grows upward).
constexpr float aimDownDrawOffsetY = -4.0f;
constexpr float shootDownDrawOffsetY = -27.0f;

// Indices into upperAnimations; legsAnimations is indexed the same way.
namespace upperRecord {
enum : int {
    idle,
    walk,
    turn,
    jump,
    fall,
    crouchDown,
    crouchIdle,
    crouchWalk,
    shoot,
    crouchShoot,
    throwGrenade,
    crouchThrow,
    knife,
    crouchKnife,
    death,
    count
};
}

// Indices into aimAnimations.
namespace aimRecord {
enum : int { raiseGunUp, lowerGunFromUp, holdUp, shootUp, pointDown, backFromDown, holdDown, shootDown, count };
}

constexpr std::array<AnimationRecord, upperRecord::count> upperAnimations{{
    {0, 0.1f, 6, true, false, 0},
    {85, 0.0666666f, 12, true, false, 0},
    {170, 0.1f, 2, true, true, ANIM_WALK},
    {255, 0.0666666f, 5, true, true, ANIM_FALL},
    {340, 0.5f, 1, true, false, 0},
    {425, 0.0666666f, 3, true, true, ANIM_CROUCH_IDLE},
    {510, 0.1333333f, 4, true, false, 0},
    {595, 0.1333333f, 7, true, false, 0},
    {765, 0.0666666f, 10, true, true, ANIM_WALK},
    {1530, 0.066666f, 10, true, true, ANIM_CROUCH_IDLE},
    {680, 0.0666666f, 5, true, true, ANIM_WALK},
    {1615, 0.066666f, 6, true, true, ANIM_CROUCH_IDLE},
    {1445, 0.066666f, 6, true, true, ANIM_WALK},
    {1700, 0.066666f, 6, true, true, ANIM_CROUCH_IDLE},
    {1785, 0.066666f, 12, false, false, 0},
}};

constexpr std::array<AnimationRecord, aimRecord::count> aimAnimations{{
    {850, 0.0161616f, 4, true, true, ANIM_AIM_UP_HOLD},
    {1020, 0.0161616f, 4, true, true, ANIM_IDLE},
    {935, 0.0666666f, 4, true, false, 0},
    {1105, 0.066666f, 10, true, true, ANIM_AIM_UP_HOLD},
    {1190, 0.0666666f, 1, true, true, ANIM_AIM_DOWN_HOLD},
    {1190, 0.0666666f, 1, true, true, ANIM_IDLE},
    {1275, 10.0f, 1, true, false, 0},
    {1360, 0.066666f, 5, true, true, ANIM_AIM_DOWN_HOLD},
}};

// The turn, every crouched state and death share one legs strip; the upper sheets draw those states as the
// whole figure, so that strip holds no legs.
constexpr int legsSharedStripOffset = 340;

constexpr std::array<AnimationRecord, upperRecord::count> legsAnimations{{
    {0, 10.0f, 1, true, false, 0},
    {85, 0.0666666f, 12, true, false, 0},
    {legsSharedStripOffset, 0.1f, 2, true, true, ANIM_WALK},
    {170, 0.0666666f, 5, true, true, ANIM_FALL},
    {255, 0.5f, 1, true, false, 0},
    {legsSharedStripOffset, 10.0f, 1, true, true, ANIM_CROUCH_IDLE},
    {legsSharedStripOffset, 10.0f, 1, true, false, 0},
    {legsSharedStripOffset, 10.0f, 1, true, false, 0},
    {legsSharedStripOffset, 10.0f, 1, true, false, 0},
    {legsSharedStripOffset, 0.066666f, 10, true, true, ANIM_CROUCH_IDLE},
    {legsSharedStripOffset, 10.0f, 1, true, false, 0},
    {legsSharedStripOffset, 10.0f, 1, true, false, 0},
    {legsSharedStripOffset, 10.0f, 1, true, false, 0},
    {legsSharedStripOffset, 10.0f, 1, true, false, 0},
    {legsSharedStripOffset, 10.0f, 1, true, false, 0},
}};
