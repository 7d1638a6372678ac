// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/TitleScreen.h"

#include "core/Sound.h"
#include "screens/FrontEnd.h"

namespace {

// Shows the title picture with its music and prompt; load keeps the prompt's text id, which update
// needs to make it blink.
const std::string prompt = "PRESS <ENTER> TO START";

}  // namespace

void TitleScreen::load() {
    addBackground(TEX_TITLE_SCREEN);
    promptId = addBottomLine(prompt, true);
    sound->playMusic(musicTracks[MUS_MAIN_MENU], true);
    Scene::load();
}

void TitleScreen::update() { blink(promptId, prompt); }
