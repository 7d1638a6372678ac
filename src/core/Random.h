#pragma once

// A uniform float in [0, 1) from the game's own engine, seeded once from the system's random device.
float randomUnit();
