// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/DefaultTables.h"
#include "support/StdoutCapture.h"
#include "support/TempWorkDir.h"

#include "core/FrameTimer.h"
#include "core/RecordedRun.h"
#include "core/SaveData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace {

// A replay's copy of the tables is the data file as it stood when the run was recorded, and it is read as
// the data file is: a time no run can give is the table's empty row, every other row plays as it was.
TEST(RecordedRunTest, AReplaysCopyOfTheTablesPassesTheDataFilesOwnFilter) {
    struct Row {
        int table, row;
        float seconds;
        bool kept;
    };
    const Row rows[] = {
        {0, 0, std::numeric_limits<float>::quiet_NaN(), false},
        {0, 1, 83.25f, true},
        {1, 4, -1.0f, false},
        {1, 5, 0.0f, false},  // no level is won in no time
        {2, 2, 360000.0f, false},  // a hundred hours
        {2, 3, std::nextafter(360000.0f, 0.0f), true},
        {3, 0, -std::numeric_limits<float>::infinity(), false},
        {3, 9, 0.0f, true},  // survival can last no time at all
    };
    const DefaultTables restored;
    LeaderboardEntry tables[leaderboardCount][leaderboardLength];
    for (auto& table : tables)
        for (LeaderboardEntry& entry : table) entry = {{'R', 'E', 'C'}, 0, 42.0f};
    for (const Row& r : rows) tables[r.table][r.row].value = r.seconds;
    Recording recording;
    std::memcpy(recording.data.data(), tables, sizeof tables);
    recording.data[sizeof tables] = 1;
    // Sealed and read back as a file: the reader plays it, and the rows are filtered once it begins.
    auto read = decodeRecording(encodeRecording(recording));
    ASSERT_TRUE(std::holds_alternative<Recording>(read)) << std::get<std::string>(read);
    startReplay(std::move(std::get<Recording>(read)));
    beginRecordedRun();
    for (const Row& r : rows) {
        const LeaderboardEntry& entry = leaderboards[r.table][r.row];
        const LeaderboardEntry expected = r.kept ? tables[r.table][r.row] : placeholderEntry(r.table);
        EXPECT_EQ(std::string(entry.name, 3), std::string(expected.name, 3)) << r.table << "/" << r.row;
        EXPECT_EQ(std::memcmp(&entry.value, &expected.value, sizeof(float)), 0) << r.table << "/" << r.row;
    }
    EXPECT_EQ(leaderboards[3][4].value, 42.0f) << "a row no case touched";
    EXPECT_EQ(medals[0], 1);
    resetRecordedRun();
}

// The writer stops taking frames where the file would pass the largest a replay reads, says so once on
// standard error, and the file it leaves plays back whole: every file a run writes is one a replay takes.
TEST(RecordedRunTest, ARecordingStopsAtTheLargestFileAReplayReads) {
    const TempWorkDir folder;
    ASSERT_EQ(startRecording("run.kvxr"), "");
    beginRecordedRun();
    StderrCapture errors;
    deltaTime = 1.0f / 60;
    for (size_t frame = 0; frame < mostRecordedFrames + 1000; ++frame) {
        frameTicks = frame * 16;
        stepRecordedRun();
    }
    finishRecordedRun();
    EXPECT_EQ(errors.take(), "korvaxe: run.kvxr is full: the recording ends here, the rest of the run is not kept\n");
    const uintmax_t size = std::filesystem::file_size("run.kvxr");
    EXPECT_LE(size, largestRecording);
    EXPECT_GT(size + recordedFrameSize, largestRecording) << "room for another frame was left";
    const auto read = readRecording("run.kvxr");
    ASSERT_TRUE(std::holds_alternative<Recording>(read)) << std::get<std::string>(read);
    const Recording& recording = std::get<Recording>(read);
    ASSERT_EQ(recording.frames.size(), mostRecordedFrames);
    EXPECT_EQ(recording.frames.back().clockMs, (mostRecordedFrames - 1) * 16);
    resetRecordedRun();
}

// A replay gives the loop each frame's length in the run, so that it keeps the run's pace where still screens
// spread the frames apart; a gap longer than a still screen's wait (a stall) is cut to it, and a clock that
// went back (a file made by hand) is no length at all.
TEST(RecordedRunTest, AReplayTellsHowLongEachFrameLastedInTheRun) {
    const uint32_t clocks[] = {5000, 5017, 5033, 5283, 5300, 9300, 9200, 9217};
    Recording recording;
    for (uint32_t clock : clocks) recording.frames.push_back({1.0f / 60, clock, 0, -1});
    startReplay(recording);
    beginRecordedRun();
    EXPECT_FALSE(replayedFrameMs().has_value()) << "before the first frame";
    const std::optional<uint64_t> lengths[] = {17, 16, 250, 17, longestStillWaitMs, 0, 17, std::nullopt};
    StdoutCapture output;
    for (const std::optional<uint64_t>& length : lengths) {
        stepRecordedRun();
        EXPECT_EQ(replayedFrameMs(), length) << "frame at " << frameTicks;
    }
    stepRecordedRun();
    EXPECT_FALSE(replayedFrameMs().has_value()) << "the replay over";
    resetRecordedRun();
}

}  // namespace
