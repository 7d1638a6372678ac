// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "levels/StaticBox.h"

#include <array>

// What the hard variant of the harbour level changes: soldiers swapped in place on the quay and the first
// platforms, a bigger first spawner, and what it adds after the first level's items. The rest is Level 1's.
namespace level1hard {

// A quay soldier of the first level, by its feet, and who stands there instead.
struct Replacement {
    Placement at;
    bool special;   // a special soldier, else a rebel
    bool ambusher;  // special soldiers only
};
inline constexpr std::array replacements{
    Replacement{{300, 56}, false, false},  Replacement{{345, 56}, true, false},  Replacement{{360, 56}, true, false},
    Replacement{{620, 56}, true, false},   Replacement{{660, 56}, false, false}, Replacement{{700, 56}, false, false},
    Replacement{{815, 56}, true, false},   Replacement{{1070, 23}, true, false}, Replacement{{1330, 23}, true, true},
    Replacement{{1400, 23}, true, true},   Replacement{{1650, 23}, true, false}, Replacement{{1750, 23}, true, true},
};

inline constexpr int quaySpawnerLimit = 50;

// A helicopter over the start from the first frame; it leaves the view alone when it falls.
inline constexpr Placement startHelicopter{50, 320};
inline constexpr float startHelicopterSpeed = 75;
// A rebel behind the player's start.
inline constexpr Placement rearRebel{10, 56};
inline constexpr std::array tanks{Placement{1000, 56}, Placement{1756, 56}, Placement{1950, 56},
                                  Placement{2250, 56}, Placement{2600, 56}};
inline constexpr std::array rocketDivers{
    Placement{600, 10},  Placement{730, 5},  Placement{875, 5},   Placement{1065, 5},  Placement{1115, 5},
    Placement{1669, 5},  Placement{1757, 5}, Placement{3450, 20}, Placement{3600, 40}, Placement{3770, 60},
};
inline constexpr std::array bazookaSoldiers{Placement{950, 135},  Placement{1060, 135}, Placement{1365, 135},
                                            Placement{1500, 135}, Placement{2410, 150}, Placement{2440, 150},
                                            Placement{2470, 150}, Placement{2500, 150}};

}
