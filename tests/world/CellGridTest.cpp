// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/CellGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

std::vector<uint64_t> visitAll(CellGrid& grid, const Transform& query) {
    std::vector<uint64_t> seen;
    grid.visit(query, [&](uint64_t key) {
        seen.push_back(key);
        return true;
    });
    return seen;
}

// Whatever the boxes look like (huge, outside the grid's area, touching, turned round by a negative size,
// NaN), every key whose box overlaps the query is visited, once, in ascending order.
TEST(CellGridTest, AQueryVisitsEveryOverlappingBoxOnceInKeyOrder) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-300, 1500), extent(0, 120);
    std::vector<Transform> boxes;
    for (int i = 0; i < 400; ++i)
        boxes.emplace_back(place(random), place(random) / 4, extent(random), extent(random), 0.5f, 0.5f);
    boxes.emplace_back(-1e6f, 0, 4e6f, 10, 0, 0);          // a floor far wider than the area
    boxes.emplace_back(100, 100, -40, -30, 0, 0);          // turned round
    boxes.emplace_back(NAN, 50, 10, 10, 0, 0);             // no bound on the x axis
    boxes.emplace_back(200, 64, 64, 64, 0, 1);             // edges on cell lines, to be touched
    CellGrid grid;
    grid.reset(Vec2(0, 0), Vec2(1200, 300));
    for (size_t key = 0; key < boxes.size(); ++key) grid.insert(key, grid.cellsOf(boxes[key]), CellGrid::Cells());

    std::vector<Transform> queries = {{264, 64, 30, 20, 0, 1}, {-5000, 10, 20, 20, 0, 0}, {9000, 900, 5, 5, 0, 0},
                                      {NAN, 20, 4, 4, 0, 0},    {0, 0, 0, 0, 0, 0}};
    for (int i = 0; i < 200; ++i)
        queries.emplace_back(place(random), place(random) / 4, extent(random), extent(random), 0, 0);
    for (const Transform& query : queries) {
        const std::vector<uint64_t> seen = visitAll(grid, query);
        ASSERT_TRUE(std::is_sorted(seen.begin(), seen.end()));
        ASSERT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
        for (size_t key = 0; key < boxes.size(); ++key) {
            if (!query.overlaps(boxes[key])) continue;
            ASSERT_TRUE(std::binary_search(seen.begin(), seen.end(), key))
                << "box " << key << " missed by the query at " << query.position.x << ", " << query.position.y;
        }
    }
}

// A collision callback moves the box being tested (a body pushed out of a wall) or files a new key (an
// object created by a hit): the walk goes on from the key it stands on and takes in what it reaches now.
TEST(CellGridTest, AWalkTakesInWhatTheBoxReachesAfterAMoveAndKeysFiledDuringIt) {
    CellGrid grid;
    grid.reset(Vec2(0, 0), Vec2(2000, 100));
    const Transform nearBox(10, 10, 10, 10, 0, 0), farLow(1500, 10, 10, 10, 0, 0), farHigh(1500, 10, 10, 10, 0, 0);
    grid.insert(5, grid.cellsOf(nearBox), CellGrid::Cells());
    grid.insert(2, grid.cellsOf(farLow), CellGrid::Cells());
    grid.insert(9, grid.cellsOf(farHigh), CellGrid::Cells());

    Transform moving(12, 10, 4, 4, 0, 0);
    std::vector<uint64_t> seen;
    grid.visit(moving, [&](uint64_t key) {
        seen.push_back(key);
        if (key == 5) {
            moving.position.x = 1502;
            grid.insert(7, grid.cellsOf(moving), CellGrid::Cells());
            grid.insert(3, grid.cellsOf(moving), CellGrid::Cells());
        }
        return true;
    });
    // Keys below the one being visited stay behind, as they would in a scan in key order.
    EXPECT_EQ(seen, (std::vector<uint64_t>{5, 7, 9}));

    seen.clear();
    grid.visit(Transform(1502, 10, 4, 4, 0, 0), [&](uint64_t key) {
        seen.push_back(key);
        return key < 3;
    });
    EXPECT_EQ(seen, (std::vector<uint64_t>{2, 3}));
}

// Re-filing a key under cells it already has does not list it twice, and a reset forgets every key.
TEST(CellGridTest, GrowingAnEntryListsItOnceAndAResetForgetsEverything) {
    CellGrid grid;
    grid.reset(Vec2(0, 0), Vec2(1000, 100));
    const Transform small(100, 10, 10, 10, 0, 0), grown(100, 10, 400, 10, 0, 0);
    const CellGrid::Cells first = grid.cellsOf(small);
    grid.insert(1, first, CellGrid::Cells());
    grid.insert(1, grid.cellsOf(grown), first);
    EXPECT_EQ(visitAll(grid, grown), (std::vector<uint64_t>{1}));
    EXPECT_EQ(visitAll(grid, Transform(480, 10, 2, 2, 0, 0)), (std::vector<uint64_t>{1}));
    grid.reset(Vec2(0, 0), Vec2(1000, 100));
    EXPECT_TRUE(visitAll(grid, grown).empty());
}

}  // namespace
