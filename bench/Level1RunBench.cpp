// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchGame.h"

#include "drivers/ScriptedPlayer.h"

#include "core/Application.h"
#include "core/FrameTimer.h"
#include "core/Input.h"
#include "core/Random.h"
#include "core/SceneMachine.h"
#include "core/Scene.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

namespace {

constexpr int longestRun = 6 * 60 * 60;

void resizeTo(int width, int height) {
    SDL_SetWindowSize(window, width, height);
    SDL_PumpEvents();
    windowWidth = width;
    windowHeight = height;
}

// The regression test's winning run of Level 1, by the same player on the same seed: from the quay through the
// helicopter, the houses and the ramp to the machine on top, which falls, in the collider overlay's mode that
// keeps him alive. Each frame is the game's whole frame (input, scene step, animations, the frame composed at
// the art's resolution and scaled to the window, present) at the fixed step; the counters are their times,
// rests included, and whether the run reached the victory screen.
void level1ScriptedRun(benchmark::State& state) {
    if (!startBenchGame(state)) return;
    resizeTo(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::vector<double> frameMs;
    bool won = false;
    const auto timedFrame = [&] {
        deltaTime = timeScale / 60;
        const auto start = std::chrono::steady_clock::now();
        runFrame();
        frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    };
    for (auto _ : state) {
        state.PauseTiming();
        std::srand(Level1Player::seed);
        seedRandomUnit(Level1Player::seed);
        showColliders = true;
        enterScene(LEVEL1);
        Level1Player player;
        frameMs.clear();
        state.ResumeTiming();
        for (int frame = 0; frame < longestRun && currentScene == LEVEL1; ++frame) {
            player.holdKeys(frame);
            timedFrame();
            if (player.restsAfter(frame))
                for (int rest = 0; rest < Level1Player::restFrames; ++rest) timedFrame();
        }
        state.PauseTiming();
        won = currentScene == VICTORY_SCREEN;
        player.keys.releaseAll();
        pollInput();
        state.ResumeTiming();
    }
    showColliders = false;
    std::sort(frameMs.begin(), frameMs.end());
    const auto at = [&](double share) { return frameMs[static_cast<size_t>(share * static_cast<double>(frameMs.size() - 1))]; };
    state.counters["frames"] = static_cast<double>(frameMs.size());
    state.counters["won"] = won ? 1 : 0;
    state.counters["p50_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["worst_ms"] = frameMs.back();
    enterScene(TITLE_SCREEN);
    resizeTo(912, 660);
}
BENCHMARK(level1ScriptedRun)
    ->ArgNames({"width", "height"})
    ->Args({912, 660})
    ->Args({1920, 1080})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
