// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/CellGrid.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

constexpr float smallestCell = 64;
// Past this many cells the cells grow instead, so a stray object far away cannot make the grid huge.
constexpr float mostCells = 1 << 16;

}  // namespace

bool CellGrid::Cells::contains(const Cells& other) const {
    return other.empty() ||
           (left <= other.left && other.right <= right && bottom <= other.bottom && other.top <= top);
}

CellGrid::Cells CellGrid::Cells::merged(const Cells& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
            std::max(top, other.top)};
}

void CellGrid::reset(Vec2 low, Vec2 high) {
    const Vec2 span = high - low;
    origin = low;
    cellSize = smallestCell;
    columns = rows = 1;
    if (std::isfinite(span.x) && std::isfinite(span.y) && span.x >= 0 && span.y >= 0) {
        while ((span.x / cellSize + 1) * (span.y / cellSize + 1) > mostCells) cellSize *= 2;
        columns = static_cast<int>(span.x / cellSize) + 1;
        rows = static_cast<int>(span.y / cellSize) + 1;
    }
    inverseCellSize = 1 / cellSize;
    const size_t count = static_cast<size_t>(columns) * static_cast<size_t>(rows);
    if (buckets.size() > count) buckets.resize(count);
    for (std::vector<uint64_t>& bucket : buckets) bucket.clear();
    buckets.resize(count);
    ++insertions;
}

// Clamped into the grid; NaN, which sets no bound, reaches from the first cell (low end) to the last. Plain
// comparisons and a truncation, as this runs for every box the pass moves.
int CellGrid::cell(float v, float start, int count, bool high) const {
    const float c = (v - start) * inverseCellSize;
    if (c != c) return high ? count - 1 : 0;
    if (c < 1) return 0;
    if (c >= static_cast<float>(count - 1)) return count - 1;
    return static_cast<int>(c);
}

CellGrid::Cells CellGrid::cellsOf(const Transform& box) const {
    const Vec2 tl = box.topLeft();
    const Vec2 br = box.bottomRight();
    // A negative size turns the corners round. A NaN corner sets no bound in the overlap test, so it reaches to
    // the grid's end on its side: the comparisons below are false for NaN and leave it where that holds.
    const bool turnedX = tl.x > br.x, turnedY = br.y > tl.y;
    return {cell(turnedX ? br.x : tl.x, origin.x, columns, false), cell(turnedY ? tl.y : br.y, origin.y, rows, false),
            cell(turnedX ? tl.x : br.x, origin.x, columns, true), cell(turnedY ? br.y : tl.y, origin.y, rows, true)};
}

void CellGrid::insert(uint64_t key, const Cells& cells, const Cells& known) {
    for (int y = cells.bottom; y <= cells.top; ++y)
        for (int x = cells.left; x <= cells.right; ++x) {
            if (known.contains({x, y, x, y})) continue;
            // Kept in key order (keys mostly come in that order, so this appends), for collect's merge.
            std::vector<uint64_t>& bucket =
                buckets[static_cast<size_t>(y) * static_cast<size_t>(columns) + static_cast<size_t>(x)];
            bucket.insert(std::upper_bound(bucket.begin(), bucket.end(), key), key);
            ++insertions;
        }
}

void CellGrid::collect(const Cells& cells) {
    found.clear();
    for (int y = cells.bottom; y <= cells.top; ++y)
        for (int x = cells.left; x <= cells.right; ++x) {
            const std::vector<uint64_t>& bucket =
                buckets[static_cast<size_t>(y) * static_cast<size_t>(columns) + static_cast<size_t>(x)];
            merging.clear();
            std::set_union(found.begin(), found.end(), bucket.begin(), bucket.end(), std::back_inserter(merging));
            found.swap(merging);
        }
}
