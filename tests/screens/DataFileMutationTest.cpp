// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenFixture.h"

#include "support/ByteFiles.h"

#include "core/SaveData.h"
#include "core/SceneMachine.h"
#include "core/Settings.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

// Damaged copies of both data files, made from a seeded generator, are read at start, shown on every screen
// that reads them, saved and read again. Whatever the damage: the files keep their layouts, what was saved
// reads back as it was, and a record result still goes first in every table (nothing a damaged file holds
// outranks it).
namespace {

using DataFileMutationTest = ScreenTest;

// A good pair of files to damage: real-looking rows and medals, the default keys and volumes.
Bytes goodData() {
    Bytes bytes;
    for (int t = 0; t < leaderboardCount; ++t)
        for (int k = 0; k < leaderboardLength; ++k) {
            bytes.insert(bytes.end(), {'A', static_cast<uint8_t>('B' + t), static_cast<uint8_t>('C' + k), 0});
            appendFloat(bytes, t == survivalLeaderboard ? 500.0f - 40 * k : 60.0f + 30 * k);
        }
    bytes.insert(bytes.end(), {1, 0, 1, 0});
    return bytes;
}

Bytes goodSettings() {
    Bytes bytes;
    for (const int32_t field : {defaultSettings.shootKey, defaultSettings.jumpKey, defaultSettings.secondaryKey,
                                defaultSettings.musicVolume, defaultSettings.effectsVolume})
        appendInt32(bytes, field);
    return bytes;
}

// One way of damaging a file, chosen and shaped by the generator.
Bytes damaged(Bytes bytes, std::mt19937& random) {
    const auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };
    const auto putFloat = [&](size_t at, float value) {
        if (at + 4 <= bytes.size()) std::memcpy(&bytes[at], &value, 4);
    };
    const auto putInt = [&](size_t at, int32_t value) {
        if (at + 4 <= bytes.size()) std::memcpy(&bytes[at], &value, 4);
    };
    constexpr float oddTimes[] = {0.0f, -0.0f, -1.0f, 1e30f, 3.4e38f, -3.4e38f, 360000.5f,
                                  std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                                  std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::denorm_min(),
                                  3599.0f, 3599.99f};
    constexpr int32_t oddInts[] = {0, -1, 1, 100, 101, -2147483647 - 1, 2147483647, 16777216, 511, 512, 1000};
    switch (pick(7)) {
    case 0:  // cut short, possibly to nothing
        bytes.resize(pick(bytes.size() + 1));
        break;
    case 1:  // grown
        bytes.resize(bytes.size() + 1 + pick(64), static_cast<uint8_t>(pick(256)));
        break;
    case 2:  // bits flipped
        for (size_t n = 1 + pick(8); n > 0 && !bytes.empty(); --n) bytes[pick(bytes.size())] ^= 1u << pick(8);
        break;
    case 3:  // times no run gives, in the rows' time fields
        for (size_t n = 1 + pick(6); n > 0; --n) putFloat(8 * pick(40) + 4, oddTimes[pick(std::size(oddTimes))]);
        break;
    case 4:  // odd name and padding bytes
        for (size_t n = 1 + pick(12); n > 0 && !bytes.empty(); --n) {
            const size_t at = 8 * pick(40) + pick(4);
            if (at < bytes.size()) bytes[at] = static_cast<uint8_t>(pick(256));
        }
        break;
    case 5:  // extreme integers where the settings keep keys and volumes (and over the first rows of data)
        for (size_t n = 1 + pick(5); n > 0; --n) putInt(4 * pick(5), oddInts[pick(std::size(oddInts))]);
        break;
    default:  // random bytes throughout
        for (uint8_t& b : bytes) b = static_cast<uint8_t>(pick(256));
        break;
    }
    return bytes;
}

void showEveryScreenThatReadsThem() {
    for (const int scene : {MAIN_MENU, OPTIONS, LEADERBOARD_SELECT}) {
        pendingScene = scene;
        GameTest::stepFrames(2);
    }
    for (int t = 0; t < leaderboardCount; ++t) {
        currentLeaderboard = t;
        pendingScene = LEADERBOARD;
        GameTest::stepFrames(2);
    }
    pendingScene = TITLE_SCREEN;
    GameTest::stepFrame();
}

// A result a real run could give that beats every row a real run could have made: in survival longer than
// all of them, in a level faster. Rows that no run can give (no time, a negative one, a hundred hours and
// more) are left out, so if one of them survived the reading it outranks this result and shows the fault.
float recordResult(int t) {
    constexpr float longest = 360000;
    float best = t == survivalLeaderboard ? 0.0f : longest;
    for (const LeaderboardEntry& e : leaderboards[t]) {
        if (!(e.value >= 0.01f && e.value <= longest)) continue;
        best = t == survivalLeaderboard ? std::max(best, e.value) : std::min(best, e.value);
    }
    return t == survivalLeaderboard ? std::min(best + 1, longest) : best / 2;
}

TEST_F(DataFileMutationTest, DamagedFilesAreShownSavedAndReadBackAndEveryTableStillTakesAResult) {
    std::mt19937 random(20261231);
    constexpr int cases = 2000;
    for (int c = 0; c < cases; ++c) {
        SCOPED_TRACE(c);
        writeBytes(dataPath(), damaged(goodData(), random));
        writeBytes(settingsPath(), damaged(goodSettings(), random));
        loadSettings();
        loadData();
        ASSERT_GE(settings.musicVolume, 0);
        ASSERT_LE(settings.musicVolume, 100);
        ASSERT_GE(settings.effectsVolume, 0);
        ASSERT_LE(settings.effectsVolume, 100);
        showEveryScreenThatReadsThem();

        saveSettings();
        saveData();
        const std::optional<Bytes> savedData = readBytes(dataPath()), savedSettings = readBytes(settingsPath());
        ASSERT_TRUE(savedData && savedSettings);
        ASSERT_EQ(savedData->size(), 324u);
        ASSERT_EQ(savedSettings->size(), 20u);
        LeaderboardEntry tablesBefore[leaderboardCount][leaderboardLength];
        std::memcpy(tablesBefore, leaderboards, sizeof tablesBefore);
        const Settings settingsBefore = settings;
        loadSettings();
        loadData();
        ASSERT_EQ(std::memcmp(tablesBefore, leaderboards, sizeof tablesBefore), 0) << "the tables changed on reading back";
        ASSERT_EQ(std::memcmp(&settingsBefore, &settings, sizeof settings), 0) << "the settings changed on reading back";

        for (int t = 0; t < leaderboardCount; ++t) {
            const float result = recordResult(t);
            currentLeaderboard = t;
            insertEntry({{'Z', 'Z', 'Z'}, 0, result});
            const LeaderboardEntry& first = leaderboards[t][0];
            ASSERT_TRUE(std::string(first.name, 3) == "ZZZ" && first.value == result)
                << "table " << t << " put " << first.value << " s before a record result of " << result << " s";
        }
    }
}

}  // namespace
