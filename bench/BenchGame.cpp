// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchGame.h"

#include "core/Application.h"
#include "core/Assets.h"
#include "core/GameFolders.h"
#include "core/Input.h"
#include "core/Scene.h"
#include "core/SceneMachine.h"
#include "core/Settings.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

// The first benchmark to ask brings the game up, and the outcome is kept for the whole process:
// later calls reuse it, and a failed start is not retried but skips every benchmark that asks.
enum class Start { READY, NO_ASSETS, NO_WINDOW };

Start bringUp() {
    // The first texture's file answers for the whole tree, before any window is opened.
    if (!std::filesystem::is_regular_file(assetPath(texturePaths[0]))) return Start::NO_ASSETS;
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!openWindow()) return Start::NO_WINDOW;
    createSingletons();
    loadAssets();
    settings = defaultSettings;
    sceneTable[currentScene]->load();
    return Start::READY;
}

}  // namespace

bool startBenchGame(benchmark::State& state) {
    static const Start start = bringUp();
    if (start == Start::NO_ASSETS)
        state.SkipWithError("no generated assets here: build, then run from the project root");
    else if (start == Start::NO_WINDOW)
        state.SkipWithError("SDL could not open a window");
    return start == Start::READY;
}

void enterScene(int scene) {
    // The keys are globals that outlast a scene: level1Frame can end with keyRight still true,
    // which would carry over into the next run.
    for (bool* key : {&keyShoot, &keyJump, &keySecondary, &keyLeft, &keyRight, &keyUp, &keyDown, &keyReturn,
                      &keyEscape})
        *key = false;
    pendingScene = -1;
    switchScene(scene);
}
