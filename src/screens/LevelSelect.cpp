// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/LevelSelect.h"

#include "core/SceneMachine.h"
#include "screens/FrontEnd.h"

namespace {

// The scene each entry leads to, in menu order.
constexpr int targets[] = {DIFFICULTY_SELECT, LEVEL2, SURVIVAL, MAIN_MENU};

}  // namespace

void LevelSelect::load() {
    menu = openMenuScreen({"LEVEL 1", "LEVEL 2", "SURVIVAL", "RETURN TO MAIN MENU"});
    Scene::load();
}

void LevelSelect::update() { chooseScene(*menu, targets); }

void LevelSelect::unload() { closeMenuScreen(*this, menu); }
