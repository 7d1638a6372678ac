// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/DifficultySelect.h"

#include "core/SceneMachine.h"
#include "screens/FrontEnd.h"

namespace {

// Shows a three-entry menu and maps the choice to a scene: targets follows the order of the
// entries in load, so change both together.
constexpr int targets[] = {LEVEL1, LEVEL1_HARD, LEVEL_SELECT};

}  // namespace

void DifficultySelect::load() {
    menu = openMenuScreen({"CLASSIC MODE", "HARD MODE", "RETURN TO LEVEL SELECT"});
    Scene::load();
}

void DifficultySelect::update() { chooseScene(*menu, targets); }

void DifficultySelect::unload() { closeMenuScreen(*this, menu); }
