// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/FrameScale.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

// The composed frame's copy to the window as a frame on the software renderer ends with it: the art-sized frame
// of the view range(0) by range(1) window pixels shows (the view keeps 220 art rows and the window's shape)
// scaled into a window-sized buffer, as the window's framebuffer is.
void frameScaleToWindow(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    const int artHeight = 220, artWidth = (width * artHeight + height - 1) / height;
    std::vector<uint32_t> art(static_cast<size_t>(artWidth) * artHeight), window(static_cast<size_t>(width) * height);
    for (size_t i = 0; i < art.size(); ++i) art[i] = static_cast<uint32_t>(i * 2654435761u) & 0x00ffffffu;
    const SDL_Rect placed{0, 0, width, height};
    for (auto _ : state) {
        scaleNearest({art.data(), artWidth, artHeight, artWidth * 4}, {window.data(), width, height, width * 4}, placed);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(window.size() * sizeof(uint32_t)));
}
BENCHMARK(frameScaleToWindow)->Args({912, 660})->Args({1920, 1080})->Args({3840, 2160})->ArgNames({"width", "height"})->Unit(benchmark::kMicrosecond);

// The same copy when the window already holds the frame before, as it does in play: two frames alternate that
// differ as a scroll makes Level 1's differ, the quay and the sea (the lower three fifths of the rows) moved by a
// pixel, the sky above still but for a shot's few pixels; only what changed is scaled (bytes: the window's
// pixels in the rectangles sent).
void frameScaleChangesToWindow(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    const int artHeight = 220, artWidth = (width * artHeight + height - 1) / height;
    const auto artPixel = [](int x, int y) {
        return static_cast<uint32_t>((x + y * 7919) * 2654435761u) & 0x00ffffffu;
    };
    std::vector<uint32_t> frames[2];
    for (int shift = 0; shift < 2; ++shift)
        for (int y = 0; y < artHeight; ++y)
            for (int x = 0; x < artWidth; ++x) {
                const bool moved = y >= artHeight * 2 / 5 || (y == 40 && x >= 100 && x < 104);
                frames[shift].push_back(artPixel(moved ? x + shift : x, y));
            }
    std::vector<uint32_t> window(static_cast<size_t>(width) * height);
    const SDL_Rect placed{0, 0, width, height};
    const auto rows = [&](std::vector<uint32_t>& pixels) {
        return PixelRows{pixels.data(), artWidth, artHeight, artWidth * 4};
    };
    const PixelRows windowRows{window.data(), width, height, width * 4};
    scaleNearest(rows(frames[0]), windowRows, placed);
    std::vector<SDL_Rect> changed;
    int64_t sent = 0;
    int shown = 0;
    for (auto _ : state) {
        changed.clear();
        scaleChangesNearest(rows(frames[1 - shown]), rows(frames[shown]), windowRows, placed, changed);
        shown = 1 - shown;
        benchmark::ClobberMemory();
        for (const SDL_Rect& r : changed) sent += static_cast<int64_t>(r.w) * r.h * 4;
    }
    state.SetBytesProcessed(sent);
    state.counters["rects"] = static_cast<double>(changed.size());
}
BENCHMARK(frameScaleChangesToWindow)
    ->Args({912, 660})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->ArgNames({"width", "height"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
