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

// Four pixels in one store; the compiler makes it a vector register where the machine has one.
using FourPixels = uint32_t __attribute__((vector_size(16)));

// The source columns that land on [left, right) of the window, each with how many window pixels it fills.
struct ColumnRuns {
    int firstColumn = 0;
    std::vector<int> widths;

    ColumnRuns(const NearestSteps& across, int left, int right, int placedX) {
        firstColumn = across.sourceOf(left - placedX);
        int column = firstColumn, width = 0;
        for (int x = left; x < right; ++x) {
            const int at = across.sourceOf(x - placedX);
            if (at != column) {
                widths.push_back(width);
                // A step shrinking the frame skips columns: they take no window pixel.
                widths.insert(widths.end(), static_cast<size_t>(at - column - 1), 0);
                column = at;
                width = 0;
            }
            ++width;
        }
        widths.push_back(width);
    }
};

// One window row from one source row: each source pixel's copies written four at a time. A store may run past
// its own copies into the next pixel's, which overwrites them; near the row's end the copies go one by one.
void scaleRow(const uint32_t* from, const ColumnRuns& columns, uint32_t* row, int length) {
    const int* width = columns.widths.data();
    const int* const end = width + columns.widths.size();
    from += columns.firstColumn;
    int at = 0;
    for (; width < end && at + *width + 3 < length; ++width, ++from) {
        const FourPixels four = {*from, *from, *from, *from};
        for (int i = 0; i < *width; i += 4) std::memcpy(row + at + i, &four, sizeof four);
        at += *width;
    }
    for (; width < end; ++width, ++from)
        for (int i = 0; i < *width; ++i) row[at++] = *from;
}

}  // namespace

void scaleNearest(const PixelRows& source, const PixelRows& dest, const SDL_Rect& placed) {
    if (placed.w <= 0 || placed.h <= 0) return;
    const int left = std::max(0, placed.x), right = std::min(dest.width, placed.x + placed.w);
    const int top = std::max(0, placed.y), bottom = std::min(dest.height, placed.y + placed.h);
    if (left >= right || top >= bottom) return;
    const NearestSteps across(source.width, placed.w), down(source.height, placed.h);
    const ColumnRuns columns(across, left, right, placed.x);
    const size_t rowBytes = static_cast<size_t>(right - left) * sizeof(uint32_t);
    // Each source row is scaled once, into its first window row; the rows that repeat it are copies of that.
    for (int y = top; y < bottom;) {
        const int sourceRow = down.sourceOf(y - placed.y);
        const uint32_t* first = dest.row(y) + left;
        scaleRow(source.row(sourceRow), columns, dest.row(y) + left, right - left);
        for (++y; y < bottom && down.sourceOf(y - placed.y) == sourceRow; ++y)
            std::memcpy(dest.row(y) + left, first, rowBytes);
    }
}
