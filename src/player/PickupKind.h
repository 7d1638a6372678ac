// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a weapon box, a prisoner or an elite soldier hands over. Any other value hands over nothing.
enum PickupKind : int {
    DROP_HMG,
    DROP_FLAMESHOT,
    DROP_ROCKET_LAUNCHER,
    DROP_BADGE,
    DROP_CAN,
    DROP_GRENADES,
};
inline constexpr int pickupKindCount = 6;
