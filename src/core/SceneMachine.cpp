// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SceneMachine.h"

#include "core/Application.h"
#include "core/Input.h"
#include "core/Sound.h"
#include "levels/Level1.h"
#include "levels/Level1Hard.h"
#include "levels/Level2.h"
#include "levels/Survival.h"
#include "screens/CreditsScreen.h"
#include "screens/DifficultySelect.h"
#include "screens/GameOver.h"
#include "screens/Leaderboard.h"
#include "screens/LeaderboardSelect.h"
#include "screens/LevelSelect.h"
#include "screens/MainMenu.h"
#include "screens/Options.h"
#include "screens/Retry.h"
#include "screens/TitleScreen.h"
#include "screens/VictoryScreen.h"

namespace {

TitleScreen titleScreen;
MainMenu mainMenu;
LevelSelect levelSelect;
DifficultySelect difficultySelect;
LeaderboardSelect leaderboardSelect;
Options options;
Level1 level1;
Level1Hard level1Hard;
Level2 level2;
Survival survival;
GameOver gameOverScreen;
VictoryScreen victoryScreen;
Leaderboard leaderboard;
Retry retry;
CreditsScreen creditsScreen;

bool escapePressed() { return justPressed(keyEscape, latchEscape); }
bool returnPressed() { return justPressed(keyReturn, latchReturn); }

void backOnEscape(int target) {
    if (escapePressed()) switchScene(target);
}

// The transitions driven by keys or by the end-of-run flags. They run before the scene's update and share
// its latches, so a press that triggers one is consumed.
void applyTransitions() {
    switch (currentScene) {
    case TITLE_SCREEN:
        if (escapePressed()) quitRequested = true;
        if (returnPressed()) switchScene(MAIN_MENU);
        break;
    case MAIN_MENU:
        backOnEscape(TITLE_SCREEN);
        break;
    case LEVEL_SELECT:
    case LEADERBOARD_SELECT:
    case OPTIONS:
    case GAME_OVER:
    case LEADERBOARD:
        backOnEscape(MAIN_MENU);
        break;
    case DIFFICULTY_SELECT:
        backOnEscape(LEVEL_SELECT);
        break;
    case LEVEL1:
    case LEVEL1_HARD:
    case LEVEL2:
        // Entering GAME_OVER clears levelCleared, so game over wins when both are set.
        if (gameOver) switchScene(GAME_OVER);
        if (levelCleared) switchScene(VICTORY_SCREEN);
        break;
    case SURVIVAL:
        if (gameOver) switchScene(RETRY);
        break;
    case CREDITS_SCREEN:
        if (escapePressed() || returnPressed()) {
            sound->stopMusic();
            switchScene(MAIN_MENU);
        }
        break;
    default:
        break;
    }
}

}  // namespace

Scene* sceneTable[sceneCount]{
    &titleScreen, &mainMenu, &levelSelect, &difficultySelect, &leaderboardSelect,
    &options,     &level1,   &level1Hard,  &level2,           &survival,
    &gameOverScreen, &victoryScreen, &leaderboard, &retry,    &creditsScreen,
};
int currentScene = TITLE_SCREEN;
int pendingScene = -1;
int lastRequestedScene = MAIN_MENU;

float runTime = 0.0f;
bool timerRunning = true;
bool gameOver = false;
bool levelCleared = false;
bool playerDying = false;
bool playerRespawning = false;

void switchScene(int id) {
    sceneTable[currentScene]->unload();
    currentScene = id;
    sceneTable[currentScene]->load();
}

void sceneStep() {
    if (pendingScene != -1) {
        // Taken before the switch, so that a request the new scene makes in its own load waits for the
        // next frame instead of being wiped.
        const int requested = pendingScene;
        pendingScene = -1;
        switchScene(requested);
        lastRequestedScene = requested;
    } else {
        applyTransitions();
    }
    sceneTable[currentScene]->update();
}
