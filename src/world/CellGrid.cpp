#include "world/CellGrid.h"

#include <algorithm>
#include <cmath>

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
    const size_t count = static_cast<size_t>(columns) * static_cast<size_t>(rows);
    if (buckets.size() > count) buckets.resize(count);
    for (std::vector<uint64_t>& bucket : buckets) bucket.clear();
    buckets.resize(count);
    ++insertions;
}

// Clamped into the grid; NaN, which overlaps everything, reaches from the first cell (low end) to the last.
int CellGrid::column(float x, bool high) const {
    const float c = std::floor((x - origin.x) / cellSize);
    if (high) return c < static_cast<float>(columns - 1) ? (c > 0 ? static_cast<int>(c) : 0) : columns - 1;
    return c > 0 ? (c < static_cast<float>(columns - 1) ? static_cast<int>(c) : columns - 1) : 0;
}

int CellGrid::row(float y, bool high) const {
    const float r = std::floor((y - origin.y) / cellSize);
    if (high) return r < static_cast<float>(rows - 1) ? (r > 0 ? static_cast<int>(r) : 0) : rows - 1;
    return r > 0 ? (r < static_cast<float>(rows - 1) ? static_cast<int>(r) : rows - 1) : 0;
}

CellGrid::Cells CellGrid::cellsOf(const Transform& box) const {
    const Vec2 tl = box.topLeft();
    const Vec2 br = box.bottomRight();
    // A negative size turns the corners round. A NaN corner sets no bound in the overlap test, so it reaches to
    // the grid's end on its side: the comparisons below are false for NaN and leave it where that holds.
    const bool turnedX = tl.x > br.x, turnedY = br.y > tl.y;
    return {column(turnedX ? br.x : tl.x, false), row(turnedY ? tl.y : br.y, false),
            column(turnedX ? tl.x : br.x, true), row(turnedY ? br.y : tl.y, true)};
}

void CellGrid::insert(uint64_t key, const Cells& cells, const Cells& known) {
    for (int y = cells.bottom; y <= cells.top; ++y)
        for (int x = cells.left; x <= cells.right; ++x) {
            if (known.contains({x, y, x, y})) continue;
            buckets[static_cast<size_t>(y) * static_cast<size_t>(columns) + static_cast<size_t>(x)].push_back(key);
            ++insertions;
        }
}

void CellGrid::collect(const Cells& cells) {
    found.clear();
    for (int y = cells.bottom; y <= cells.top; ++y)
        for (int x = cells.left; x <= cells.right; ++x) {
            const std::vector<uint64_t>& bucket =
                buckets[static_cast<size_t>(y) * static_cast<size_t>(columns) + static_cast<size_t>(x)];
            found.insert(found.end(), bucket.begin(), bucket.end());
        }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
}
