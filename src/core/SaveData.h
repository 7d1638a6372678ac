// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>

// One result: three initials (not terminated), a byte that carries nothing, and the seconds.
struct LeaderboardEntry {
    char name[3];
    uint8_t pad;
    float value;
};
static_assert(sizeof(LeaderboardEntry) == 8);

inline constexpr int leaderboardCount = 4;  // level 1, level 1 hard, level 2 (times), survival (time survived)
inline constexpr int leaderboardLength = 10;
inline constexpr int survivalLeaderboard = 3;  // the one table where higher is better
// data.zelk in the player's folder of this run.
std::filesystem::path dataPath();

extern LeaderboardEntry leaderboards[leaderboardCount][leaderboardLength];
static_assert(sizeof(leaderboards) == 320);
extern uint8_t medals[leaderboardCount];  // 1 when earned; only the value 1 counts
extern int currentLeaderboard;

// The placeholder that fills a table row nobody has earned: "NUL" with 59:59.99, or 0 s in survival.
LeaderboardEntry placeholderEntry(int table);

// Fills the default tables, then reads the file over them and drops the impossible results. A file that
// cannot be read, or is no regular file, leaves the defaults.
void loadData();
// Makes every row whose seconds no real run can give (not finite, negative, a hundred hours or more, or no
// time at all in a level) a placeholder; the data file's reading and a replay's copy of the tables both do.
void dropImpossibleResults();
// Replaces the file with the tables and the medals; a failure keeps the old file and is reported.
void saveData();
// Earns medal `index`; the file is written the first time only, so the medal survives a run whose result
// never enters a table.
void awardMedal(int index);
// Ranked insert into table currentLeaderboard; saves when the entry is placed.
void insertEntry(const LeaderboardEntry& entry);
