// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/GameHarness.h"
#include "support/StdoutCapture.h"

#include "core/Application.h"
#include "core/Assets.h"
#include "core/FrameTimer.h"
#include "core/Scene.h"
#include "core/SceneMachine.h"
#include "core/Settings.h"
#include "render/RenderScene.h"
#include "render/StaticRenderObject.h"
#include "render/UIScene.h"
#include "world/GameWorld.h"

#include <SDL_mixer.h>

#include <cstdlib>

#include <vector>

namespace {

// Checks what the base Scene does by itself when it loads, draws and unloads. The fixture empties
// the UI scene after the harness is set up, so the elements a test finds there come from its own
// `bare.load()`. The tests work on the shared globals: run state, window size, camera, mixer
// volumes and the UI, world and render scenes.
class SceneTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        uiScene->clear();
    }

    Scene bare;  // the base behaviour alone, without any screen's own content
};

TEST_F(SceneTest, LoadResetsTheRunAndReappliesTheVolumes) {
    // Every value set here differs from what load must leave behind, so a field it skipped would
    // fail below.
    runTime = 93.5f;
    timerRunning = false;
    timeScale = 0.0f;
    gameOver = levelCleared = playerDying = playerRespawning = true;
    musicVolume = 100;
    effectsVolume = 33;
    Mix_VolumeMusic(7);
    bare.load();
    EXPECT_EQ(runTime, 0.0f);
    EXPECT_TRUE(timerRunning);
    EXPECT_EQ(timeScale, 1.0f);
    EXPECT_FALSE(gameOver);
    EXPECT_FALSE(levelCleared);
    EXPECT_FALSE(playerDying);
    EXPECT_FALSE(playerRespawning);
    // Passing -1 reads a mixer volume without changing it. Settings are percentages of 128,
    // rounded down: 33 gives 42.24, so 42.
    EXPECT_EQ(Mix_VolumeMusic(-1), 128);
    EXPECT_EQ(Mix_Volume(0, -1), 42);
}

TEST_F(SceneTest, LetterboxMasksCoverEverythingOutsideTheView) {
    struct Case {
        int width, height;
        SDL_Rect view;  // where the 304 by 220 view lands in the window
    };
    // The view is centred at the largest scale that fits: 1824x660 allows 3 by height, so it is
    // 912 wide with (1824 - 912) / 2 = 456 on each side.
    const Case cases[] = {
        {912, 660, {0, 0, 912, 660}},
        {1824, 660, {456, 0, 912, 660}},
        {912, 1200, {0, 270, 912, 660}},
        {3000, 660, {1044, 0, 912, 660}},
    };
    bare.load();
    ASSERT_EQ(uiScene->elements.size(), 4u);
    for (const auto& [id, mask] : uiScene->elements) {
        EXPECT_EQ(mask->texture, textures[TEX_BACKGROUND]);
        EXPECT_EQ(mask->sourceRect, nullptr);
        EXPECT_EQ(mask->transform->size.x, 504.0f);
        EXPECT_EQ(mask->transform->size.y, 479.0f);
    }
    for (const Case& c : cases) {
        windowWidth = c.width;
        windowHeight = c.height;
        camera.position = Vec2(1234, -56);  // masks follow the camera
        // The fit needs the new window size, and the masks are measured only after draw has placed
        // them for it.
        fitCameraToWindow();
        uiScene->draw();
        std::vector<SDL_Rect> rects;
        for (const auto& [id, mask] : uiScene->elements) rects.push_back(worldToScreen(*mask->transform));
        // Relies on the elements being iterated in the order left, right, above, below.
        const SDL_Rect& left = rects[0];
        const SDL_Rect& right = rects[1];
        const SDL_Rect& above = rects[2];
        const SDL_Rect& below = rects[3];
        const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
        EXPECT_TRUE(near(left.x + left.w, c.view.x)) << c.width << "x" << c.height;
        // The mask must also reach the window's edge: at 3000x660 the scale is 3, so its 504 units
        // cover 1512 pixels of a 1044 pixel band.
        EXPECT_LE(left.x, 0) << c.width << "x" << c.height;
        EXPECT_TRUE(near(right.x, c.view.x + c.view.w)) << c.width << "x" << c.height;
        EXPECT_GE(right.x + right.w, c.width) << c.width << "x" << c.height;
        EXPECT_TRUE(near(above.y + above.h, c.view.y)) << c.width << "x" << c.height;
        EXPECT_LE(above.y, 0) << c.width << "x" << c.height;
        EXPECT_TRUE(near(below.y, c.view.y + c.view.h)) << c.width << "x" << c.height;
        EXPECT_GE(below.y + below.h, c.height) << c.width << "x" << c.height;
        EXPECT_TRUE(near(above.x, c.view.x));
        EXPECT_GE(above.x + above.w, c.view.x + c.view.w) << "the band above spans the view's width";
    }
}

TEST_F(SceneTest, UnloadClearsTheUiTheWorldAndThenTheRenderScene) {
    bare.load();
    new StaticRenderObject(Transform(0, 0, 10, 10, 0, 0), LAYER_SCENERY, nullptr, nullptr);
    ASSERT_EQ(renderScene->layers[LAYER_SCENERY].size(), 1u);
    StdoutCapture out;
    bare.unload();
    // The world goes before the render scene, so the object takes its own picture with it.
    EXPECT_EQ(out.take(), "");
    EXPECT_TRUE(uiScene->elements.empty());
    for (const auto& category : gameWorld->objects) EXPECT_TRUE(category.empty());
    for (const auto& layer : renderScene->layers) EXPECT_TRUE(layer.empty());
}

}  // namespace
