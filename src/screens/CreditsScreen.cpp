#include "screens/CreditsScreen.h"

#include "core/Sound.h"
#include "render/UIScene.h"
#include "screens/FrontEnd.h"

namespace {

const std::string closingText = "THANKS FOR PLAYING!";

}  // namespace

void CreditsScreen::load() {
    addBackground(TEX_CREDITS);
    closingTextId = uiScene->addText(closingText, Vec2(0, 20), Vec2(0.5f, 1), Vec2(0.5f, 1), true, false);
    sound->playMusic(musicTracks[MUS_CREDITS], false);
    Scene::load();
}

void CreditsScreen::update() { uiScene->setText(closingTextId, blinking(closingText)); }
