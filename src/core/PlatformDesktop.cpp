// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Application.h"
#include "core/FrameTimer.h"
#include "core/Platform.h"

#include <algorithm>
#include <thread>

unsigned threadsAvailable() { return std::max(1u, std::thread::hardware_concurrency()); }

void runFrameLoop(bool (*frame)(), void (*end)()) {
    while (!quitRequested) {
        const uint64_t frameStart = sdlClock.ticks();
        if (frame())
            limitStillFrame(frameStart);
        else
            limitFrame(frameStart);
    }
    end();
}

void playerFilesWritten() {}
