#include "core/Random.h"

#include <random>

namespace {

std::mt19937 engine{std::random_device{}()};
std::uniform_real_distribution<double> unit(0.0, 1.0);

}  // namespace

float randomUnit() { return static_cast<float>(unit(engine)); }

void seedRandomUnit(uint32_t seed) {
    engine.seed(seed);
    unit.reset();
}
