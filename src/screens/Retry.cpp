// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/Retry.h"

#include "core/SceneMachine.h"
#include "render/UIScene.h"
#include "screens/EndOfRun.h"
#include "screens/FrontEnd.h"

namespace {

enum Entry : int { RETRY_RUN, SUBMIT, RETURN_TO_MENU };

}  // namespace

void Retry::load() {
    // Still the run's time: the base load below resets it.
    survivalTime = runTime;
    menu = openLostRunScreen({"RETRY", "SUBMIT CURRENT SCORE", "RETURN TO MENU"});
    uiScene->addText(timeText(survivalTime), Vec2(0, 32), Vec2(0.5f, 0.5f), Vec2(0.5f, 0.5f), false, true);
    Scene::load();
}

void Retry::update() {
    fadeIn();
    if (moveHighlight(*menu) || !confirmPressed()) return;
    switch (menu->selected) {
    case RETRY_RUN:
        pendingScene = lastRequestedScene;
        break;
    case SUBMIT:
        pendingScene = VICTORY_SCREEN;
        break;
    case RETURN_TO_MENU:
        // No music call: the menu starts its theme only when none is playing.
        pendingScene = MAIN_MENU;
        break;
    }
}

void Retry::unload() { closeMenuScreen(*this, menu); }
