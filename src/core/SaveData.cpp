// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SaveData.h"

#include "core/AtomicFile.h"
#include "core/GameFolders.h"
#include "core/RecordedRun.h"

#include <algorithm>
#include <cmath>
#include <cstring>

LeaderboardEntry leaderboards[leaderboardCount][leaderboardLength]{};
uint8_t medals[leaderboardCount]{};
int currentLeaderboard = 0;

namespace {

constexpr float placeholderTime = 3599.99f;  // shown as 59:59.99

struct DataImage {
    LeaderboardEntry tables[leaderboardCount][leaderboardLength];
    uint8_t medals[leaderboardCount];
};
static_assert(sizeof(DataImage) == 324);

// No run lasts a hundred hours or more, and no level is won in less than a hundredth of a second (the least time a
// board can show); only survival can last no time at all. Anything else in the file is damage, which would
// outrank every real result for good.
constexpr float longestRun = 100 * 3600;
constexpr float quickestWin = 0.01f;

bool possibleResult(int table, float seconds) {
    if (!std::isfinite(seconds) || seconds < 0 || seconds >= longestRun) return false;
    return table == survivalLeaderboard || seconds >= quickestWin;
}

bool ranksBefore(int table, float candidate, float existing) {
    return table == survivalLeaderboard ? candidate > existing : existing > candidate;
}

}  // namespace

std::filesystem::path dataPath() { return gameFolders().player / "data.zelk"; }

LeaderboardEntry placeholderEntry(int table) {
    return {{'N', 'U', 'L'}, 0, table == survivalLeaderboard ? 0.0f : placeholderTime};
}

void loadData() {
    for (int t = 0; t < leaderboardCount; ++t)
        std::fill(std::begin(leaderboards[t]), std::end(leaderboards[t]), placeholderEntry(t));
    std::fill(std::begin(medals), std::end(medals), 0);

    const auto file = readRegularFile(dataPath(), sizeof(DataImage));
    if (!file) return;
    // A short file covers only its first fields; the rest keep the defaults.
    DataImage image;
    std::memcpy(image.tables, leaderboards, sizeof leaderboards);
    std::memcpy(image.medals, medals, sizeof medals);
    std::memcpy(&image, file->data(), file->size());
    std::memcpy(leaderboards, image.tables, sizeof leaderboards);
    std::memcpy(medals, image.medals, sizeof medals);
    dropImpossibleResults();
}

void dropImpossibleResults() {
    for (int t = 0; t < leaderboardCount; ++t)
        for (LeaderboardEntry& entry : leaderboards[t])
            if (!possibleResult(t, entry.value)) entry = placeholderEntry(t);
}

void saveData() {
    if (replayStarted()) return;  // the tables in play are the recording's
    DataImage image;
    std::memcpy(image.tables, leaderboards, sizeof leaderboards);
    std::memcpy(image.medals, medals, sizeof medals);
    writeFileAtomically(dataPath(), &image, sizeof image);
}

void awardMedal(int index) {
    if (index < 0 || index >= leaderboardCount || medals[index] == 1) return;
    medals[index] = 1;
    saveData();
}

void insertEntry(const LeaderboardEntry& entry) {
    // The leaderboard menu's "return" entry leaves 4 here; there is no fifth table to write into.
    if (currentLeaderboard < 0 || currentLeaderboard >= leaderboardCount) return;
    LeaderboardEntry* table = leaderboards[currentLeaderboard];
    for (int i = 0; i < leaderboardLength; ++i) {
        if (!ranksBefore(currentLeaderboard, entry.value, table[i].value)) continue;
        std::copy_backward(table + i, table + leaderboardLength - 1, table + leaderboardLength);
        table[i] = entry;
        saveData();
        return;
    }
}
