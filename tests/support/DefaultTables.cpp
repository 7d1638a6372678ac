// SPDX-License-Identifier: GPL-3.0-or-later
#include "DefaultTables.h"

#include <cstring>

// Swaps the global leaderboards and medals for first-start values and copies the saved bytes back
// on destruction, so objects with overlapping lifetimes must be destroyed in reverse order.
DefaultTables::DefaultTables() {
    std::memcpy(saved, leaderboards, sizeof saved);
    for (int t = 0; t < leaderboardCount; ++t)
        for (LeaderboardEntry& e : leaderboards[t]) e = placeholderEntry(t);
    std::memcpy(savedMedals, medals, sizeof savedMedals);
    std::memset(medals, 0, sizeof medals);
}

DefaultTables::~DefaultTables() {
    std::memcpy(leaderboards, saved, sizeof saved);
    std::memcpy(medals, savedMedals, sizeof savedMedals);
    currentLeaderboard = 0;
}
