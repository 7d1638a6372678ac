#include "screens/FrontEnd.h"

#include "core/Input.h"
#include "core/SceneMachine.h"
#include "core/Sound.h"
#include "render/UIScene.h"
#include "render/VerticalMenu.h"

#include <SDL_timer.h>

namespace {

constexpr Uint32 blinkHalfPeriodMs = 500;

}  // namespace

void addBackground(TextureId texture) {
    uiScene->addElement(Transform(Vec2(0, 0), Vec2(304, 225), Vec2(0.5f, 0.5f)), Vec2(0.5f, 0.5f), textures[texture],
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

std::string blinking(const std::string& text) { return SDL_GetTicks() / blinkHalfPeriodMs % 2 == 1 ? text : ""; }

void goTo(int scene) {
    pendingScene = scene;
    playClick();
}
