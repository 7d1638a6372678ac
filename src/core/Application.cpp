// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Application.h"

#include "core/Assets.h"
#include "core/DisplayChoices.h"
#include "core/FrameTimer.h"
#include "core/Input.h"
#include "core/OneLine.h"
#include "core/PageWarmer.h"
#include "core/PictureDecoder.h"
#include "core/Platform.h"
#include "core/RecordedRun.h"
#include "core/RendererChoice.h"
#include "core/SaveData.h"
#include "core/Scene.h"
#include "core/SceneMachine.h"
#include "core/Settings.h"
#include "core/Sound.h"
#include "render/AnimationManager.h"
#include "render/ArtFrame.h"
#include "render/RenderScene.h"
#include "render/UIScene.h"
#include "world/GameWorld.h"

#include <SDL.h>

#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>

int windowWidth = 912;
int windowHeight = 660;
bool quitRequested = false;
bool showColliders = false;
bool startFullscreen = false;
SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;

namespace {

int uiIdCounter = 0;

// What the frame loop leaves behind when it ends: a recording, the display choices.
void finishRun() {
    finishRecordedRun();
    saveDisplayChoices();
}

// Once the pictures are read, the rest of the load (stand-ins, effects, the title's scene) takes a few
// milliseconds.
constexpr std::chrono::milliseconds loadTooShortToShow{16};
// Past 1920 by 1080.
constexpr size_t bigWindowBytes = size_t{8} << 20;

bool reportFailure(const char* what) {
    printErrorLine(std::string("cannot start: ") + what + ": " + SDL_GetError());
    return false;
}

// A menu or a pause, with no scene asked for (it comes at the next frame): a longer step changes nothing.
bool nothingStepsOnTime() { return pendingScene == -1 && (timeScale == 0 || gameWorld->empty()); }

// A replay's input comes with its frames, and SDL polls pads every millisecond instead of waiting.
bool inputWakesTheLoop() { return !replaying() && SDL_NumJoysticks() == 0; }

}  // namespace

float aspectRatio() { return static_cast<float>(windowWidth) / static_cast<float>(windowHeight); }

int newUiId() { return uiIdCounter++; }

// With no window system SDL falls back to drivers that show nothing, and the game would run unseen for
// ever. They are only for whoever asks for them by name (the tests do).
bool invisibleDriverChosen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::getenv("SDL_VIDEODRIVER") != nullptr) return false;
    if (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0) return false;
    printErrorLine(std::string("cannot start: no display to open a window on (only SDL's ") + driver +
                   " video driver works)");
    return true;
}

bool openWindow() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return reportFailure("SDL video did not start");
    if (invisibleDriverChosen()) return false;
    // The game has no use for the mouse: its events would only wake a still screen.
    for (Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_MOUSEWHEEL})
        SDL_EventState(type, SDL_IGNORE);
    // Without an audio device the game still runs, silent: the mixer then plays nothing.
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    // Without it the keyboard alone plays; pads plugged in later are announced through the event queue.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    const Uint32 fullscreen = startFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    window = SDL_CreateWindow("Korvaxe", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowWidth,
                              windowHeight, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | fullscreen);
    if (window == nullptr) return reportFailure("no window");
    // A start in fullscreen or at a chosen size is fitted at once, not at the first resize.
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    resizeWindow(width, height);
    renderer = createFastestRenderer(window);
    if (renderer == nullptr) return reportFailure("no renderer");
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    return true;
}

void createSingletons() {
    sound = new Sound();
    renderScene = new RenderScene();
    gameWorld = new GameWorld();
    uiScene = new UIScene();
}

bool startUp() {
    // A development switch only: nothing in the game's controls shows the boxes.
    showColliders = std::getenv("KORVAXE_COLLIDERS") != nullptr;
    startDecodingTextures();
    if (!openWindow()) return false;
    // A big window's pixels are fresh memory that the first picture shown would fault in page by page on the
    // game's thread (tens of milliseconds at 4K); other cores fault them in while the load goes on.
    SDL_Surface* screen = softwareRenderer(renderer) ? SDL_GetWindowSurface(window) : nullptr;
    const size_t screenBytes = screen != nullptr ? static_cast<size_t>(screen->pitch) * static_cast<size_t>(screen->h) : 0;
    PageWarmer windowPages(screen != nullptr ? static_cast<unsigned char*>(screen->pixels) : nullptr,
                           screenBytes >= bigWindowBytes ? screenBytes : 0, PictureDecoder::defaultWorkerCount());
    createSingletons();
    setWindowIcon();
    // A load that is over before the next frame would be due has nothing to show the loading picture for.
    if (!texturesReadWithin(loadTooShortToShow)) {
        windowPages.finish();
        showLoadingScreen();
    }
    loadAssets();
    loadSettings();
    loadData();
    beginRecordedRun();
    sceneTable[currentScene]->load();
    // The window's pages are all in before the first frame draws into them.
    windowPages.finish();
    return true;
}

bool runFrame() {
    frameTicks = gameClock.ticks();
    nextScreenChange = UINT64_MAX;
    const uint64_t presentedBefore = framesPresented;
    pollInput();
    stepRecordedRun();
    sceneStep();
    animationManager.stepAll();
    beginArtFrame();
    renderScene->draw();
    if (showColliders) gameWorld->drawColliders();
    uiScene->draw();
    presentArtFrame();
    return framesPresented == presentedBefore && nothingStepsOnTime() && inputWakesTheLoop();
}

void runGame() { runFrameLoop(runFrame, finishRun); }

void shutDown() {
    freeTextures();
    freeArtFrame();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
}
