// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/RecordingWriter.h"
#include "core/Replay.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>

namespace {

// N minutes of frames at sixty a second, with input that changes from frame to frame.
std::vector<RecordedFrame> framesOfPlay(double minutes) {
    const auto frames = static_cast<size_t>(minutes * 60 * 60);
    std::vector<RecordedFrame> played;
    played.reserve(frames);
    for (size_t i = 0; i < frames; ++i)
        played.push_back({1.0f / 60, static_cast<uint32_t>(i * 16), static_cast<uint16_t>(i % 512), -1});
    return played;
}

Recording minutesOfPlay(double minutes) {
    Recording recording;
    recording.frames = framesOfPlay(minutes);
    return recording;
}

// A folder of its own on the machine's disk, for the files a benchmark writes.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "korvaxe-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) root = pattern;
    }
    ~BenchFolder() {
        std::error_code ignored;
        if (!root.empty()) std::filesystem::remove_all(root, ignored);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    std::filesystem::path root;
};

// The save a recording N minutes long makes every ten seconds of play: the game's thread hands the last ten
// seconds of frames to the writer and goes on, the writer adds them to the file, seals it and writes it
// whole to disk, synced and renamed into place. Two hand-overs an iteration, the second while the writer
// takes or saves the first; the iteration ends when both are on disk, so its time is the writer's. Each
// iteration starts from a fresh writer holding exactly N minutes (made untimed). The counters give what the
// game's thread waited in a hand-over, at most and on average, and the file's size.
void recordingPeriodicSave(benchmark::State& state) {
    const BenchFolder folder;
    if (folder.root.empty()) {
        state.SkipWithError("no folder to write in");
        return;
    }
    const Recording played = minutesOfPlay(static_cast<double>(state.range(0)));
    const std::vector<RecordedFrame> tenSeconds = framesOfPlay(1.0 / 6);
    double longestWait = 0, totalWait = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto writer = std::make_unique<RecordingWriter>(folder.root / "run.kvxr", played);
        writer->waitUntilSaved();
        state.ResumeTiming();
        for (int handOver = 0; handOver < 2; ++handOver) {
            std::vector<RecordedFrame> frames = tenSeconds;
            const auto start = std::chrono::steady_clock::now();
            writer->handOver(std::move(frames));
            const double waited = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
            longestWait = std::max(longestWait, waited);
            totalWait += waited;
        }
        writer->waitUntilSaved();
        state.PauseTiming();
        writer.reset();
        state.ResumeTiming();
    }
    state.counters["gameWaitMax_us"] = longestWait;
    state.counters["gameWaitMean_us"] = totalWait / (2.0 * static_cast<double>(state.iterations()));
    state.counters["fileMiB"] = static_cast<double>(std::filesystem::file_size(folder.root / "run.kvxr")) / (1 << 20);
}
BENCHMARK(recordingPeriodicSave)->ArgName("minutes")->Arg(10)->Arg(600)->Unit(benchmark::kMillisecond)->UseRealTime();

// The check of a whole file before a replay starts.
void recordingDecode(benchmark::State& state) {
    const std::vector<char> bytes = encodeRecording(minutesOfPlay(static_cast<double>(state.range(0))));
    for (auto _ : state) {
        auto decoded = decodeRecording(bytes);
        if (!std::holds_alternative<Recording>(decoded)) state.SkipWithError("the recording was refused");
        benchmark::DoNotOptimize(decoded);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(recordingDecode)->ArgName("minutes")->Arg(1)->Arg(10)->Arg(60)->Unit(benchmark::kMillisecond);

}  // namespace
