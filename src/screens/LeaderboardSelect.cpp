#include "screens/LeaderboardSelect.h"

#include "core/SaveData.h"
#include "core/SceneMachine.h"
#include "core/Sound.h"
#include "screens/FrontEnd.h"

namespace {

constexpr int returnEntry = leaderboardCount;

}  // namespace

void LeaderboardSelect::load() {
    addBackground(TEX_MENU_BACKGROUND);
    menu = std::make_unique<VerticalMenu>(std::vector<std::string>{"LEVEL 1 - CLASSIC MODE", "LEVEL 1 - HARD MODE",
                                                                   "LEVEL 2", "SURVIVAL", "RETURN TO MAIN MENU"},
                                          0);
    if (!sound->musicPlaying) sound->playMusic(musicTracks[MUS_MAIN_MENU], true);
    Scene::load();
}

void LeaderboardSelect::update() {
    if (moveHighlight(*menu) || !confirmPressed()) return;
    // The return entry leaves its index too; every user of the table index sets it first.
    currentLeaderboard = menu->selected;
    goTo(menu->selected == returnEntry ? MAIN_MENU : LEADERBOARD);
}

void LeaderboardSelect::unload() {
    menu.reset();
    Scene::unload();
}
