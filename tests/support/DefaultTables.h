// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SaveData.h"

// The leaderboards and medals as a first start leaves them (every row a placeholder, no medal) for the life
// of the object, and the ones they replaced afterwards, with table 0 current again.
class DefaultTables {
public:
    DefaultTables();
    ~DefaultTables();
    DefaultTables(const DefaultTables&) = delete;
    DefaultTables& operator=(const DefaultTables&) = delete;

private:
    LeaderboardEntry saved[leaderboardCount][leaderboardLength];
    uint8_t savedMedals[leaderboardCount];
};
