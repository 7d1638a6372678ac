// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Scene.h"

#include "core/Assets.h"
#include "core/FrameTimer.h"
#include "core/SceneMachine.h"
#include "core/Sound.h"
#include "render/UIScene.h"
#include "world/GameWorld.h"
#include "render/RenderScene.h"

namespace {

// Big enough to cover the extra world a window of any shape shows around the 304 by 220 view.
constexpr float maskWidth = 504.0f;
constexpr float maskHeight = 479.0f;

struct Mask {
    Vec2 anchor;
    Vec2 pivot;
};

constexpr Mask letterboxMasks[] = {
    {{0, 0}, {1, 0}},  // left of the view
    {{1, 0}, {0, 0}},  // right of the view
    {{0, 0}, {0, 1}},  // above the view
    {{0, 1}, {0, 0}},  // below the view
};

}  // namespace

void Scene::load() {
    for (const Mask& mask : letterboxMasks)
        uiScene->addElement(Transform(Vec2(0, 0), Vec2(maskWidth, maskHeight), mask.pivot), mask.anchor,
                            textures[TEX_BACKGROUND], nullptr);
    runTime = 0.0f;
    timerRunning = true;
    timeScale = 1.0f;
    gameOver = false;
    levelCleared = false;
    playerDying = false;
    playerRespawning = false;
    sound->applyVolumes();
}

void Scene::update() {}

void Scene::unload() {
    uiScene->clear();
    gameWorld->clear();
    renderScene->clear();
}
