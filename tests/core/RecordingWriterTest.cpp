// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/StdoutCapture.h"
#include "support/TempWorkDir.h"

#include "core/RecordingWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace {

std::vector<RecordedFrame> framesFrom(uint32_t first, size_t count) {
    std::vector<RecordedFrame> frames;
    for (uint32_t i = 0; i < count; ++i) frames.push_back({1.0f / 60, (first + i) * 16, static_cast<uint16_t>(i % 7), -1});
    return frames;
}

// The frames the file on disk holds, or -1 when it is no whole recording.
long framesOnDisk(const std::filesystem::path& path) {
    const auto read = readRecording(path);
    return std::holds_alternative<Recording>(read) ? static_cast<long>(std::get<Recording>(read).frames.size()) : -1;
}

// Each save covers every frame handed over before it, the file on disk is a whole recording after each,
// hand-overs that come while a save is under way go into the next, and the last one is saved before the
// writer ends.
TEST(RecordingWriterTest, EverythingHandedOverIsSavedAsAWholeRecording) {
    const TempWorkDir folder;
    Recording header;
    header.seeds = {11, 22};
    {
        RecordingWriter writer("run.kvxr", header);
        writer.waitUntilSaved();
        EXPECT_EQ(framesOnDisk("run.kvxr"), 0) << "the header is saved at once";
        writer.handOver(framesFrom(0, 600));
        writer.waitUntilSaved();
        EXPECT_EQ(framesOnDisk("run.kvxr"), 600);
        for (uint32_t batch = 1; batch < 5; ++batch) writer.handOver(framesFrom(batch * 600, 600));
        writer.waitUntilSaved();
        EXPECT_EQ(framesOnDisk("run.kvxr"), 3000);
        writer.handOver(framesFrom(3000, 17));
    }
    const auto read = readRecording("run.kvxr");
    ASSERT_TRUE(std::holds_alternative<Recording>(read)) << std::get<std::string>(read);
    const Recording& recording = std::get<Recording>(read);
    EXPECT_EQ(recording.seeds.libc, 22u);
    ASSERT_EQ(recording.frames.size(), 3017u);
    for (uint32_t i = 0; i < recording.frames.size(); ++i) ASSERT_EQ(recording.frames[i].clockMs, i * 16) << i;
}

// A folder that goes away during a recording is not made again: the save fails and says so, and the game's
// side never notices.
TEST(RecordingWriterTest, AFolderThatWentAwayIsNotMadeAgain) {
    const TempWorkDir folder;
    std::filesystem::create_directory("runs");
    RecordingWriter writer("runs/run.kvxr", Recording{});
    writer.waitUntilSaved();
    std::filesystem::remove_all("runs");
    StderrCapture errors;
    writer.handOver(framesFrom(0, 600));
    writer.waitUntilSaved();
    EXPECT_EQ(errors.take(), "ERROR SAVING runs/run.kvxr: No such file or directory\n");
    EXPECT_FALSE(std::filesystem::exists("runs"));
}

}  // namespace
