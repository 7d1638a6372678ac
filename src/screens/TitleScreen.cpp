#include "screens/TitleScreen.h"

#include "core/Sound.h"
#include "render/UIScene.h"
#include "screens/FrontEnd.h"

namespace {

const std::string prompt = "PRESS <ENTER> TO START";

}  // namespace

void TitleScreen::load() {
    addBackground(TEX_TITLE_SCREEN);
    promptId = uiScene->addText(prompt, Vec2(0, 20), Vec2(0.5f, 1), Vec2(0.5f, 1), true, true);
    sound->playMusic(musicTracks[MUS_MAIN_MENU], true);
    Scene::load();
}

void TitleScreen::update() { uiScene->setText(promptId, blinking(prompt)); }
