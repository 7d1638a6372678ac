// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Random.h"

#include <cstdlib>
#include <random>

namespace {

// Draws numbers from one shared engine, which can be restarted from a seed together with rand().
std::mt19937 engine{std::random_device{}()};
std::uniform_real_distribution<double> unit(0.0, 1.0);

}  // namespace

float randomUnit() { return static_cast<float>(unit(engine)); }

void seedRandomUnit(uint32_t seed) {
    engine.seed(seed);
    // Drops any state the distribution kept, so only the seed counts.
    unit.reset();
}

RandomSeeds freshSeeds() {
    std::random_device device;
    return {device(), device()};
}

void seedRandom(const RandomSeeds& seeds) {
    seedRandomUnit(seeds.unit);
    std::srand(seeds.libc);
}
