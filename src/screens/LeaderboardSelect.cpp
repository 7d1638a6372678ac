// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/LeaderboardSelect.h"

#include "core/SaveData.h"
#include "core/SceneMachine.h"
#include "core/Sound.h"
#include "screens/FrontEnd.h"

namespace {

constexpr int returnEntry = leaderboardCount;

}  // namespace

void LeaderboardSelect::load() {
    menu = openMenuScreen(
        {"LEVEL 1 - CLASSIC MODE", "LEVEL 1 - HARD MODE", "LEVEL 2", "SURVIVAL", "RETURN TO MAIN MENU"});
    if (!sound->musicPlaying) sound->playMusic(musicTracks[MUS_MAIN_MENU], true);
    Scene::load();
}

void LeaderboardSelect::update() {
    if (moveHighlight(*menu) || !confirmPressed()) return;
    // The return entry leaves its index too; every user of the table index sets it first.
    currentLeaderboard = menu->selected;
    goTo(menu->selected == returnEntry ? MAIN_MENU : LEADERBOARD);
}

void LeaderboardSelect::unload() { closeMenuScreen(*this, menu); }
