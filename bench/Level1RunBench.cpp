#include "BenchGame.h"

#include "core/Application.h"
#include "core/FrameTimer.h"
#include "core/Input.h"
#include "core/Scene.h"
#include "core/SceneMachine.h"
#include "render/AnimationManager.h"
#include "render/ArtFrame.h"
#include "render/RenderScene.h"
#include "render/UIScene.h"
#include "world/GameWorld.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

constexpr int longestRun = 4 * 60 * 60;

// The frame as the frame loop runs it; `composed` false draws every picture scaled straight to the window,
// as the game did before it composed frames at the art's resolution.
void runLevelFrame(bool composed) {
    pollInput();
    sceneStep();
    animationManager.stepAll();
    if (composed) {
        beginArtFrame();
    } else {
        SDL_RenderClear(renderer);
    }
    renderScene->draw();
    if (showColliders) gameWorld->drawColliders();
    uiScene->draw();
    if (composed) endArtFrame();
    SDL_RenderPresent(renderer);
}

void resizeTo(int width, int height) {
    SDL_SetWindowSize(window, width, height);
    SDL_PumpEvents();
    windowWidth = width;
    windowHeight = height;
}

// The player of the scripted whole-run test, by keys: runs right firing, jumps every second, throws a grenade
// every three seconds, in the collider overlay's mode that keeps him alive. One iteration is the whole run
// from the quay until the level ends or four minutes pass; the counters are its frames' times.
void level1ScriptedRun(benchmark::State& state) {
    if (!startBenchGame(state)) return;
    const bool composed = state.range(0) == 1;
    resizeTo(static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    std::vector<double> frameMs;
    for (auto _ : state) {
        state.PauseTiming();
        showColliders = true;
        enterScene(LEVEL1);
        frameMs.clear();
        state.ResumeTiming();
        for (int frame = 0; frame < longestRun && currentScene == LEVEL1; ++frame) {
            keyShoot = frame % 2 == 0;
            keyJump = frame % 60 < 20;
            keySecondary = frame % 180 == 90;
            keyRight = true;
            deltaTime = 1.0f / 60;
            const auto start = std::chrono::steady_clock::now();
            runLevelFrame(composed);
            frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    showColliders = false;
    std::sort(frameMs.begin(), frameMs.end());
    const auto at = [&](double share) { return frameMs[static_cast<size_t>(share * static_cast<double>(frameMs.size() - 1))]; };
    state.counters["frames"] = static_cast<double>(frameMs.size());
    state.counters["p50_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["worst_ms"] = frameMs.back();
    enterScene(TITLE_SCREEN);
    resizeTo(912, 660);
}
BENCHMARK(level1ScriptedRun)
    ->ArgNames({"composed", "width", "height"})
    ->Args({0, 912, 660})
    ->Args({1, 912, 660})
    ->Args({0, 1920, 1080})
    ->Args({1, 1920, 1080})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
