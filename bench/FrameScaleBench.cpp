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

}  // namespace
