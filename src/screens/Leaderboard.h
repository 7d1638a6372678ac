// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SaveData.h"
#include "core/Scene.h"

#include <optional>
#include <string>

// The stored results of the table in currentLeaderboard, one line per rank; Return goes back to the main
// menu with its theme restarted, Escape (in the scene machine) without touching the music.
class Leaderboard : public Scene {
public:
    void load() override;
    void update() override;

    const char* const titles[leaderboardCount] = {"LEVEL 1 CLASSIC", "LEVEL 1 HARD", "LEVEL 2", "SURVIVAL"};
};

// The line of rank k (from 0), or nothing for a placeholder row or a value no run can have produced.
std::optional<std::string> leaderboardRow(int k, const LeaderboardEntry& entry);
