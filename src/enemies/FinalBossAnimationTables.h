// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/AnimationRecord.h"

#include <array>

// The final machine's cannon sheet: the mortar lowered in the first pose and raised in the second, the
// volleys and the two attacks of the second phase, and the plasma ball's frames along its bottom.
inline constexpr int gorvalindFrameWidth = 92;
inline constexpr int gorvalindFrameHeight = 128;

// Codes the boss and its controller exchange.
namespace gorvalindRequest {
enum : int { still, toSecondPose, toFirstPose, volley, attack, volleyEnd, volleyMain, attackAgain };
}

// Indices into gorvalindAnimations.
namespace gorvalindEntry {
enum : int {
    firstPose,
    secondPose,
    changeToSecondPose,
    changeToFirstPose,
    volleyStartFirstPose,
    volleyEndFirstPose,
    volleyStartSecondPose,
    volleyEndSecondPose,
    volleyFirstPose,
    volleySecondPose,
    plasmaShot,
    laser,
    count
};
}

inline constexpr float gorvalindFrameTime = 0.0333333f;

inline constexpr std::array<AnimationRecord, gorvalindEntry::count> gorvalindAnimations{{
    {0, 10.0f, 1, true, false, 0},
    {128, 10.0f, 1, true, false, 0},
    {0, gorvalindFrameTime, 19, true, true, gorvalindRequest::still},
    {128, gorvalindFrameTime, 19, true, true, gorvalindRequest::still},
    {256, gorvalindFrameTime, 9, true, true, gorvalindRequest::still},
    {384, gorvalindFrameTime, 9, true, true, gorvalindRequest::still},
    {512, gorvalindFrameTime, 9, true, true, gorvalindRequest::still},
    {640, gorvalindFrameTime, 9, true, true, gorvalindRequest::still},
    {768, gorvalindFrameTime, 24, true, true, gorvalindRequest::volleyEnd},
    {896, gorvalindFrameTime, 24, true, true, gorvalindRequest::volleyEnd},
    {1024, gorvalindFrameTime, 36, true, true, gorvalindRequest::still},
    {1152, gorvalindFrameTime, 69, true, true, gorvalindRequest::still},
}};

// Offsets from the machine's bottom centre. The mortar's muzzle sweeps between the two heights; the body
// box sits right of centre against the wall.
inline constexpr float gorvalindMuzzleX = 25;
inline constexpr float gorvalindCannonBottom = 50;
inline constexpr float gorvalindCannonTop = 80;
inline constexpr float gorvalindBodyX = 20;
inline constexpr float gorvalindBodyWidth = 52;
inline constexpr float gorvalindBodyHeight = 120;
// From the body box's bottom centre: the plasma cannon's bolt and the laser beam's centre.
inline constexpr float gorvalindPlasmaShotHeight = 41;
inline constexpr float gorvalindLaserX = -150;
inline constexpr float gorvalindLaserHeight = 66;

// Seconds before each ball of a volley, each counted from the one before; then how far into its attack
// each second-phase shot leaves, and how long the beam stays harmful.
inline constexpr std::array gorvalindVolleyTimes{0.18333334f, 0.26666668f, 0.35f};
inline constexpr float gorvalindPlasmaShotAt = 0.9f;
inline constexpr float gorvalindLaserAt = 1.3333334f;
inline constexpr float gorvalindLaserActive = 1.0f;

inline constexpr int plasmaBallFrameSize = 10;
inline constexpr AnimationRecord plasmaBallAnimation{1280, 0.0666667f, 4, true, false, 0};

// TEX_LASER holds two vertical strips: the beam (the fade plays all eight frames once) and the bolt.
inline constexpr int gorvalindLaserFrameWidth = 256;
inline constexpr int gorvalindLaserFrameHeight = 32;
inline constexpr AnimationRecord gorvalindLaserAnimation{0, 0.06666667f, 2, true, false, 0};
inline constexpr AnimationRecord gorvalindLaserFadeAnimation{0, 0.06666667f, 8, false, false, 0};
inline constexpr int plasmaCannonFrameWidth = 80;
inline constexpr int plasmaCannonFrameHeight = 26;
inline constexpr AnimationRecord plasmaCannonAnimation{256, 0.06666667f, 6, true, false, 0};
