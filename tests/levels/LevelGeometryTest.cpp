// SPDX-License-Identifier: GPL-3.0-or-later
#include "levels/Level1Geometry.h"
#include "levels/Level2Geometry.h"
#include "levels/PictureSpace.h"
#include "levels/SurvivalGeometry.h"

#include <gtest/gtest.h>

#include <span>

namespace {

// Checks the levels' geometry tables as plain data, without loading a level or stepping a frame.
// Boxes and pictures are stored with differing pivots, so they are compared by the world edges
// worked out from them. The joined lists are checked by length and by a few boxes at known
// indexes. The last test converts world coordinates, where y grows upwards, to picture rows, which
// count downwards, and back.
struct Edges {
    float left, right, bottom, top;
};

// The order is left, right, bottom, top; all four are floats, so swapped values in a row would
// still compile.
void expectEdges(const StaticBox& box, Edges e) {
    EXPECT_FLOAT_EQ(box.left(), e.left);
    EXPECT_FLOAT_EQ(box.right(), e.right);
    EXPECT_FLOAT_EQ(box.bottom(), e.bottom);
    EXPECT_FLOAT_EQ(box.top(), e.top);
}

TEST(LevelGeometry, PivotsPlaceBoxesWhereTheLevelsSayTheyStand) {
    struct Case {
        const char* what;
        StaticBox box;
        Edges edges;
    };
    const Case cases[] = {
        {"left end wall, pivot at its bottom-right", level1::leftEndBox, {-20, 0, 0, 300}},
        {"raised quay, from its bottom-left", level1::groundBoxes[1], {0, 670, 0, 54}},
        {"second rock's box inside the picture", level1::rockBoxes[1], {1926, 1976, 22, 54}},
        {"survival platform hung from its top-right", survival::platformBoxes[0], {-200, 56, 61, 73}},
        {"survival platform hung from its top-left", survival::platformBoxes[4], {752, 1202, 132, 144}},
        {"street walkway", level2::platformBoxes.back(), {3006, 3871, 125, 137}},
        {"first balcony's platform", level2::balconyPlatform(level2::balconies[0]), {146, 176, 137, 149}},
        {"car 2 body", level2::carBoxes(level2::cars[1])[0], {414, 454, 25, 66}},
        {"car 2 cabin", level2::carBoxes(level2::cars[1])[1], {414, 476, 25, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectEdges(c.box, c.edges);
    }
    EXPECT_TRUE(survival::platformBoxes[0].platform);
    EXPECT_FALSE(level1::rockBoxes[0].platform);
}

TEST(LevelGeometry, PicturesWithOtherPivotsCoverTheirWorldRectangles) {
    const LevelPicture& bg3 = level1::background3.picture;
    EXPECT_FLOAT_EQ(bg3.left(), 1528);
    EXPECT_FLOAT_EQ(bg3.bottom(), -31);
    EXPECT_FLOAT_EQ(bg3.top(), 199);
    const LevelPicture& corner = level1::gorvalindCorner;
    EXPECT_FLOAT_EQ(corner.left(), 3988);
    EXPECT_FLOAT_EQ(corner.bottom(), 80);
    EXPECT_FLOAT_EQ(corner.top(), 160);
}

TEST(LevelGeometry, JoinedListsKeepEveryBoxInTheOrderTheLevelAddsThem) {
    using namespace level1;
    // The length alone can't show the order, so the first box, the last one and the first rock box
    // are checked as well.
    ASSERT_EQ(allBoxes.size(), 1 + groundBoxes.size() + firstSectionBoxes.size() + rockBoxes.size() +
                                   waterSectionBoxes.size() + rampBoxes.size() + bossAreaBoxes.size());
    expectEdges(allBoxes.front(), {-20, 0, 0, 300});
    expectEdges(allBoxes[1 + groundBoxes.size() + firstSectionBoxes.size()], {546, 596, 55, 87});
    expectEdges(allBoxes.back(), {4074, 4374, 0, 270});
    // Level 2: the ground, then each car's body and cabin, the ledges, the balconies.
    ASSERT_EQ(level2::allBoxes.size(), 1 + 2 * level2::cars.size() + level2::platformBoxes.size() +
                                           level2::balconies.size());
    // Index 4 follows the ground at 0, car 1's body and cabin at 1 and 2, and car 2's body at 3,
    // so it is car 2's cabin.
    expectEdges(level2::allBoxes[4], {414, 476, 25, 50});
    expectEdges(level2::allBoxes.back(), {1058, 1088, 137, 149});
}

TEST(PictureSpace, WorldHeightsBecomeRowsCountedDownFromThePictureTop) {
    const PictureSpace level(level1::fullLevel);  // 374 high, bottom at y 0
    struct Case {
        float worldY;
        int row;
    };
    // A row is the picture's top minus the height: 374 - 54 = 320. A height below the picture is
    // not clamped, so -10 gives 384.
    for (const Case& c : {Case{374, 0}, Case{54, 320}, Case{21, 353}, Case{0, 374}, Case{-10, 384}}) {
        SCOPED_TRACE(c.worldY);
        EXPECT_EQ(level.row(c.worldY), c.row);
    }
    // A box's first row is its top surface, and the pixel centres map back inside the box.
    const PixelRect quay = level.rect(level1::groundBoxes[1]);
    EXPECT_EQ(quay.x, 0);
    EXPECT_EQ(quay.y, 320);
    EXPECT_EQ(quay.width, 670);
    EXPECT_EQ(quay.height, 54);
    // Row 320 spans heights 53 to 54 and its centre is 374 - 320 - 0.5 = 53.5, just inside the
    // quay. The row above it has its centre at 54.5, outside.
    EXPECT_FLOAT_EQ(level.worldY(quay.y), 53.5f);
    EXPECT_FLOAT_EQ(level.worldY(quay.y - 1), 54.5f);

    // A picture placed elsewhere counts from its own corner.
    const PictureSpace panel(level1::plat1For);  // (2555, 23), 138 x 100, so its top is y 123
    // Counted back, the slab's left edge is 2555 + 18 = 2573 and its top is 123 - 20 = 103.
    const PixelRect slab = panel.rect(level1::waterSectionBoxes[9]);
    EXPECT_EQ(slab.x, 18);
    EXPECT_EQ(slab.y, 20);
    EXPECT_EQ(slab.width, 72);
    EXPECT_EQ(slab.height, 12);
    EXPECT_EQ(panel.column(2555), 0);
    EXPECT_FLOAT_EQ(panel.worldX(0), 2555.5f);
}

}
