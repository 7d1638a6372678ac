// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/FrameScale.h"

#include <algorithm>
#include <cstring>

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

// The source columns that land on [left, right) of the window: column firstColumn + i fills widths[i] window
// pixels from starts[i] (counted from `left`); starts has one more entry, the row's length.
struct ColumnRuns {
    int firstColumn = 0;
    std::vector<int> widths;
    std::vector<int> starts;
    int evenWidth = 0;  // the width of every column's copies when they are all alike (a whole multiple across)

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
        starts.reserve(widths.size() + 1);
        starts.push_back(0);
        for (const int w : widths) starts.push_back(starts.back() + w);
        evenWidth = std::all_of(widths.begin(), widths.end(), [&](int w) { return w == widths.front(); })
                        ? widths.front()
                        : 0;
    }
    int count() const { return static_cast<int>(widths.size()); }
};

// A whole multiple across, the default window's three times among them: every source pixel's copies are the
// same few plain stores, which the compiler lays out without a loop.
template <int Width>
void scaleColumnsEvenly(const uint32_t* from, int count, uint32_t* row) {
    for (int i = 0; i < count; ++i, row += Width)
        for (int k = 0; k < Width; ++k) row[k] = from[i];
}

// The window pixels of source columns [first, last) of `from` (a source row) into `row` (the window row): each
// source pixel's copies written four at a time. A store may run past its own copies into the next pixel's, which
// overwrites them; near the run's end the copies go one by one, so nothing past the run is touched.
void scaleColumns(const uint32_t* from, const ColumnRuns& columns, int first, int last, uint32_t* row) {
    from += columns.firstColumn + first;
    row += columns.starts[static_cast<size_t>(first)];
    switch (columns.evenWidth) {
    case 2: return scaleColumnsEvenly<2>(from, last - first, row);
    case 3: return scaleColumnsEvenly<3>(from, last - first, row);
    case 4: return scaleColumnsEvenly<4>(from, last - first, row);
    default: break;
    }
    const int* width = columns.widths.data() + first;
    const int* const end = columns.widths.data() + last;
    const int length = columns.starts[static_cast<size_t>(last)] - columns.starts[static_cast<size_t>(first)];
    int at = 0;
    for (; width < end && at + *width + 3 < length; ++width, ++from) {
        const FourPixels four = {*from, *from, *from, *from};
        for (int i = 0; i < *width; i += 4) std::memcpy(row + at + i, &four, sizeof four);
        at += *width;
    }
    for (; width < end; ++width, ++from)
        for (int i = 0; i < *width; ++i) row[at++] = *from;
}

// Where `placed` falls on `dest`, with the source column of every window column and the source row of every
// window row.
struct Placement {
    int left, right, top, bottom;
    NearestSteps down;
    ColumnRuns columns;
    int placedY;

    Placement(const PixelRows& source, const PixelRows& dest, const SDL_Rect& placed)
        : left(std::max(0, placed.x)), right(std::min(dest.width, placed.x + placed.w)), top(std::max(0, placed.y)),
          bottom(std::min(dest.height, placed.y + placed.h)), down(source.height, placed.h),
          columns(NearestSteps(source.width, placed.w), left, right, placed.x),
          placedY(placed.y) {}

    bool empty() const { return left >= right || top >= bottom; }

    // Calls f(sourceRow, firstWindowRow, endWindowRow) for each source row, top down, with the window rows it fills.
    template <typename F>
    void forEachRow(F f) const {
        for (int y = top; y < bottom;) {
            const int sourceRow = down.sourceOf(y - placedY);
            const int first = y;
            for (++y; y < bottom && down.sourceOf(y - placedY) == sourceRow; ++y) {
            }
            f(sourceRow, first, y);
        }
    }
};

// Source columns [first, last) scaled into window row `y`, then copied to the rows up to `end` that repeat it.
void scaleBand(const PixelRows& source, const PixelRows& dest, const Placement& at, int sourceRow, int y, int end,
               int first, int last) {
    uint32_t* const scaled = dest.row(y) + at.left;
    scaleColumns(source.row(sourceRow), at.columns, first, last, scaled);
    const int offset = at.columns.starts[static_cast<size_t>(first)];
    const size_t bytes =
        static_cast<size_t>(at.columns.starts[static_cast<size_t>(last)] - offset) * sizeof(uint32_t);
    for (int repeat = y + 1; repeat < end; ++repeat)
        std::memcpy(dest.row(repeat) + at.left + offset, scaled + offset, bytes);
}

// Unchanged source pixels between two changed ones are rewritten rather than splitting the run when fewer than
// this: a run costs a call and a copy per window row, a few pixels cost less.
constexpr int closedGap = 8;

}  // namespace

void scaleNearest(const PixelRows& source, const PixelRows& dest, const SDL_Rect& placed) {
    if (placed.w <= 0 || placed.h <= 0) return;
    const Placement at(source, dest, placed);
    if (at.empty()) return;
    at.forEachRow([&](int sourceRow, int y, int end) {
        scaleBand(source, dest, at, sourceRow, y, end, 0, at.columns.count());
    });
}

void scaleChangesNearest(const PixelRows& source, const PixelRows& previous, const PixelRows& dest,
                         const SDL_Rect& placed, std::vector<SDL_Rect>& changed) {
    if (placed.w <= 0 || placed.h <= 0) return;
    const Placement at(source, dest, placed);
    if (at.empty()) return;
    const int count = at.columns.count();
    at.forEachRow([&](int sourceRow, int y, int end) {
        const uint32_t* now = source.row(sourceRow) + at.columns.firstColumn;
        const uint32_t* before = previous.row(sourceRow) + at.columns.firstColumn;
        if (std::memcmp(now, before, static_cast<size_t>(count) * sizeof(uint32_t)) == 0) return;
        int firstChanged = count, lastChanged = 0;
        for (int column = 0; column < count;) {
            if (now[column] == before[column]) {
                ++column;
                continue;
            }
            const int runStart = column;
            int runLast = column;
            for (++column; column < count && column - runLast <= closedGap; ++column)
                if (now[column] != before[column]) runLast = column;
            scaleBand(source, dest, at, sourceRow, y, end, runStart, runLast + 1);
            firstChanged = std::min(firstChanged, runStart);
            lastChanged = runLast + 1;
        }
        const int x = at.left + at.columns.starts[static_cast<size_t>(firstChanged)];
        const int right = at.left + at.columns.starts[static_cast<size_t>(lastChanged)];
        if (x == right) return;  // only columns the window skips changed
        // Changed rows one after another go as one band as wide as all of them: each rectangle costs a request
        // to the window system, while sending a few unchanged pixels costs nothing here.
        if (!changed.empty() && changed.back().y + changed.back().h == y) {
            SDL_Rect& band = changed.back();
            const int bandRight = std::max(band.x + band.w, right);
            band.x = std::min(band.x, x);
            band.w = bandRight - band.x;
            band.h += end - y;
            return;
        }
        changed.push_back({x, y, right - x, end - y});
    });
}
