#pragma once

#include <cstdint>

// A uniform float in [0, 1) from the game's own engine, seeded once from the system's random device.
float randomUnit();
// Restarts the engine from a fixed seed, so that tests can repeat the game's decisions.
void seedRandomUnit(uint32_t seed);
