// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "world/CellGrid.h"
#include "world/GameObject.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

// What the collision pass asks before its exact tests: which static boxes and which enemy or vehicle bodies
// may touch a box. The answers come in the order the pass has always tested them (static boxes by index,
// enemies then vehicles by id), so only the number of tests changes, never a callback or its order.
class BroadPhase {
public:
    using Bodies = std::map<uint32_t, GameObject*>;

    // Checked once a frame: any change to the static boxes since the last frame files them anew.
    void fileStaticBoxes(const std::vector<CollisionBox>& boxes);
    // visit(index) returns false to stop.
    template <typename Visit>
    void visitStaticBoxes(const std::vector<CollisionBox>& boxes, const Transform& box, Visit visit);

    // Lets go of everything filed, memory included, between levels.
    void forget() { *this = BroadPhase(); }

    // Forgets where the enemies' and vehicles' bodies were; the next visit files them as they stand then, so a
    // pass with nothing to strike costs nothing.
    void fileBodies(const Bodies& enemies, const Bodies& vehicles);
    // visit(body) returns false to stop. A body a callback moved, grew or created is filed again after the
    // visit, so the rest of the pass sees it where it now is.
    template <typename Visit>
    void visitBodies(const Transform& box, Visit visit);

private:
    void fileNewStaticBoxes(const std::vector<CollisionBox>& boxes);
    struct FiledBody {
        uint64_t key;
        GameObject* body;
        CellGrid::Cells cells;
    };

    void fileAllBodies();
    void fileBody(FiledBody& filed);
    void fileNewBodies();
    FiledBody* filedBody(uint64_t key);

    CellGrid staticCells;
    std::vector<Transform> filedStaticBoxes;

    CellGrid bodyCells;
    std::array<const Bodies*, 2> bodyMaps{};
    std::array<size_t, 2> filedBodyCounts{};
    bool bodiesFiled = false;
    // In key order, for a binary search.
    std::vector<FiledBody> filedBodies;
};

template <typename Visit>
void BroadPhase::visitStaticBoxes(const std::vector<CollisionBox>& boxes, const Transform& box, Visit visit) {
    fileNewStaticBoxes(boxes);
    staticCells.visit(box, [&](uint64_t index) { return visit(static_cast<size_t>(index)); });
}

template <typename Visit>
void BroadPhase::visitBodies(const Transform& box, Visit visit) {
    if (!bodiesFiled) fileAllBodies();
    fileNewBodies();
    bodyCells.visit(box, [&](uint64_t key) {
        FiledBody& filed = *filedBody(key);
        const bool goOn = visit(*filed.body);
        // Newcomers are filed last: filing one may move the entries.
        fileBody(filed);
        fileNewBodies();
        return goOn;
    });
}
