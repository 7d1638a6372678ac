// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/Leaderboard.h"

#include "core/Input.h"
#include "core/SceneMachine.h"
#include "core/Sound.h"
#include "render/UIScene.h"
#include "screens/FrontEnd.h"

#include <cstdio>
#include <string>

namespace {

// The placeholders (59:59.99, and 0 s in survival) and any time of an hour or more are not shown.
constexpr float hiddenFrom = 3599.0f;
constexpr float firstRowY = 56;
constexpr float rowSpacing = 16;

}  // namespace

std::optional<std::string> leaderboardRow(int k, const LeaderboardEntry& entry) {
    const float v = entry.value;
    // Written as a range so that NaN, infinities and negative values from a damaged file fail it too and
    // never reach the integer conversions.
    if (!(v > 0 && v < hiddenFrom)) return std::nullopt;
    const int minutes = static_cast<int>(v / 60);
    const int seconds = static_cast<int>(v) % 60;
    const int hundredths = static_cast<int>(100 * v) % 100;
    char name[4];
    std::snprintf(name, sizeof name, "%c%c%c", entry.name[0], entry.name[1], entry.name[2]);
    char time[16];
    std::snprintf(time, sizeof time, "%02d:%02d.%02d", minutes, seconds, hundredths);
    // Pieces of their own: a zero byte in a damaged name ends the name, not the whole line.
    return std::to_string(k + 1) + ": " + name + "  -  " + time;
}

void Leaderboard::load() {
    const int t = currentLeaderboard;
    const bool known = t >= 0 && t < leaderboardCount;
    addBackground(TEX_LEADERBOARD2);
    uiScene->addText(known ? titles[t] : "", Vec2(0, -30), Vec2(0.5f, 0), Vec2(0.5f, 0.5f), true, false);
    for (int k = 0; known && k < leaderboardLength; ++k) {
        // A hidden row leaves its line empty: every rank keeps its height.
        if (const auto row = leaderboardRow(k, leaderboards[t][k]))
            uiScene->addText(*row, Vec2(0, firstRowY - rowSpacing * k), Vec2(0.5f, 0.5f), Vec2(0.5f, 0.5f), true, true);
    }
    Scene::load();
}

void Leaderboard::update() {
    if (!justPressed(keyReturn, latchReturn)) return;
    sound->playMusic(musicTracks[MUS_MAIN_MENU], true);
    pendingScene = MAIN_MENU;
}
