// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/RecordedRun.h"

#include "core/AtomicFile.h"
#include "core/FrameTimer.h"
#include "core/Input.h"
#include "core/OneLine.h"
#include "core/RecordingWriter.h"
#include "core/SaveData.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>

namespace {

enum class Mode { off, recording, replaying };

Mode mode = Mode::off;
bool replayBegun = false;
// A replay's whole recording; a recording's header and the frames not yet handed to its writer.
Recording run;
std::filesystem::path recordingPath;
std::unique_ptr<RecordingWriter> writer;
size_t recordedFrames = 0;
size_t nextFrame = 0;
// What the clock read in the replay's last frame less what it reads live: after the replay the frame clock
// goes on from where the recording's stopped, so times kept in the run (the last fatal hit) still compare.
int64_t clockCarry = 0;
constexpr size_t framesBetweenSaves = 600;
static_assert(dataImageSize == sizeof leaderboards + sizeof medals);

void playFrame(const RecordedFrame& frame) {
    setHeldFlagBits(frame.input);
    focusLost = (frame.input & focusLostBit) != 0;
    if (frame.boundKey >= 0 && rebindActive) storeBinding(frame.boundKey);
    deltaTime = frame.deltaTime;
    frameTicks = frame.clockMs;
}

void handOverFrames() {
    writer->handOver(std::exchange(run.frames, {}));
    run.frames.reserve(framesBetweenSaves);
}

// A recording stops growing where its file would pass the largest a replay reads, so every file a run
// writes plays back; the rest of the run goes on unrecorded.
void keepFrame() {
    if (writer == nullptr || recordedFrames == mostRecordedFrames) return;
    const uint16_t focus = focusLost ? focusLostBit : 0;
    run.frames.push_back({deltaTime, static_cast<uint32_t>(frameTicks), static_cast<uint16_t>(heldFlagBits() | focus),
                          static_cast<int16_t>(capturedBinding)});
    ++recordedFrames;
    if (recordedFrames == mostRecordedFrames)
        printErrorLine(recordingPath.string() + " is full: the recording ends here, the rest of the run is not kept");
    if (run.frames.size() == framesBetweenSaves || recordedFrames == mostRecordedFrames) handOverFrames();
}

// The frames are all played: what is on screen now is the player's to go on with.
void endReplay() {
    mode = Mode::off;
    devicesIgnored = false;
    if (!run.frames.empty()) clockCarry = int64_t{run.frames.back().clockMs} - static_cast<int64_t>(frameTicks);
    frameTicks = static_cast<uint64_t>(static_cast<int64_t>(frameTicks) + clockCarry);
    releaseAllInput();
    std::printf("korvaxe: the replay ended after %zu frames; the keyboard and pads have the game now\n",
                run.frames.size());
    std::fflush(stdout);
}

}  // namespace

std::string startRecording(const std::filesystem::path& path) {
    if (auto fault = saveTargetFault(path)) return *fault;
    const std::vector<char> empty = encodeRecording(Recording{});
    if (auto failure = saveFileAtomically(path, empty.data(), empty.size(), MissingFolder::refuse)) return *failure;
    mode = Mode::recording;
    run = Recording{};
    recordingPath = path;
    return "";
}

void startReplay(Recording recording) {
    mode = Mode::replaying;
    replayBegun = true;
    run = std::move(recording);
    nextFrame = 0;
    devicesIgnored = true;
}

void beginRecordedRun() {
    if (mode == Mode::replaying) {
        settings = run.settings;
        std::memcpy(leaderboards, run.data.data(), sizeof leaderboards);
        std::memcpy(medals, run.data.data() + sizeof leaderboards, sizeof medals);
        dropImpossibleResults();
        seedRandom(run.seeds);
        return;
    }
    const RandomSeeds seeds = freshSeeds();
    seedRandom(seeds);
    if (mode != Mode::recording) return;
    run.seeds = seeds;
    run.settings = settings;
    std::memcpy(run.data.data(), leaderboards, sizeof leaderboards);
    std::memcpy(run.data.data() + sizeof leaderboards, medals, sizeof medals);
    run.frames.clear();
    recordedFrames = 0;
    writer = std::make_unique<RecordingWriter>(recordingPath, run);
}

void stepRecordedRun() {
    if (mode == Mode::recording) {
        keepFrame();
    } else if (mode == Mode::replaying) {
        if (nextFrame == run.frames.size())
            endReplay();
        else
            playFrame(run.frames[nextFrame++]);
    } else {
        frameTicks = static_cast<uint64_t>(static_cast<int64_t>(frameTicks) + clockCarry);
    }
}

void finishRecordedRun() {
    if (writer == nullptr) return;
    handOverFrames();
    writer.reset();
    mode = Mode::off;
}

void resetRecordedRun() {
    writer.reset();
    mode = Mode::off;
    replayBegun = false;
    run = Recording{};
    nextFrame = 0;
    clockCarry = 0;
    devicesIgnored = false;
}

bool replayStarted() { return replayBegun; }

bool replaying() { return mode == Mode::replaying; }

std::optional<uint64_t> replayedFrameMs() {
    if (mode != Mode::replaying || nextFrame == 0 || nextFrame >= run.frames.size()) return std::nullopt;
    const uint32_t from = run.frames[nextFrame - 1].clockMs, to = run.frames[nextFrame].clockMs;
    return to > from ? std::min<uint64_t>(to - from, longestStillWaitMs) : 0;
}
