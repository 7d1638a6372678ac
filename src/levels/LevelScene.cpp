// SPDX-License-Identifier: GPL-3.0-or-later
#include "levels/LevelScene.h"

#include "core/Assets.h"
#include "core/FrameTimer.h"
#include "core/Input.h"
#include "core/SceneMachine.h"
#include "core/Sound.h"
#include "levels/LevelRun.h"
#include "render/UIScene.h"
#include "render/VerticalMenu.h"
#include "world/GameWorld.h"

#include <SDL.h>

#include <cstdio>

namespace {

// The camera starts on world x 0 to 304, y 2 to 222.
constexpr Vec2 cameraStart{152, 112};

// The values must follow the order of the texts togglePause gives the menu, because runPauseMenu
// compares them with its selected index.
enum PauseEntry : int { CONTINUE, RETURN_TO_MENU };

std::string ammoText() { return ammo == 0 ? "[]" : std::to_string(ammo); }

}  // namespace

// Each part is cut off, not rounded: 75.5 seconds gives 75 / 60 = 1 minute, 75 % 60 = 15 seconds
// and 7550 % 100 = 50 hundredths, so "01:15.50".
std::string formatRunTime(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d.%02d", static_cast<int>(seconds / 60), static_cast<int>(seconds) % 60,
                  static_cast<int>(100 * seconds) % 100);
    return text;
}

LevelScene::LevelScene(const LevelFrame& frame) : frame(frame) {}

void LevelScene::load() {
    loadFrame();
    Scene::load();
}

// The reset comes first because addHud builds its labels from ammo, grenades and lives. A level
// that calls this directly, as Survival does, must call Scene::load itself afterwards.
void LevelScene::loadFrame() {
    resetRunGlobals(frame.arena);
    camera.position = cameraStart;
    cameraTarget.position = cameraStart;
    gameWorld->addScreenEdgeBoxes();
    buildContent();
    addHud();
    pauseMenu = nullptr;
    addFadeOverlay();
    sound->playMusic(musicTracks[frame.music], true);
    if (frame.missionCall) sound->playSound(soundChunks[SFX_MISSION1]);
}

void LevelScene::addHud() {
    const Vec2 topLeft(0, 0), topRight(1, 0), bottomCentre(0.5f, 1);
    // In the arena scoreLabel and livesLabel stay at -1, so refreshHud has to skip them under the
    // same condition.
    if (!frame.arena) scoreLabel = uiScene->addText("SCORE:", Vec2(-4, -4), topRight, topRight, true, true);
    // The arena has no score: its time stands in the score's place.
    timeLabel = uiScene->addText("00:00.00", Vec2(-4, frame.arena ? -4 : -16), topRight, topRight, true, true);
    uiScene->addElement(Transform(Vec2(4, -4), Vec2(62, 19), Vec2(0, 0)), topLeft, textures[TEX_AMMO], nullptr);
    const Vec2 centred(0.5f, 0.5f);
    ammoLabel = uiScene->addText(ammoText(), Vec2(20, -17), topLeft, centred, true, false);
    grenadesLabel = uiScene->addText(std::to_string(grenades), Vec2(51, -17), topLeft, centred, true, false);
    if (!frame.arena)
        livesLabel = uiScene->addText("LIVES:" + std::to_string(lives), Vec2(4, -27), topLeft, topLeft, true, true);
    uiScene->addText(frame.title, Vec2(0, 4), bottomCentre, bottomCentre, true, true);
}

void LevelScene::addFadeOverlay() {
    // Multiplies everything below it: white leaves the picture as it is, darker colours fade it.
    SDL_Texture* white = textures[TEX_WHITE];
    // The colour and blend mode belong to the shared texture, not to this element, so a tint left
    // by an earlier fade would last into this level without the reset.
    SDL_SetTextureColorMod(white, 255, 255, 255);
    SDL_SetTextureBlendMode(white, SDL_BLENDMODE_MOD);
    uiScene->setTopElement(Transform(Vec2(0, 0), Vec2(304, 225), Vec2(0.5f, 0.5f)), Vec2(0.5f, 0.5f), white, nullptr);
}

// The world moves first, then the timer and the level's own step, and the HUD comes last to show
// this frame's changes. The pause menu runs before the pause key is checked, so a menu opened in
// this frame takes its first input in the next one.
void LevelScene::update() {
    // Also while paused: the pause works by a zero time step.
    gameWorld->update();
    gameWorld->resolveCollisions();
    gameWorld->processRemovals();
    if (timerRunning || frame.timerAlwaysRuns) runTime += deltaTime;
    stepLevel();
    if (paused) runPauseMenu();
    // A window left for another (or minimised) pauses as Escape would, and never unpauses.
    const bool escape = justPressed(keyEscape, latchEscape);
    if (focusLost ? !paused : escape) togglePause();
    refreshHud();
}

void LevelScene::unload() {
    // A level can be left with the menu still open; when it was closed before, the pointer is null
    // and the delete does nothing.
    delete pauseMenu;
    pauseMenu = nullptr;
    Scene::unload();
}

void LevelScene::runPauseMenu() {
    // The menu is gone only in the frame that chose to leave for the main menu.
    if (pauseMenu == nullptr) return;
    // One action per frame at most: down goes before up, and up before the two confirming keys.
    if (justPressed(keyDown, latchDown)) {
        pauseMenu->next();
    } else if (justPressed(keyUp, latchUp)) {
        pauseMenu->previous();
    } else if (justPressed(keyShoot, latchShoot) || justPressed(keyReturn, latchReturn)) {
        const int chosen = pauseMenu->selected;
        if (chosen == CONTINUE) {
            // This frees pauseMenu, so neither branch may use it afterwards.
            closePause();
            timeScale = 1.0f;
            paused = false;
        } else if (chosen == RETURN_TO_MENU) {
            // paused and timeScale stay: the main menu's load resets them.
            pendingScene = MAIN_MENU;
            closePause();
            sound->playMusic(musicTracks[MUS_MAIN_MENU], true);
        }
    }
}

// Flips the flag first, then builds or removes the menu to match it.
void LevelScene::togglePause() {
    paused = !paused;
    if (paused) {
        pausePanel = uiScene->addElement(Transform(Vec2(0, 0), Vec2(160, 68), Vec2(0.5f, 0.5f)), Vec2(0.5f, 0.5f),
                                         textures[TEX_WINDOW], nullptr);
        pauseTitleLabel = uiScene->addText("PAUSE", Vec2(0, 29), Vec2(0.5f, 0.5f), Vec2(0.5f, 0), true, false);
        pauseMenu = new VerticalMenu({"CONTINUE", "RETURN TO MENU"}, 4);
        // update keeps running, but steps that count in deltaTime, such as the run timer and
        // Survival's wave countdown, stand still.
        timeScale = 0.0f;
    } else {
        closePause();
        timeScale = 1.0f;
    }
}

// Only pauseMenu is cleared and so tells whether a menu is open; the panel and title ids keep
// their old values.
void LevelScene::closePause() {
    uiScene->removeElement(pausePanel);
    uiScene->removeText(pauseTitleLabel);
    delete pauseMenu;
    pauseMenu = nullptr;
}

void LevelScene::refreshHud() {
    if (!frame.arena) {
        uiScene->setText(scoreLabel, "SCORE:" + std::to_string(score));
        uiScene->setText(livesLabel, "LIVES:" + std::to_string(lives));
    }
    uiScene->setText(timeLabel, formatRunTime(runTime));
    uiScene->setText(ammoLabel, ammoText());
    uiScene->setText(grenadesLabel, std::to_string(grenades));
}
