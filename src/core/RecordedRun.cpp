#include "core/RecordedRun.h"

#include "core/AtomicFile.h"
#include "core/FrameTimer.h"
#include "core/Input.h"
#include "core/SaveData.h"

#include <cstdio>
#include <cstring>
#include <utility>

namespace {

enum class Mode { off, recording, replaying };

Mode mode = Mode::off;
bool replayBegun = false;
Recording run;
std::filesystem::path recordingPath;
size_t nextFrame = 0;
// What the clock read in the replay's last frame less what it reads live: after the replay the frame clock
// goes on from where the recording's stopped, so times kept in the run (the last fatal hit) still compare.
int64_t clockCarry = 0;
constexpr size_t framesBetweenSaves = 600;
static_assert(dataImageSize == sizeof leaderboards + sizeof medals);

bool saveRecording() {
    const std::vector<char> bytes = encodeRecording(run);
    return writeFileAtomically(recordingPath, bytes.data(), bytes.size());
}

void playFrame(const RecordedFrame& frame) {
    setHeldFlagBits(frame.input);
    focusLost = (frame.input & focusLostBit) != 0;
    if (frame.boundKey >= 0 && rebindActive) storeBinding(frame.boundKey);
    deltaTime = frame.deltaTime;
    frameTicks = frame.clockMs;
}

void keepFrame() {
    const uint16_t focus = focusLost ? focusLostBit : 0;
    run.frames.push_back({deltaTime, static_cast<uint32_t>(frameTicks), static_cast<uint16_t>(heldFlagBits() | focus),
                          static_cast<int16_t>(capturedBinding)});
    if (run.frames.size() % framesBetweenSaves == 0) saveRecording();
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

bool startRecording(const std::filesystem::path& path) {
    mode = Mode::recording;
    run = Recording{};
    recordingPath = path;
    return saveRecording();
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
    if (mode == Mode::recording) saveRecording();
}

void resetRecordedRun() {
    mode = Mode::off;
    replayBegun = false;
    run = Recording{};
    nextFrame = 0;
    clockCarry = 0;
    devicesIgnored = false;
}

bool replayStarted() { return replayBegun; }

bool replaying() { return mode == Mode::replaying; }
