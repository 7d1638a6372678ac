// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/GameOver.h"

#include "core/Assets.h"
#include "core/SceneMachine.h"
#include "core/Sound.h"
#include "screens/EndOfRun.h"
#include "screens/FrontEnd.h"

namespace {

// Offers a retry or the main menu after a lost level. The load method builds the two entries,
// update turns a confirmed one into pendingScene, and unload takes the menu down. The enumerators
// must keep the order of the texts in load.
enum Entry : int { RETRY_LEVEL, RETURN_TO_MENU };

}  // namespace

void GameOver::load() {
    menu = openLostRunScreen({"RETRY", "RETURN TO MENU"});
    Scene::load();
}

void GameOver::update() {
    fadeIn();
    if (moveHighlight(*menu) || !confirmPressed()) return;
    if (menu->selected == RETRY_LEVEL) {
        // The level that was lost, from its start.
        pendingScene = lastRequestedScene;
    } else if (menu->selected == RETURN_TO_MENU) {
        sound->playMusic(musicTracks[MUS_MAIN_MENU], true);
        pendingScene = MAIN_MENU;
    }
}

void GameOver::unload() { closeMenuScreen(*this, menu); }
