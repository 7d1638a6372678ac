// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/BroadPhase.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A body's key orders enemies before vehicles and each kind by id, the order the pass tests them in.
uint64_t bodyKey(size_t kind, uint32_t id) { return (static_cast<uint64_t>(kind) << 32) | id; }

// The corners that bound every finite corner given to it.
struct Bounds {
    // The limits start inverted, so the first finite corner sets both. With no finite corner low.x
    // stays above high.x, which spread takes as empty.
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};

    void take(const Transform& t) {
        for (const Vec2 corner : {t.topLeft(), t.bottomRight()}) {
            // One non-finite coordinate drops the whole corner, as it would stretch the grid
            // without end.
            if (!std::isfinite(corner.x) || !std::isfinite(corner.y)) continue;
            low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
            high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
        }
    }
    void spread(CellGrid& grid) const {
        if (low.x > high.x) grid.reset(Vec2(), Vec2());
        else grid.reset(low, high);
    }
};

// Gives one rectangle of cells around all the boxes, including cells between them that no box
// touches. No boxes give empty cells.
CellGrid::Cells cellsOfBoxes(const CellGrid& grid, const std::vector<CollisionBox>& boxes) {
    CellGrid::Cells cells;
    for (const CollisionBox& box : boxes) cells = cells.merged(grid.cellsOf(box.transform));
    return cells;
}

}  // namespace

void BroadPhase::fileStaticBoxes(const std::vector<CollisionBox>& boxes) {
    // The filed copies are compared by count, order and transform, so an unchanged level costs one
    // comparison per box and keeps its grid.
    const bool unchanged = std::equal(filedStaticBoxes.begin(), filedStaticBoxes.end(), boxes.begin(), boxes.end(),
                                      [](const Transform& filed, const CollisionBox& box) {
                                          return filed == box.transform;
                                      });
    if (unchanged) return;
    Bounds bounds;
    for (const CollisionBox& box : boxes) bounds.take(box.transform);
    bounds.spread(staticCells);
    // Emptied first so that filing starts again at index 0, and so that the size check in
    // fileNewStaticBoxes cannot send control back here.
    filedStaticBoxes.clear();
    fileNewStaticBoxes(boxes);
}

// Boxes are only ever appended during a frame; anything else waits for the next frame's check.
void BroadPhase::fileNewStaticBoxes(const std::vector<CollisionBox>& boxes) {
    if (boxes.size() < filedStaticBoxes.size()) {
        fileStaticBoxes(boxes);
        return;
    }
    for (size_t i = filedStaticBoxes.size(); i < boxes.size(); ++i) {
        // The index is the key, which gives visits their order. A box appended outside the grid's
        // bounds is clamped into its edge cells, so the grid need not be rebuilt.
        staticCells.insert(i, staticCells.cellsOf(boxes[i].transform), CellGrid::Cells());
        filedStaticBoxes.push_back(boxes[i].transform);
    }
}

void BroadPhase::fileBodies(const Bodies& enemies, const Bodies& vehicles) {
    // Just the addresses are kept, so both maps must outlive the visits that follow.
    bodyMaps = {&enemies, &vehicles};
    bodiesFiled = false;
}

void BroadPhase::fileAllBodies() {
    Bounds bounds;
    filedBodies.clear();
    for (size_t kind = 0; kind < bodyMaps.size(); ++kind) {
        for (const auto& [id, body] : *bodyMaps[kind]) {
            for (const CollisionBox& box : body->bodyBoxes) bounds.take(box.transform);
            // Enemies come first and a map iterates by rising id, so the list is in key order
            // without a sort. Cells are filled in later, once the bounds of all bodies have set
            // the grid.
            filedBodies.push_back({bodyKey(kind, id), body, {}});
        }
        filedBodyCounts[kind] = bodyMaps[kind]->size();
    }
    bounds.spread(bodyCells);
    for (FiledBody& filed : filedBodies) fileBody(filed);
    bodiesFiled = true;
}

void BroadPhase::fileBody(FiledBody& filed) {
    const CellGrid::Cells now = cellsOfBoxes(bodyCells, filed.body->bodyBoxes);
    if (filed.cells.contains(now)) return;
    bodyCells.insert(filed.key, now, filed.cells);
    filed.cells = filed.cells.merged(now);
}

// Objects are only ever added to the maps during a pass (removal waits for the end of the frame), so a grown
// map holds newcomers.
void BroadPhase::fileNewBodies() {
    for (size_t kind = 0; kind < bodyMaps.size(); ++kind) {
        // The count is a cheap test that spares walking the map after each visited body when
        // nothing was added.
        if (bodyMaps[kind]->size() == filedBodyCounts[kind]) continue;
        for (const auto& [id, body] : *bodyMaps[kind]) {
            const uint64_t key = bodyKey(kind, id);
            // Inserting at the lower bound keeps the order the binary searches rely on. Vehicle 5
            // has key 4294967301, above the highest possible enemy key, 4294967295. An insertion
            // can move entries, so references into the list do not outlast it.
            const auto at = std::lower_bound(filedBodies.begin(), filedBodies.end(), key,
                                             [](const FiledBody& f, uint64_t k) { return f.key < k; });
            if (at != filedBodies.end() && at->key == key) continue;
            fileBody(*filedBodies.insert(at, {key, body, {}}));
        }
        filedBodyCounts[kind] = bodyMaps[kind]->size();
    }
}

BroadPhase::FiledBody* BroadPhase::filedBody(uint64_t key) {
    // The key must already be filed, as the result is dereferenced unchecked. Keys read from
    // bodyCells meet this, since they are put there from entries of this list.
    return &*std::lower_bound(filedBodies.begin(), filedBodies.end(), key,
                              [](const FiledBody& f, uint64_t k) { return f.key < k; });
}
