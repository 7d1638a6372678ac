// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/EndOfRun.h"

#include "core/Assets.h"
#include "core/FrameTimer.h"
#include "core/Input.h"
#include "core/SceneMachine.h"
#include "levels/LevelScene.h"
#include "render/UIScene.h"
#include "screens/FrontEnd.h"

#include <SDL.h>

#include <algorithm>

// Shared steps for the screens after a run: a black overlay is laid on top, keys still held are
// latched, and fadeIn then lightens the overlay frame by frame. The overlay must be set up first,
// as fadeIn changes only the white texture's colour.
float survivalTime = 0.0f;

void addFadeOverlay() {
    // Multiplies everything below it, so black hides the whole screen.
    SDL_Texture* white = textures[TEX_WHITE];
    SDL_SetTextureColorMod(white, 0, 0, 0);
    SDL_SetTextureBlendMode(white, SDL_BLENDMODE_MOD);
    uiScene->setTopElement(Transform(Vec2(0, 0), Vec2(304, 225), Vec2(0.5f, 0.5f)), Vec2(0.5f, 0.5f), white, nullptr);
}

void ignoreKeysHeldFromTheRun() {
    // A key that is down now starts out latched, one that is up does not.
    latchShoot = keyShoot;
    latchReturn = keyReturn;
    latchUp = keyUp;
    latchDown = keyDown;
}

void fadeIn() {
    runTime += deltaTime;
    // Half a second gives 127; the clamp holds 255 after one second, where the cast would
    // otherwise go out of range.
    const auto c = static_cast<Uint8>(std::clamp(255 * runTime, 0.0f, 255.0f));
    SDL_SetTextureColorMod(textures[TEX_WHITE], c, c, c);
}

std::unique_ptr<VerticalMenu> openLostRunScreen(const std::vector<std::string>& entries) {
    addBackground(TEX_GAMEOVER);
    auto menu = std::make_unique<VerticalMenu>(entries, 0);
    addFadeOverlay();
    ignoreKeysHeldFromTheRun();
    return menu;
}

std::string timeText(float seconds) { return "TIME: " + formatRunTime(seconds); }
