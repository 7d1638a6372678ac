// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// A uniform float in [0, 1) from the game's own engine, seeded once from the system's random device.
float randomUnit();
// Restarts the engine from a fixed seed, so that tests can repeat the game's decisions.
void seedRandomUnit(uint32_t seed);

// What starts both of the game's random sources: its own engine and the C library's rand().
struct RandomSeeds {
    uint32_t unit;
    uint32_t libc;
};
// Two seeds from the system's random device.
RandomSeeds freshSeeds();
// Seeds both sources, so that a run started from the same seeds takes the same decisions.
void seedRandom(const RandomSeeds& seeds);
