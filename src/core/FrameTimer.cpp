#include "core/FrameTimer.h"

#include <SDL_timer.h>

#include <algorithm>

float fpsCap = 60.0f;
float timeScale = 1.0f;
float deltaTime = 0.0f;

const FrameClock sdlClock{SDL_GetTicks64, SDL_Delay};

namespace {

// A stall (a dragged window, a suspended machine) must not become one giant step in which bodies tunnel
// through floors; frames longer than this run slower than real time instead.
constexpr uint64_t longestFrameMs = 50;
constexpr float shortestFrameSeconds = 0.001f;

}  // namespace

float frameBudgetMs() { return fpsCap > 0 ? 1000.0f / fpsCap : 0.0f; }

void limitFrame(uint64_t frameStart, const FrameClock& clock) {
    const uint64_t elapsed = clock.ticks() - frameStart;
    const float budget = frameBudgetMs();
    if (fpsCap > 0 && budget > static_cast<float>(elapsed)) {
        clock.delay(static_cast<uint32_t>(budget - static_cast<float>(elapsed)));
        deltaTime = budget / 1000.0f;
    } else if (elapsed == 0) {
        deltaTime = shortestFrameSeconds;
    } else {
        deltaTime = static_cast<float>(std::min(elapsed, longestFrameMs)) / 1000.0f;
    }
    deltaTime = deltaTime * timeScale;
}
