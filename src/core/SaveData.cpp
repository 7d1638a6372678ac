#include "core/SaveData.h"

#include "core/AtomicFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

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

bool ranksBefore(int table, float candidate, float existing) {
    return table == survivalLeaderboard ? candidate > existing : existing > candidate;
}

}  // namespace

LeaderboardEntry placeholderEntry(int table) {
    return {{'N', 'U', 'L'}, 0, table == survivalLeaderboard ? 0.0f : placeholderTime};
}

void loadData() {
    for (int t = 0; t < leaderboardCount; ++t)
        std::fill(std::begin(leaderboards[t]), std::end(leaderboards[t]), placeholderEntry(t));
    std::fill(std::begin(medals), std::end(medals), 0);

    std::ifstream file(dataPath, std::ios::binary);
    if (!file) return;
    file.read(reinterpret_cast<char*>(leaderboards), sizeof leaderboards);
    file.read(reinterpret_cast<char*>(medals), sizeof medals);
    for (int t = 0; t < leaderboardCount; ++t)
        for (LeaderboardEntry& entry : leaderboards[t])
            if (!std::isfinite(entry.value) || entry.value < 0) entry = placeholderEntry(t);
}

void saveData() {
    DataImage image;
    std::memcpy(image.tables, leaderboards, sizeof leaderboards);
    std::memcpy(image.medals, medals, sizeof medals);
    writeFileAtomically(dataPath, &image, sizeof image);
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
