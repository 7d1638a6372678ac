#pragma once

#include "world/CellGrid.h"
#include "world/GameObject.h"

#include <array>
#include <cstdint>
#include <map>
#include <unordered_map>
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

    // Files the enemies' and vehicles' bodies as they stand now.
    void fileBodies(const Bodies& enemies, const Bodies& vehicles);
    // visit(body) returns false to stop. A body a callback moved, grew or created is filed again after the
    // visit, so the rest of the pass sees it where it now is.
    template <typename Visit>
    void visitBodies(const Transform& box, Visit visit);

private:
    void fileNewStaticBoxes(const std::vector<CollisionBox>& boxes);
    void fileBody(uint64_t key, const GameObject& body);
    void fileNewBodies();
    GameObject* bodyOf(uint64_t key) const;

    CellGrid staticCells;
    std::vector<Transform> filedStaticBoxes;

    CellGrid bodyCells;
    std::array<const Bodies*, 2> bodyMaps{};
    std::array<size_t, 2> filedBodyCounts{};
    std::unordered_map<uint64_t, CellGrid::Cells> filedBodyCells;
};

template <typename Visit>
void BroadPhase::visitStaticBoxes(const std::vector<CollisionBox>& boxes, const Transform& box, Visit visit) {
    fileNewStaticBoxes(boxes);
    staticCells.visit(box, [&](uint64_t index) { return visit(static_cast<size_t>(index)); });
}

template <typename Visit>
void BroadPhase::visitBodies(const Transform& box, Visit visit) {
    fileNewBodies();
    bodyCells.visit(box, [&](uint64_t key) {
        GameObject* body = bodyOf(key);
        if (body == nullptr) return true;
        const bool goOn = visit(*body);
        fileBody(key, *body);
        fileNewBodies();
        return goOn;
    });
}
