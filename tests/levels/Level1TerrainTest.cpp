// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/GameHarness.h"

#include "core/SceneMachine.h"
#include "levels/Level1Geometry.h"
#include "render/RenderScene.h"
#include "world/GameWorld.h"

#include <span>
#include <vector>

namespace {

// Compares the loaded level's collision boxes and pictures with the tables in the level1
// namespace. The level is loaded afresh before each test, and the tests rely on order: boxes are
// matched by their index in staticBoxes, pictures by object id within their category. The rock
// test joins the two, finding each rock by its place among the pictures and its box by its place
// among the boxes. Inserting a box or a picture in the level therefore shifts the indices used
// here.
class Level1TerrainTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        resetGameState(LEVEL1);
    }
    void TearDown() override { resetGameState(TITLE_SCREEN); }

    // The layer each object of a category draws on, in id order.
    static std::vector<std::pair<const GameObject*, int>> pictures(int category) {
        // An object drawn on two layers is listed twice and one drawn on none is left out, so
        // either case changes the length that the callers compare or index by.
        std::vector<std::pair<const GameObject*, int>> found;
        for (const auto& [id, object] : gameWorld->objects[category])
            for (int layer = 0; layer < layerCount; ++layer)
                if (renderScene->layers[layer].count(id) == 1) found.emplace_back(object, layer);
        return found;
    }
};

// Exact placement, pivot included, since the same position and size with another pivot would put
// the picture elsewhere.
void expectPlaced(const Transform& t, const LevelPicture& p) {
    EXPECT_FLOAT_EQ(t.position.x, p.x);
    EXPECT_FLOAT_EQ(t.position.y, p.y);
    EXPECT_FLOAT_EQ(t.size.x, p.width);
    EXPECT_FLOAT_EQ(t.size.y, p.height);
    EXPECT_FLOAT_EQ(t.pivot.x, p.pivotX);
    EXPECT_FLOAT_EQ(t.pivot.y, p.pivotY);
}

TEST_F(Level1TerrainTest, TheLevelsBoxesAreItsLayoutTableInOrder) {
    // The two houses add their own seven between the water section's and the ramp's.
    const std::vector<CollisionBox>& all = gameWorld->staticBoxes;
    constexpr size_t houseBoxCount = 7;
    // The table ends with the ramp's and the boss area's boxes, so taking both off the total gives
    // the index where the houses' boxes begin. With 30 boxes in a table, 8 of them the ramp's and
    // 4 the boss area's, that would be 18.
    const size_t houseBoxesAt = level1::allBoxes.size() - level1::rampBoxes.size() - level1::bossAreaBoxes.size();
    // Has to stop the test on a mismatch: the slices below would otherwise reach past the end of a
    // shorter list.
    ASSERT_EQ(all.size(), level1::allBoxes.size() + houseBoxCount);
    // Copies the boxes with the houses' seven cut out, so that boxes[i] and allBoxes[i] are the
    // same box on both sides of the gap.
    std::vector<CollisionBox> boxes(all.begin(), all.begin() + houseBoxesAt);
    boxes.insert(boxes.end(), all.begin() + houseBoxesAt + houseBoxCount, all.end());
    for (size_t i = 0; i < boxes.size(); ++i) {
        SCOPED_TRACE(i);
        const StaticBox& expected = level1::allBoxes[i];
        const Transform& t = boxes[i].transform;
        EXPECT_TRUE(boxes[i].active);
        EXPECT_EQ(boxes[i].platform, expected.platform);
        EXPECT_FLOAT_EQ(t.topLeft().x, expected.left());
        EXPECT_FLOAT_EQ(t.topLeft().y, expected.top());
        EXPECT_FLOAT_EQ(t.bottomRight().x, expected.right());
        EXPECT_FLOAT_EQ(t.bottomRight().y, expected.bottom());
    }
    // Spot checks against the level's own description.
    EXPECT_FLOAT_EQ(boxes[0].transform.topLeft().x, -20);  // the left end, above the ground line
    EXPECT_FLOAT_EQ(boxes[2].transform.topLeft().y, 54);   // the raised quay
}

TEST_F(Level1TerrainTest, PicturesStandOnTheirLayersInConstructionOrder) {
    struct Expected {
        LevelPicture picture;
        int layer;
    };
    const LevelPicture rock1{540, 48, 64, 45}, rock2{1920, 15, 64, 45};
    // Listed in id order, as pictures() returns them; the checks after the loop and the rock test
    // index into the same order.
    const Expected still[] = {
        {level1::fullLevel, LAYER_SCENERY},    {level1::submarinePanel, LAYER_FOREGROUND},
        {level1::plat1For, LAYER_FOREGROUND},  {rock1, LAYER_SCENERY},
        {rock2, LAYER_SCENERY},                {level1::platform1, LAYER_SCENERY},
        {level1::gorvalind, LAYER_FOREGROUND},
    };
    const Expected moving[] = {
        {level1::waterBackground, LAYER_SCENERY},        {level1::background3.picture, LAYER_BACKGROUND},
        {level1::background4.picture, LAYER_BACKGROUND}, {level1::background1.picture, LAYER_BACKGROUND},
        {level1::background2.picture, LAYER_BACKGROUND}, {level1::rampBackground, LAYER_SCENERY},
        {level1::rampForeground, LAYER_FOREGROUND},      {level1::gorvalindCorner, LAYER_SCENERY},
    };
    // Category and layer are separate things: the water background is a DECORATION drawn on
    // LAYER_SCENERY. Spans let one loop take both arrays despite their different lengths.
    const struct {
        int category;
        std::span<const Expected> expected;
    } groups[] = {{SCENERY, still}, {DECORATION, moving}};
    for (const auto& group : groups) {
        const auto found = pictures(group.category);
        // Ends the test on a difference in length, as the loop indexes both lists by i.
        ASSERT_EQ(found.size(), group.expected.size());
        for (size_t i = 0; i < found.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(found[i].second, group.expected[i].layer);
            // Backdrops move with the camera; the others stand where they were put.
            if (group.expected[i].layer != LAYER_BACKGROUND) expectPlaced(found[i].first->transform, group.expected[i].picture);
        }
    }
    // The boss's tower is drawn over the ramp's foreground, which was made before it.
    EXPECT_GT(pictures(SCENERY)[6].first->id, pictures(DECORATION)[6].first->id);
}

TEST_F(Level1TerrainTest, EachRockHidesASolidBoxInsideItsPicture) {
    // Entries 3 and 4 of the SCENERY pictures are the rocks at x 540 and x 1920.
    const auto rocks = {pictures(SCENERY)[3].first, pictures(SCENERY)[4].first};
    // The 1 steps over the box at the left end. The houses' seven need no allowance here, because
    // the rocks' boxes come before them in the list.
    size_t box = 1 + level1::groundBoxes.size() + level1::firstSectionBoxes.size();
    for (const GameObject* rock : rocks) {
        // The index moves on here, so box - 1 on the next line is still this rock's box and the
        // second rock takes the one after it.
        const Transform& solid = gameWorld->staticBoxes[box++].transform;
        EXPECT_FALSE(gameWorld->staticBoxes[box - 1].platform);
        // For the rock at 540, 48 the box's left edge is at 546 and its bottom at 55.
        EXPECT_FLOAT_EQ(solid.topLeft().x, rock->transform.position.x + 6);
        EXPECT_FLOAT_EQ(solid.bottomRight().y, rock->transform.position.y + 7);
        EXPECT_FLOAT_EQ(solid.size.x, 50);
        EXPECT_FLOAT_EQ(solid.size.y, 32);
    }
}

}  // namespace
