// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/CreditsScreen.h"

#include "core/Sound.h"
#include "screens/FrontEnd.h"

namespace {

// Shows the credits picture and starts its tune; load keeps the closing line's id, which update
// hands to blink together with the text.
const std::string closingText = "THANKS FOR PLAYING!";

}  // namespace

void CreditsScreen::load() {
    addBackground(TEX_CREDITS);
    closingTextId = addBottomLine(closingText, false);
    sound->playMusic(musicTracks[MUS_CREDITS], false);
    Scene::load();
}

void CreditsScreen::update() { blink(closingTextId, closingText); }
