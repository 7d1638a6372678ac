// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Scene;

enum SceneId : int {
    TITLE_SCREEN,
    MAIN_MENU,
    LEVEL_SELECT,
    DIFFICULTY_SELECT,
    LEADERBOARD_SELECT,
    OPTIONS,
    LEVEL1,
    LEVEL1_HARD,
    LEVEL2,
    SURVIVAL,
    GAME_OVER,
    VICTORY_SCREEN,
    LEADERBOARD,
    RETRY,
    CREDITS_SCREEN,
};
inline constexpr int sceneCount = 15;

extern Scene* sceneTable[sceneCount];
extern int currentScene;
extern int pendingScene;        // -1 for none; applied at the start of the next scene step
extern int lastRequestedScene;  // the last request applied from pendingScene

// Run globals, reset by every scene's load.
extern float runTime;
extern bool timerRunning;
extern bool gameOver;
extern bool levelCleared;
extern bool playerDying;
extern bool playerRespawning;

void switchScene(int id);
// Applies a pending request or the key- and flag-driven transitions, then updates the current scene.
void sceneStep();
