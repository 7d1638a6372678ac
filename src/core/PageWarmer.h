// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <thread>
#include <vector>

// Fresh memory gets its pages one fault at a time from whoever first writes to it. A PageWarmer has worker
// threads write a zero into each page of a range that holds zeros and nothing else yet, while the caller goes
// on without touching it; finish() (or its end) waits for them.
class PageWarmer {
public:
    PageWarmer(unsigned char* first, size_t bytes, unsigned workerCount);
    ~PageWarmer();
    PageWarmer(const PageWarmer&) = delete;
    PageWarmer& operator=(const PageWarmer&) = delete;

    void finish();

private:
    std::vector<std::thread> workers;
};
