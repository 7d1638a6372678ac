// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/FrontEnd.h"

#include "core/FrameTimer.h"
#include "core/Input.h"
#include "core/Scene.h"
#include "core/SceneMachine.h"
#include "core/Sound.h"
#include "render/UIScene.h"
#include "render/VerticalMenu.h"


namespace {

// Gives the menu screens and the title screen shared steps for showing a picture, reading keys,
// blinking a text and asking for another scene. A menu screen opens its menu in load, polls it
// once a frame in update and closes it in unload. Scene changes go through pendingScene, so the
// calling screen goes on running until the scene machine acts on it.
constexpr uint64_t blinkHalfPeriodMs = 500;

}  // namespace

void addBackground(TextureId texture) {
    // 225 units over the view's 220: three above and two below, so that it stands on whole art pixels.
    uiScene->addElement(Transform(Vec2(0, 0.5f), Vec2(304, 225), Vec2(0.5f, 0.5f)), Vec2(0.5f, 0.5f), textures[texture],
                        nullptr);
}

bool confirmPressed() { return justPressed(keyShoot, latchShoot) || justPressed(keyReturn, latchReturn); }

bool moveHighlight(VerticalMenu& menu) {
    if (justPressed(keyDown, latchDown)) {
        menu.next();
        return true;
    }
    if (justPressed(keyUp, latchUp)) {
        menu.previous();
        return true;
    }
    return false;
}

void playClick() { sound->playSound(soundChunks[SFX_MENU_CLICK]); }

int addBottomLine(const std::string& text, bool primaryFont) {
    return uiScene->addText(text, Vec2(0, 20), Vec2(0.5f, 1), Vec2(0.5f, 1), true, primaryFont);
}

void blink(int textId, const std::string& text) {
    // At 1200 ticks 1200 / 500 is 2, an even half period, so the text is empty; the next change is
    // due at 3 * 500 = 1500, where it shows.
    uiScene->setText(textId, frameTicks / blinkHalfPeriodMs % 2 == 1 ? text : "");
    screenChangesAt((frameTicks / blinkHalfPeriodMs + 1) * blinkHalfPeriodMs);
}

void goTo(int scene) {
    pendingScene = scene;
    playClick();
}

std::unique_ptr<VerticalMenu> openMenuScreen(const std::vector<std::string>& entries) {
    addBackground(TEX_MENU_BACKGROUND);
    return std::make_unique<VerticalMenu>(entries, 0);
}

void closeMenuScreen(Scene& scene, std::unique_ptr<VerticalMenu>& menu) {
    menu.reset();
    // The qualified name calls the base version directly; a virtual call would come back to the
    // screen's own unload, which called this.
    scene.Scene::unload();
}

void chooseScene(VerticalMenu& menu, const int* targets) {
    // A frame that moves the highlight does not read the confirm keys. Targets needs one element
    // per menu entry, as the index is not checked.
    if (!moveHighlight(menu) && confirmPressed()) goTo(targets[menu.selected]);
}
