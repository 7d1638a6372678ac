#include "render/FrameScale.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// SDL's stepping: 16.16 fixed point, starting half a step in.
struct NearestSteps {
    uint32_t step;

    NearestSteps(int sourceSize, int destSize)
        : step((static_cast<uint32_t>(sourceSize) << 16) / static_cast<uint32_t>(destSize)) {}
    int sourceOf(int destOffset) const {
        return static_cast<int>((step / 2 + static_cast<uint32_t>(destOffset) * step) >> 16);
    }
};

}  // namespace

void scaleNearest(const PixelRows& source, const PixelRows& dest, const SDL_Rect& placed) {
    if (placed.w <= 0 || placed.h <= 0) return;
    const int left = std::max(0, placed.x), right = std::min(dest.width, placed.x + placed.w);
    const int top = std::max(0, placed.y), bottom = std::min(dest.height, placed.y + placed.h);
    if (left >= right || top >= bottom) return;
    const NearestSteps across(source.width, placed.w), down(source.height, placed.h);
    std::vector<int> sourceColumns(static_cast<size_t>(right - left));
    for (int x = left; x < right; ++x) sourceColumns[static_cast<size_t>(x - left)] = across.sourceOf(x - placed.x);
    const size_t rowBytes = sourceColumns.size() * sizeof(uint32_t);
    int lastSourceRow = -1;
    const uint32_t* lastRow = nullptr;
    for (int y = top; y < bottom; ++y) {
        uint32_t* row = dest.row(y) + left;
        const int sourceRow = down.sourceOf(y - placed.y);
        if (sourceRow == lastSourceRow) {
            std::memcpy(row, lastRow, rowBytes);
        } else {
            const uint32_t* from = source.row(sourceRow);
            for (size_t i = 0; i < sourceColumns.size(); ++i) row[i] = from[sourceColumns[i]];
        }
        lastSourceRow = sourceRow;
        lastRow = row;
    }
}
