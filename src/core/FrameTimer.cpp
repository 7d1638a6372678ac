// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FrameTimer.h"

#include <SDL_events.h>
#include <SDL_timer.h>

#include <algorithm>
#include <cmath>

// Paces the frames and sets deltaTime, the game time the next one simulates. limitFrame sleeps out
// a frame's budget; limitStillFrame first waits for input, then hands over to limitFrameTo, which
// sleeps what is left and measures the real length. limitFrame carries its sleep's fraction in
// sleepCarryMs, which limitFrameTo clears. The frameStart passed in must come from the same clock
// as the one given. frameDueAt stands apart: it neither sleeps nor touches deltaTime.
float fpsCap = 60.0f;
float timeScale = 1.0f;
float deltaTime = 0.0f;
double sleepCarryMs = 0.0;

const FrameClock sdlClock{SDL_GetTicks64, SDL_Delay};
FrameClock gameClock = sdlClock;
uint64_t frameTicks = 0;
uint64_t nextScreenChange = UINT64_MAX;

namespace {

constexpr float shortestFrameSeconds = 0.001f;

// The step of a frame that lasted that long: never nothing, never more than the longest step.
float measuredStep(uint64_t elapsedMs) {
    return elapsedMs == 0 ? shortestFrameSeconds : static_cast<float>(std::min(elapsedMs, longestFrameMs)) / 1000.0f;
}

}  // namespace

float frameBudgetMs() { return fpsCap > 0 ? 1000.0f / fpsCap : 0.0f; }

bool frameDueAt(double now, double& nextFrameAt) {
    const double budget = frameBudgetMs();
    if (now < nextFrameAt - budget / 4) return false;
    // The next time is counted from the grid, not from now, so early or late frames do not shift
    // it. At 60 a second, a frame due at 100 may run at 96, and the next is still due at 116.67;
    // run at 120, more than a budget late, it sets the next to 136.67.
    nextFrameAt = now - nextFrameAt < budget ? nextFrameAt + budget : now + budget;
    return true;
}

void limitFrame(uint64_t frameStart, const FrameClock& clock) {
    const uint64_t elapsed = clock.ticks() - frameStart;
    const double budget = fpsCap > 0 ? 1000.0 / fpsCap : 0.0;
    if (budget > static_cast<double>(elapsed)) {
        // At 60 a second with 5 ms of work, the waits are 11.67, 12.33 and 12 ms: sleeps of 11, 12
        // and 12, so three frames last 50 ms.
        const double wait = budget - static_cast<double>(elapsed) + sleepCarryMs;
        const double whole = std::floor(wait);
        sleepCarryMs = wait - whole;
        clock.delay(static_cast<uint32_t>(whole));
        // The step is the nominal budget, not the time slept, so jitter in the sleep does not
        // reach the game.
        deltaTime = std::min(frameBudgetMs() / 1000.0f, longestStep);
    } else {
        // A frame over its budget has no sleep to lengthen: nothing is owed to the next.
        sleepCarryMs = 0.0;
        deltaTime = measuredStep(elapsed);
    }
    deltaTime = deltaTime * timeScale;
}

void waitForEvent(uint32_t milliseconds) { SDL_WaitEventTimeout(nullptr, static_cast<int>(milliseconds)); }

void limitFrameTo(uint64_t frameStart, uint64_t lengthMs, const FrameClock& clock) {
    const uint64_t due = frameStart + lengthMs;
    uint64_t now = clock.ticks();
    // The ticks are unsigned: without this test a late frame would make due - now wrap to a huge
    // sleep.
    if (now < due) {
        clock.delay(static_cast<uint32_t>(due - now));
        now = clock.ticks();
    }
    sleepCarryMs = 0.0;
    deltaTime = measuredStep(now - frameStart) * timeScale;
}

void limitStillFrame(uint64_t frameStart, const FrameClock& clock, void (*waitForInput)(uint32_t milliseconds)) {
    const uint64_t budget = static_cast<uint64_t>(std::ceil(frameBudgetMs()));
    // With a start at 1000 and a budget of 17, a change at 1100 wakes at 1100, one at 1005 waits
    // until 1017, and none at all wakes at 1250.
    const uint64_t wake = std::max(frameStart + budget, std::min(nextScreenChange, frameStart + longestStillWaitMs));
    const uint64_t now = clock.ticks();
    if (now < wake) waitForInput(static_cast<uint32_t>(wake - now));
    limitFrameTo(frameStart, budget, clock);
}

void screenChangesAt(uint64_t ticks) { nextScreenChange = std::min(nextScreenChange, ticks); }
