// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// A tiny seeded generator (splitmix64): the same seed gives the same art and sound on every build and
// compiler, which the standard distributions do not promise. That holds only while no two draws share one
// function call's arguments, whose order compilers choose for themselves (g++ from the last, clang from the
// first): such draws are taken into named values first, in the order g++ always took them.
class Rng {
public:
    explicit Rng(uint64_t seed) : state(seed) {}

    uint64_t next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    // Uniform in [lo, hi].
    int range(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<uint64_t>(hi - lo + 1)); }
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
    bool chance(double p) { return unit() < p; }

private:
    uint64_t state;
};
