// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Application.h"
#include "core/FrameTimer.h"
#include "core/Platform.h"
#include "core/RecordedRun.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <thread>

unsigned threadsAvailable() { return std::max(1u, std::thread::hardware_concurrency()); }

void runFrameLoop(bool (*frame)(), void (*end)()) {
    while (!quitRequested) {
        const uint64_t frameStart = sdlClock.ticks();
        const bool still = frame();
        // A replay never waits for input; where the run's frames stood further apart than the grid's (a still
        // screen's), it keeps their pace.
        const std::optional<uint64_t> recorded = replayedFrameMs();
        if (recorded.has_value() && static_cast<double>(*recorded) > std::ceil(frameBudgetMs()))
            limitFrameTo(frameStart, *recorded);
        else if (still)
            limitStillFrame(frameStart);
        else
            limitFrame(frameStart);
    }
    end();
}

void playerFilesWritten() {}
