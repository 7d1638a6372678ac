#include "GameHarness.h"

#include "core/Application.h"
#include "core/FrameTimer.h"
#include "core/Input.h"
#include "core/SceneMachine.h"
#include "core/Settings.h"
#include "core/Scene.h"
#include "render/Geometry.h"

#include <SDL.h>

#include <cstdlib>

void startHeadlessGame() {
    static const bool started = [] {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (!openWindow()) std::abort();
        createSingletons();
        settings = defaultSettings;
        sceneTable[currentScene]->load();
        return true;
    }();
    (void)started;
}

void resetGameState(int scene) {
    for (bool* flag : {&keyShoot, &keyJump, &keySecondary, &keyLeft, &keyRight, &keyUp, &keyDown, &keyReturn,
                       &keyEscape, &latchDown, &latchUp, &latchLeft, &latchRight, &latchReturn, &latchEscape,
                       &latchShoot, &rebindActive, &quitRequested})
        *flag = false;
    rebindTarget = nullptr;
    settings = defaultSettings;
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    windowWidth = 912;
    windowHeight = 660;
    camera = Transform(0, 0, viewWidth, viewHeight, 0.5f, 0.5f);
    pendingScene = -1;
    lastRequestedScene = MAIN_MENU;
    switchScene(scene);
}

void GameTest::SetUp() {
    startHeadlessGame();
    resetGameState(TITLE_SCREEN);
}

void GameTest::pushKey(int scancode, bool down, bool repeat) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.scancode = static_cast<SDL_Scancode>(scancode);
    SDL_PushEvent(&event);
}

void GameTest::pushResize(int width, int height) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_RESIZED;
    event.window.data1 = width;
    event.window.data2 = height;
    SDL_PushEvent(&event);
}

void GameTest::pushQuit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

void GameTest::stepFrame(float seconds) {
    deltaTime = seconds * timeScale;
    runFrame();
}

void GameTest::stepFrames(int count, float seconds) {
    for (int i = 0; i < count; ++i) stepFrame(seconds);
}
