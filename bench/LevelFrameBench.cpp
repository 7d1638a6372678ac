// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchGame.h"

#include "core/Application.h"
#include "core/FrameTimer.h"
#include "core/Input.h"
#include "core/SceneMachine.h"
#include "render/AnimationManager.h"
#include "render/RenderScene.h"
#include "world/GameWorld.h"

#include <benchmark/benchmark.h>

#include <cstddef>

namespace {

// The result is the average frame of the level's first five seconds of play.
constexpr int framesPerRun = 300;
constexpr int framesBetweenShots = 10;

size_t liveObjects() {
    size_t count = 0;
    for (const auto& category : gameWorld->objects) count += category.size();
    return count;
}

size_t renderObjects() {
    size_t count = 0;
    for (const auto& layer : renderScene->layers) count += layer.size();
    return count;
}

// One whole frame of Level 1 as the frame loop runs it (input, scene step with the world and the collision
// pass, animations, the render scene, the UI, present) on the software renderer, with the real assets.
// range(0) 0: the player stands at the start while the enemies come; 1: it runs right firing six shots a
// second. Should the last life be lost before the end, the level starts over.
void level1Frame(benchmark::State& state) {
    if (!startBenchGame(state)) return;
    const bool runAndGun = state.range(0) == 1;
    enterScene(LEVEL1);
    int frame = 0;
    size_t objects = 0;
    size_t pictures = 0;
    size_t controllers = 0;
    for (auto _ : state) {
        if (currentScene != LEVEL1) {
            state.PauseTiming();
            enterScene(LEVEL1);
            state.ResumeTiming();
        }
        keyRight = runAndGun;
        if (runAndGun && frame % framesBetweenShots == 0) keyShoot = true;
        deltaTime = 1.0f / 60;
        runFrame();
        ++frame;
        objects += liveObjects();
        pictures += renderObjects();
        controllers += animationManager.controllers.size();
    }
    const auto perFrame = [&](size_t total) {
        return benchmark::Counter(static_cast<double>(total) / static_cast<double>(state.iterations()));
    };
    state.counters["objects"] = perFrame(objects);
    state.counters["pictures"] = perFrame(pictures);
    state.counters["animations"] = perFrame(controllers);
    state.SetItemsProcessed(state.iterations());
    enterScene(TITLE_SCREEN);
}
BENCHMARK(level1Frame)->ArgName("runAndGun")->Arg(0)->Arg(1)->Iterations(framesPerRun)->Unit(benchmark::kMicrosecond);

}  // namespace
