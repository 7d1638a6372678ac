#include "screens/DifficultySelect.h"

#include "core/SceneMachine.h"
#include "screens/FrontEnd.h"

namespace {

constexpr int targets[] = {LEVEL1, LEVEL1_HARD, LEVEL_SELECT};

}  // namespace

void DifficultySelect::load() {
    addBackground(TEX_MENU_BACKGROUND);
    menu = std::make_unique<VerticalMenu>(
        std::vector<std::string>{"CLASSIC MODE", "HARD MODE", "RETURN TO LEVEL SELECT"}, 0);
    Scene::load();
}

void DifficultySelect::update() {
    if (!moveHighlight(*menu) && confirmPressed()) goTo(targets[menu->selected]);
}

void DifficultySelect::unload() {
    menu.reset();
    Scene::unload();
}
