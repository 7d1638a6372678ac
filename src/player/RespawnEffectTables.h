// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/AnimationRecord.h"

// The beam that drops the player back in: an AnimatedObject whose frame is its transform size.
constexpr int respawnEffectWidth = 29;
constexpr int respawnEffectHeight = 240;
constexpr AnimationRecord respawnEffectBeam{0, 1.0f / 30, 7, false, false, 0};
