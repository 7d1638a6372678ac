// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/MainMenu.h"

#include "core/Application.h"
#include "core/SaveData.h"
#include "core/SceneMachine.h"
#include "core/Sound.h"
#include "render/UIScene.h"
#include "screens/FrontEnd.h"

namespace {

enum Entry { PLAY, LEADERBOARDS, SHOW_OPTIONS, CREDITS, QUIT };

constexpr int medalWidth = 13;
constexpr int medalHeight = 24;

// Earned medals side by side from the left, without gaps for the missing ones.
void addMedals() {
    int shown = 0;
    for (int k = 0; k < leaderboardCount; ++k) {
        if (medals[k] != 1) continue;
        SDL_Rect* cell = makeRect(medalWidth, medalHeight);
        cell->x = medalWidth * k;
        uiScene->addElement(Transform(Vec2(7.0f + medalWidth * shown, -193), Vec2(medalWidth, medalHeight), Vec2(0, 0)),
                            Vec2(0, 0), textures[TEX_MEDALS], cell);
        ++shown;
    }
}

}  // namespace

void MainMenu::load() {
    addBackground(TEX_MENU_BACKGROUND);
    uiScene->addText("Videojuegos - 2022", Vec2(-4, 4), Vec2(1, 1), Vec2(1, 1), false, true);
    menu = std::make_unique<VerticalMenu>(std::vector<std::string>{"PLAY", "LEADERBOARDS", "OPTIONS", "CREDITS", "QUIT"}, 0);
    addMedals();
    // Coming back from another menu keeps the theme running; only a muted or stopped one restarts.
    if (!sound->musicPlaying) sound->playMusic(musicTracks[MUS_MAIN_MENU], true);
    Scene::load();
}

void MainMenu::update() {
    if (moveHighlight(*menu) || !confirmPressed()) return;
    switch (menu->selected) {
    case PLAY: goTo(LEVEL_SELECT); break;
    case LEADERBOARDS: goTo(LEADERBOARD_SELECT); break;
    case SHOW_OPTIONS: goTo(OPTIONS); break;
    case CREDITS: goTo(CREDITS_SCREEN); break;
    case QUIT: quitRequested = true; break;
    }
}

void MainMenu::unload() { closeMenuScreen(*this, menu); }
