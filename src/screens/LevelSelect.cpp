#include "screens/LevelSelect.h"

#include "core/SceneMachine.h"
#include "screens/FrontEnd.h"

namespace {

// The scene each entry leads to, in menu order.
constexpr int targets[] = {DIFFICULTY_SELECT, LEVEL2, SURVIVAL, MAIN_MENU};

}  // namespace

void LevelSelect::load() {
    addBackground(TEX_MENU_BACKGROUND);
    menu = std::make_unique<VerticalMenu>(
        std::vector<std::string>{"LEVEL 1", "LEVEL 2", "SURVIVAL", "RETURN TO MAIN MENU"}, 0);
    Scene::load();
}

void LevelSelect::update() {
    if (!moveHighlight(*menu) && confirmPressed()) goTo(targets[menu->selected]);
}

void LevelSelect::unload() {
    menu.reset();
    Scene::unload();
}
