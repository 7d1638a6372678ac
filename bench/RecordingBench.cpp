#include "core/Replay.h"

#include <benchmark/benchmark.h>

#include <variant>

namespace {

// N minutes of frames at sixty a second, with input that changes from frame to frame.
Recording minutesOfPlay(int minutes) {
    Recording recording;
    const int frames = minutes * 60 * 60;
    recording.frames.reserve(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i)
        recording.frames.push_back({1.0f / 60, static_cast<uint32_t>(i * 16), static_cast<uint16_t>(i % 512), -1});
    return recording;
}

// What each save of a recording costs the frame it falls in, before the write itself: the whole file's
// bytes and its checksum.
void recordingEncode(benchmark::State& state) {
    const Recording recording = minutesOfPlay(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(encodeRecording(recording));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(encodeRecording(recording).size()));
}
BENCHMARK(recordingEncode)->ArgName("minutes")->Arg(1)->Arg(10)->Arg(60)->Unit(benchmark::kMillisecond);

// The check of a whole file before a replay starts.
void recordingDecode(benchmark::State& state) {
    const std::vector<char> bytes = encodeRecording(minutesOfPlay(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        auto decoded = decodeRecording(bytes);
        if (!std::holds_alternative<Recording>(decoded)) state.SkipWithError("the recording was refused");
        benchmark::DoNotOptimize(decoded);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(recordingDecode)->ArgName("minutes")->Arg(1)->Arg(10)->Arg(60)->Unit(benchmark::kMillisecond);

}  // namespace
