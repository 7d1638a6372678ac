// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ByteFiles.h"
#include "support/GameHarness.h"
#include "support/ScreenPixels.h"
#include "support/TempWorkDir.h"

#include "core/Application.h"
#include "core/Scene.h"
#include "core/SceneMachine.h"
#include "core/Settings.h"
#include "render/UIScene.h"

#include <SDL.h>

#include <cstdlib>

namespace {

// Asks to quit from its update and puts a blue picture over the whole view in the same frame.
class QuittingScene : public Scene {
public:
    void update() override {
        ++updates;
        uiScene->addElement(Transform(0, 0, viewWidth, viewHeight, 0, 0), Vec2(0, 0), blue, nullptr);
        // Only raises the flag; the loop still has to draw the element added above.
        quitRequested = true;
    }

    // Made and destroyed by the test, not by the scene.
    SDL_Texture* blue = nullptr;
    int updates = 0;
};

class FrameLoopTest : public GameTest {};

TEST_F(FrameLoopTest, TheFrameThatAsksToQuitIsStillDrawnAndPresented) {
    QuittingScene quitting;
    quitting.blue = solidTexture({0, 0, 255, 255});
    Scene* const real = sceneTable[currentScene];
    sceneTable[currentScene] = &quitting;
    runGame();
    sceneTable[currentScene] = real;

    EXPECT_EQ(quitting.updates, 1);
    EXPECT_TRUE(readScreen().at(456, 330) == (SDL_Color{0, 0, 255, 255})) << "the last frame reached the window";
    // The element was given the blue texture, so it is removed before the texture is destroyed.
    uiScene->clear();
    SDL_DestroyTexture(quitting.blue);
}

// Remembers the settings the first scene found when it was loaded.
class FirstScene : public Scene {
public:
    void load() override {
        // Read before the base class loads, so the value is what start-up had already put there.
        shootKeyAtLoad = shootKey;
        Scene::load();
    }
    // Differs from the stored 26, so a load that never ran fails the test.
    int shootKeyAtLoad = -1;
};

TEST(StartUpOrderTest, TheTitleScreenLoadsAfterTheDataFiles) {
    // This style runs the statement in a freshly started test process, not in a plain fork of the
    // current one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            TempWorkDir dir;
            Bytes stored;
            for (int32_t field : {26, 27, 6, 50, 50}) appendInt32(stored, field);
            writeBytes(settingsPath(), stored);
            FirstScene first;
            sceneTable[TITLE_SCREEN] = &first;
            const bool started = startUp();
            std::exit(started && first.shootKeyAtLoad == 26 && renderer != nullptr ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
