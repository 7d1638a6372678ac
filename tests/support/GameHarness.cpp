/*
 * Runs the game without a real display or sound device and lets tests feed it input and advance it
 * one frame at a time. Startup happens once per process, so tests share the same global state, and
 * resetGameState() is what separates them. The push helpers only queue SDL events; a test then
 * calls stepFrame(), which sets the frame time and runs the game's own frame function.
 */
#include "GameHarness.h"

#include "drivers/ScriptedPlayer.h"

#include "core/Application.h"
#include "core/Assets.h"
#include "core/DisplayChoices.h"
#include "core/FrameTimer.h"
#include "core/Input.h"
#include "core/RecordedRun.h"
#include "core/SceneMachine.h"
#include "core/Settings.h"
#include "render/ArtFrame.h"
#include "core/Scene.h"
#include "render/Geometry.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <utility>

// The static initializer runs on the first call only, so later calls cost nothing. The drivers are
// set without overwriting, so values already in the environment win, and a window that fails to
// open aborts the whole test program.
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

// Each table slot is nulled as its sound is freed, so a repeated call passes null, which SDL_mixer
// ignores.
void freeAudio() {
    for (Mix_Music*& track : musicTracks) Mix_FreeMusic(std::exchange(track, nullptr));
    for (Mix_Chunk*& chunk : soundChunks) Mix_FreeChunk(std::exchange(chunk, nullptr));
}

void resetGameState(int scene) {
    resetRecordedRun();
    gameClock = sdlClock;
    releaseAllInput();
    for (bool* flag : {&latchDown, &latchUp, &latchLeft, &latchRight, &latchReturn, &latchEscape,
                       &latchShoot, &rebindActive, &quitRequested})
        *flag = false;
    rebindTarget = nullptr;
    loadDisplayChoices();  // forgets what earlier tests changed, so nothing of theirs is saved
    integerScaling = false;
    presentArtFrameAgain();
    settings = defaultSettings;
    // Events a previous test queued but never stepped would otherwise reach the next test's first
    // frame.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    windowWidth = 912;
    windowHeight = 660;
    camera = Transform(0, 0, viewWidth, viewHeight, 0.5f, 0.5f);
    pendingScene = -1;
    lastRequestedScene = MAIN_MENU;
    // Comes last so that the scene is entered with the settings, camera and window size already
    // reset.
    switchScene(scene);
}

void GameTest::SetUp() {
    startHeadlessGame();
    resetGameState(TITLE_SCREEN);
}

void GameTest::pushKey(int scancode, bool down, bool repeat) { pushKeyEvent(scancode, down, repeat); }

void GameTest::pushResize(int width, int height) { pushWindowEvent(SDL_WINDOWEVENT_RESIZED, width, height); }

// The event is zeroed first, so fields not set here, such as the window ID, are 0.
void GameTest::pushWindowEvent(int windowEvent, int data1, int data2) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(windowEvent);
    event.window.data1 = data1;
    event.window.data2 = data2;
    SDL_PushEvent(&event);
}

void GameTest::pushPadButton(int pad, int button, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    event.cbutton.which = pad;
    event.cbutton.button = static_cast<Uint8>(button);
    event.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&event);
}

void GameTest::pushPadAxis(int pad, int axis, int value) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.which = pad;
    event.caxis.axis = static_cast<Uint8>(axis);
    event.caxis.value = static_cast<Sint16>(value);
    SDL_PushEvent(&event);
}

void GameTest::pushPadRemoved(int pad) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERDEVICEREMOVED;
    event.cdevice.which = pad;
    SDL_PushEvent(&event);
}

void GameTest::pushQuit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

void GameTest::stepFrame(float seconds) {
    // The scale is applied here, so `seconds` is time before scaling: with a timeScale of 0.5,
    // 0.02 reaches the game as 0.01.
    deltaTime = seconds * timeScale;
    runFrame();
}

void GameTest::stepFrames(int count, float seconds) {
    for (int i = 0; i < count; ++i) stepFrame(seconds);
}
