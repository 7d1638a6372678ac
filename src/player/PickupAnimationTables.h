// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/AnimationRecord.h"

// Pickups draw their whole texture at these sizes (pivot bottom-left); the generator draws them 1:1.
struct PickupSize {
    int width;
    int height;
};

constexpr PickupSize hmgPickupSize{22, 20};
constexpr PickupSize flameshotPickupSize{22, 20};
constexpr PickupSize rocketLauncherPickupSize{22, 20};
constexpr PickupSize grenadeBoxSize{32, 28};
constexpr PickupSize badgeSize{21, 20};
constexpr PickupSize canSize{15, 19};
constexpr PickupSize fishSize{29, 16};
constexpr PickupSize pigSize{31, 17};
constexpr PickupSize gasCanSize{27, 28};
constexpr PickupSize letterSize{19, 12};

// Item sizes of dropPickup, in PickupKind order (DROP_HMG, DROP_FLAMESHOT, DROP_ROCKET_LAUNCHER, DROP_BADGE,
// DROP_CAN, DROP_GRENADES).
constexpr PickupSize dropSizes[] = {hmgPickupSize,  flameshotPickupSize, rocketLauncherPickupSize,
                                    badgeSize,      canSize,             grenadeBoxSize};

// WeaponBox: 32 x 48 frames at strip 0; the crate itself is the 27 x 25 body box at the frame's bottom-left.
// It shows frame 0 until it breaks; then frameCount becomes 12 and loop false (0.4 s).
constexpr int weaponBoxFrameWidth = 32;
constexpr int weaponBoxFrameHeight = 48;
constexpr int weaponBoxBodyWidth = 27;
constexpr int weaponBoxBodyHeight = 25;
constexpr AnimationRecord weaponBoxIntact{0, 1.0f / 30, 1, true, false, 0};
constexpr AnimationRecord weaponBoxBreaking{0, 1.0f / 30, 12, false, false, 0};
