// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/Geometry.h"

#include <cstdint>
#include <vector>

// Buckets of keys by the cells of a uniform grid over an area, to find what may overlap a box without testing
// everything. Anything outside the area falls into the border cells, so a query never misses an entry, it
// only sees more; the exact overlap test stays with the caller.
class CellGrid {
public:
    // Inclusive column and row ranges.
    struct Cells {
        int left = 0;
        int bottom = 0;
        int right = -1;
        int top = -1;

        bool empty() const { return right < left || top < bottom; }
        bool contains(const Cells& other) const;
        Cells merged(const Cells& other) const;
        bool operator==(const Cells&) const = default;
    };

    // Forgets every entry and spans the grid over the rectangle between the two corners.
    void reset(Vec2 low, Vec2 high);
    Cells cellsOf(const Transform& box) const;
    // Files the key under every cell of `cells` it is not yet known in by `known`.
    void insert(uint64_t key, const Cells& cells, const Cells& known);

    // Visits, in ascending key order and once each, every key sharing a cell with `box`, which is read again
    // after each visit: a collision callback may move the box or insert keys, and the walk then takes in what
    // it reaches now, past the key it stands on. visit(key) returns false to stop.
    template <typename Visit>
    void visit(const Transform& box, Visit visit);

private:
    void collect(const Cells& cells);
    int cell(float v, float start, int count, bool high) const;

    Vec2 origin;
    float cellSize = 1;
    float inverseCellSize = 1;
    // Until the first reset, one cell holds everything.
    int columns = 1;
    int rows = 1;
    unsigned insertions = 0;
    std::vector<std::vector<uint64_t>> buckets = std::vector<std::vector<uint64_t>>(1);
    std::vector<uint64_t> found;
    std::vector<uint64_t> merging;
};

template <typename Visit>
void CellGrid::visit(const Transform& box, Visit visit) {
    Cells covered = cellsOf(box);
    collect(covered);
    for (size_t at = 0; at < found.size();) {
        const uint64_t key = found[at++];
        const unsigned insertionsBefore = insertions;
        const Transform before = box;
        if (!visit(key)) return;
        if (insertions == insertionsBefore && box == before) continue;
        const Cells now = covered.merged(cellsOf(box));
        if (now == covered && insertions == insertionsBefore) continue;
        covered = now;
        collect(covered);
        std::erase_if(found, [key](uint64_t k) { return k <= key; });
        at = 0;
    }
}
