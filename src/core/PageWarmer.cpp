// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PageWarmer.h"

#include <algorithm>

namespace {

// The smallest page the machines the game runs on have: touching every such step touches every page.
constexpr size_t pageBytes = 4096;

}  // namespace

PageWarmer::PageWarmer(unsigned char* first, size_t bytes, unsigned workerCount) {
    const size_t pages = (bytes + pageBytes - 1) / pageBytes;
    const size_t count = std::min<size_t>(workerCount, pages);
    workers.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const size_t from = pages * i / count * pageBytes, to = std::min(bytes, pages * (i + 1) / count * pageBytes);
        workers.emplace_back([first, from, to] {
            for (size_t at = from; at < to; at += pageBytes) static_cast<volatile unsigned char*>(first)[at] = 0;
        });
    }
}

PageWarmer::~PageWarmer() { finish(); }

void PageWarmer::finish() {
    for (std::thread& worker : workers) worker.join();
    workers.clear();
}
