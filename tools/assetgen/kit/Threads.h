// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <thread>

// How many threads a generator may run at once. The browser's build has only its own: there the page runs
// several generators side by side instead, each on its share of the groups.
inline unsigned generatorThreads() {
#ifdef __EMSCRIPTEN__
    return 1;
#else
    return std::max(1u, std::thread::hardware_concurrency());
#endif
}
