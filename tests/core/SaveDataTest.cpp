// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ByteFiles.h"
#include "support/TempWorkDir.h"

#include "core/SaveData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

// Checks how the leaderboard file is read, filtered, ranked and written, by way of the global
// tables and medals that loadData fills and saveData writes out. Most tests put a byte image at
// dataPath(), load it and compare the globals with what the image held. The ranking tests choose a
// table through currentLeaderboard, insert a result and look at both the table and the file. As
// the globals outlive a test, the fixture clears them before each one.
constexpr uint32_t placeholderBits = 0x4560FFD7;  // 3599.99, shown as 59:59.99

// The name has no terminating null, so its length must be given.
std::string nameOf(const LeaderboardEntry& e) { return std::string(e.name, 3); }

// Reads exactly three characters. A two-letter name works as well, because its terminating null
// becomes the third.
LeaderboardEntry entry(const char* name, float value) { return {{name[0], name[1], name[2]}, 0, value}; }

// A full file image with recognisable rows: table t, row k is named "T<t><k>" and holds t * 100 + k + 0.5.
Bytes sampleImage() {
    Bytes bytes;
    for (int t = 0; t < leaderboardCount; ++t)
        for (int k = 0; k < leaderboardLength; ++k) {
            // Row 3 of each table carries a nonzero fourth byte, so the round trip shows that this
            // byte is kept and not cleared.
            bytes.insert(bytes.end(), {'T', static_cast<uint8_t>('0' + t), static_cast<uint8_t>('0' + k),
                                       static_cast<uint8_t>(k == 3 ? 0x7F : 0)});
            appendFloat(bytes, static_cast<float>(t * 100 + k) + 0.5f);
        }
    // The four medal bytes follow the 40 rows of 8 bytes, which makes 324 in all. Their
    // alternating values would expose a shifted or reversed read.
    bytes.insert(bytes.end(), {1, 0, 1, 0});
    return bytes;
}

// Survival ranks higher times first, so its empty row holds 0; the other tables hold a time just
// under an hour. That time is compared by its bits, since a value that is merely close would no
// longer tie with the placeholder.
void expectPlaceholder(int t, int k, const char* what) {
    const LeaderboardEntry& e = leaderboards[t][k];
    EXPECT_EQ(nameOf(e), "NUL") << what << ": table " << t << " row " << k;
    if (t == survivalLeaderboard)
        EXPECT_EQ(e.value, 0.0f) << what << ": table " << t << " row " << k;
    else
        EXPECT_EQ(std::bit_cast<uint32_t>(e.value), placeholderBits) << what << ": table " << t << " row " << k;
}

class SaveDataTest : public ::testing::Test {
protected:
    // Zeroed rows differ from placeholders in their names, so a row that loadData failed to fill
    // is noticed.
    void SetUp() override {
        std::memset(leaderboards, 0, sizeof leaderboards);
        std::memset(medals, 0, sizeof medals);
        currentLeaderboard = 0;
    }

    TempWorkDir dir;
};

TEST_F(SaveDataTest, NoFileGivesDefaultTablesAndWritesNothing) {
    loadData();
    for (int t = 0; t < leaderboardCount; ++t)
        for (int k = 0; k < leaderboardLength; ++k) expectPlaceholder(t, k, "no file");
    for (uint8_t medal : medals) EXPECT_EQ(medal, 0);
    // Loading must not create the file; readBytes gives an empty optional when there is none.
    EXPECT_FALSE(readBytes(dataPath()));
}

TEST_F(SaveDataTest, AFullFileRoundTripsByteForByte) {
    const Bytes image = sampleImage();
    ASSERT_EQ(image.size(), 324u);
    writeBytes(dataPath(), image);
    loadData();
    EXPECT_EQ(nameOf(leaderboards[2][7]), "T27");
    EXPECT_FLOAT_EQ(leaderboards[2][7].value, 207.5f);
    EXPECT_EQ(medals[0], 1);
    EXPECT_EQ(medals[1], 0);
    // With the old file gone, the comparison below can see only what saveData wrote.
    std::filesystem::remove(dataPath());
    saveData();
    EXPECT_EQ(readBytes(dataPath()), image);
}

TEST_F(SaveDataTest, ShortAndDamagedFilesKeepPlaceholdersWhereTheyHoldNoTime) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Damage {
        size_t row;  // global row index, 0..39
        float value;
    };
    struct Case {
        const char* what;
        size_t length;                // bytes of the sample image kept
        std::vector<Damage> damage;   // values written over rows of the image
        std::vector<size_t> placeholders;
        int medalsRead;
    };
    // Row numbers run through all tables, so row 25 is table 2, row 5. At 12 bytes row 1 has a
    // name but no value, and neither loop looks at it. The lower limit applies to levels only:
    // 0.0099 in row 16 is dropped and 0.01 in row 8 stays, while survival keeps 0 in row 39 and
    // even -0 in row 30.
    const Case cases[] = {
        {"an empty file", 0, {}, {0, 1, 2, 9, 10, 25, 39}, 0},
        {"one entry", 8, {}, {1, 9, 10, 39}, 0},
        {"one entry and the next name", 12, {}, {2, 39}, 0},
        {"the tables without the medals", 320, {}, {}, 0},
        {"two of the four medal bytes", 322, {}, {}, 2},
        {"NaN, infinities and negative times", 324,
         {{0, nan}, {5, inf}, {12, -inf}, {21, -1.0f}, {30, -0.0f}, {35, -nan}}, {0, 5, 12, 21, 35}, 4},
        // No time at all (or under a hundredth) in a level, or a hundred hours or more anywhere, would
        // outrank every real run; the float just under a hundred hours is kept.
        {"times no run can give", 324,
         {{1, 0.0f}, {11, -0.0f}, {22, 360000.5f}, {31, 1e30f}, {33, 3.4e38f}, {38, 360000.0f}, {8, 0.01f},
          {39, 0.0f}, {14, 1e-45f}, {16, 0.0099f}, {37, std::nextafter(360000.0f, 0.0f)}},
         {1, 11, 14, 16, 22, 31, 33, 38}, 4},
    };
    for (const Case& c : cases) {
        Bytes image = sampleImage();
        // A row is 8 bytes with its value in the last four, so row 12 is changed at byte 100. This
        // comes before the cut below, while the image still has its full length.
        for (const Damage& d : c.damage) std::memcpy(&image[8 * d.row + 4], &d.value, sizeof d.value);
        image.resize(c.length);
        writeBytes(dataPath(), image);
        // Nothing is reset between cases, so loadData must also replace the rows and medals the
        // previous case left behind.
        loadData();
        for (size_t row : c.placeholders) expectPlaceholder(static_cast<int>(row / 10), static_cast<int>(row % 10), c.what);
        // Rounds down to whole rows: 12 bytes hold one. The medal bytes never add a row, as 324 /
        // 8 is still 40.
        const size_t rowsRead = c.length / 8;
        for (size_t row = 0; row < rowsRead && row < 40; ++row) {
            const bool damaged = std::find(c.placeholders.begin(), c.placeholders.end(), row) != c.placeholders.end();
            const LeaderboardEntry& e = leaderboards[row / 10][row % 10];
            if (damaged) continue;
            EXPECT_EQ(e.name[0], 'T') << c.what << ": row " << row;
            EXPECT_TRUE(std::isfinite(e.value) && e.value >= 0) << c.what << ": row " << row;
        }
        const uint8_t sampleMedals[] = {1, 0, 1, 0};
        for (int m = 0; m < leaderboardCount; ++m)
            EXPECT_EQ(medals[m], m < c.medalsRead ? sampleMedals[m] : 0) << c.what << ": medal " << m;
    }
}

TEST_F(SaveDataTest, InsertEntryRanksByTableKind) {
    struct Case {
        const char* what;
        int table;
        std::vector<float> existing;  // the first rows; the rest keep the placeholder
        float value;
        int expectedRow;  // -1: not placed
    };
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    // A result goes below the rows that equal it. A 50 added to 10, 20, 30, 40, 50, 60 therefore
    // lands in row 5 and moves the 60 to row 6. By the same rule a value equal to the placeholder
    // would come after all ten rows, so it is not placed.
    const Case cases[] = {
        {"first classic result beats every placeholder", 0, {}, 300.0f, 0},
        {"lower time ranks first", 0, {100, 200, 300}, 50.0f, 0},
        {"a time between two rows", 2, {100, 200, 300}, 250.0f, 2},
        {"a tie goes after the older result", 1, {10, 20, 30, 40, 50, 60}, 50.0f, 5},
        {"worse than all ten", 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 11.0f, -1},
        {"equal to the placeholder does not rank", 1, {}, 3599.99f, -1},
        {"NaN never ranks", 0, {}, nan, -1},
        {"survival: zero against the zero placeholders", 3, {}, 0.0f, -1},
        {"survival: higher is better", 3, {}, 12.5f, 0},
        {"survival: between two rows", 3, {90, 60, 30}, 45.0f, 2},
        {"survival: a tie goes after the older result", 3, {90, 60, 30}, 60.0f, 2},
        {"survival: NaN never ranks", 3, {90}, nan, -1},
    };
    for (const Case& c : cases) {
        // Without a file, loadData puts the placeholders back, and any file found afterwards must
        // come from insertEntry.
        std::filesystem::remove(dataPath());
        loadData();
        for (size_t k = 0; k < c.existing.size(); ++k)
            leaderboards[c.table][k] = entry(("E" + std::to_string(k)).c_str(), c.existing[k]);
        LeaderboardEntry before[leaderboardLength];
        std::memcpy(before, leaderboards[c.table], sizeof before);
        currentLeaderboard = c.table;
        insertEntry(entry("NEW", c.value));

        const LeaderboardEntry* rows = leaderboards[c.table];
        if (c.expectedRow < 0) {
            EXPECT_EQ(std::memcmp(before, rows, sizeof before), 0) << c.what;
            EXPECT_FALSE(readBytes(dataPath())) << c.what << ": a result that does not rank is not written";
            continue;
        }
        for (int k = 0; k < leaderboardLength; ++k) {
            // Rows above the new one stay, and those below come from one row higher, so the old
            // row 9 drops out. With 100, 200, 300 and a new 250, row 2 is the new entry and row 3
            // the old 300.
            const LeaderboardEntry& expected = k < c.expectedRow ? before[k] : k == c.expectedRow ? entry("NEW", c.value) : before[k - 1];
            EXPECT_EQ(std::memcmp(&rows[k], &expected, sizeof expected), 0) << c.what << ": row " << k;
        }
        const std::optional<Bytes> file = readBytes(dataPath());
        ASSERT_TRUE(file) << c.what;
        ASSERT_EQ(file->size(), 324u) << c.what;
        // A table takes 80 bytes and a row 8, so table 2, row 2 starts at byte 176.
        EXPECT_EQ(std::memcmp(file->data() + 80 * c.table + 8 * c.expectedRow, "NEW\0", 4), 0) << c.what;
    }
}

TEST_F(SaveDataTest, InsertEntryIgnoresATableIndexOutsideTheFour) {
    loadData();
    // Set after loadData, which would otherwise clear it again, so that a change to the medals can
    // be seen.
    medals[3] = 1;
    currentLeaderboard = 4;  // left by the leaderboard menu's "return" entry
    // A time of 1 second would rank first in a level's table, so unchanged tables show that the
    // index was refused, not the result.
    insertEntry(entry("NEW", 1.0f));
    for (int t = 0; t < leaderboardCount; ++t)
        for (int k = 0; k < leaderboardLength; ++k) expectPlaceholder(t, k, "index 4");
    EXPECT_EQ(medals[3], 1);
    EXPECT_FALSE(readBytes(dataPath()));
}

}  // namespace
