// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Application.h"
#include "render/Geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// Pins down the arithmetic that takes boxes from the world, where y grows upward, to window
// pixels, where y grows downward, along with the vector and rectangle helpers beside it. The
// mapping reads the shared window size and camera rather than taking them as arguments, so the
// fixture sets them anew before each of its tests and a test changes them before it calls. Most
// checks are tables of hand-worked results, including edges that just touch, NaN and infinity.
bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

class GeometryTest : public ::testing::Test {
protected:
    // Tests below overwrite these globals, so they are reset here. With a view of 304 by 220
    // units, 912 by 660 gives exactly 3 pixels to the unit both ways.
    void SetUp() override {
        windowWidth = 912;
        windowHeight = 660;
        camera = Transform(0, 0, viewWidth, viewHeight, 0.5f, 0.5f);
    }
};

// The pivot is the fraction of the size lying left of and below... the position: x 10, width 4,
// pivot 0.5 puts the left edge at 10 - 2 = 8, and y 20, height 6, pivot 1 puts the top at 20 + 6 =
// 26. The bottom right is then one width right and one height down.
TEST_F(GeometryTest, CornersFollowThePivot) {
    struct Case {
        Transform t;
        Vec2 topLeft;
        Vec2 bottomRight;
    };
    const Case cases[] = {
        {Transform(10, 20, 4, 6, 0.5f, 1), {8, 26}, {12, 20}},
        {Transform(10, 20, 4, 6, 0, 0), {10, 20}, {14, 14}},
        {Transform(10, 20, 4, 6, 1, 0), {6, 20}, {10, 14}},
        {Transform(0, 0, 304, 220, 0.5f, 0.5f), {-152, 110}, {152, -110}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "pivot " << c.t.pivot.x << "," << c.t.pivot.y);
        EXPECT_EQ(c.t.topLeft().x, c.topLeft.x);
        EXPECT_EQ(c.t.topLeft().y, c.topLeft.y);
        EXPECT_EQ(c.t.bottomRight().x, c.bottomRight.x);
        EXPECT_EQ(c.t.bottomRight().y, c.bottomRight.y);
    }
}

// Closed means that boxes sharing just an edge or a corner overlap, and so does a box of no size.
// The swapped check below keeps the answer independent of which box is asked.
TEST_F(GeometryTest, OverlapIsClosed) {
    const Transform box(0, 0, 10, 10, 0, 0);  // x 0..10, y 0..-10
    struct Case {
        const char* what;
        Transform other;
        bool overlaps;
    };
    const Case cases[] = {
        {"shares the right edge", Transform(10, -2, 5, 5, 0, 0), true},
        {"shares the left edge", Transform(-5, -2, 5, 5, 0, 0), true},
        {"shares the top edge", Transform(2, 5, 5, 5, 0, 0), true},
        {"shares the bottom edge", Transform(2, -10, 5, 5, 0, 0), true},
        {"touches a corner", Transform(10, -10, 5, 5, 0, 0), true},
        {"zero size inside", Transform(5, -5, 0, 0, 0, 0), true},
        {"a hair to the right", Transform(10.01f, -2, 5, 5, 0, 0), false},
        {"a hair to the left", Transform(-5.01f, -2, 5, 5, 0, 0), false},
        {"a hair above", Transform(2, 5.01f, 5, 5, 0, 0), false},
        {"a hair below", Transform(2, -10.01f, 5, 5, 0, 0), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(box.overlaps(c.other), c.overlaps) << c.what;
        EXPECT_EQ(c.other.overlaps(box), c.overlaps) << c.what << " (swapped)";
    }
}

// Screen x is the distance from the camera's left edge times the scale: (0 + 152) * 3 = 456. At
// -152.2 the edges fall at -0.6 and 2.4; truncating both first would make the width 2, not 3. Huge
// values stop at 1000000000, which an int can hold. Near 1e12 a float steps by 65536, so a box one
// unit high has no height left.
TEST_F(GeometryTest, WorldToScreenMapsThroughTheCamera) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        Transform t;
        SDL_Rect expected;
    };
    const Case cases[] = {
        {"the whole view", Transform(-152, 110, 304, 220, 0, 0), {0, 0, 912, 660}},
        {"a unit at the centre", Transform(0, 0, 1, 1, 0, 0), {456, 330, 3, 3}},
        {"0.2 units left of the view truncates toward zero", Transform(-152.2f, 110, 1, 1, 0, 0), {0, 0, 3, 3}},
        {"size from unrounded corners", Transform(-151.9f, 110, 1, 1, 0, 0), {0, 0, 3, 3}},
        {"NaN position", Transform(nan, nan, 1, 1, 0, 0), {0, 0, 0, 0}},
        {"far below the world", Transform(0, -1e12f, 1, 1, 0, 0), {456, 1000000000, 3, 0}},
        {"infinitely left", Transform(-inf, 0, 1, 1, 0, 0), {-1000000000, 330, 0, 3}},
    };
    for (const Case& c : cases) {
        const SDL_Rect r = worldToScreen(c.t);
        EXPECT_TRUE(sameRect(r, c.expected))
            << c.what << ": got {" << r.x << ", " << r.y << ", " << r.w << ", " << r.h << "}";
    }
}

TEST_F(GeometryTest, WorldToScreenScalesWithTheWindow) {
    windowWidth = 1824;
    windowHeight = 660;
    // The camera widens along with the window, so the scale stays 1824 / 608 = 3. Its left edge
    // moves to -304, which puts the box at (-152 + 304) * 3 = 456.
    camera.size = Vec2(608, 220);
    const SDL_Rect r = worldToScreen(Transform(-152, 110, 304, 220, 0, 0));
    EXPECT_TRUE(sameRect(r, {456, 0, 912, 660})) << r.x << " " << r.y << " " << r.w << " " << r.h;
}

TEST_F(GeometryTest, NonFiniteCameraSizeDrawsNothingWild) {
    // The one-float constructor sets both sides. Arithmetic with an infinite size can reach
    // infinity times zero, which is NaN, and the result must still be an empty rectangle.
    camera.size = Vec2(std::numeric_limits<float>::infinity());
    const SDL_Rect r = worldToScreen(Transform(10, 10, 5, 5, 0, 0));
    EXPECT_TRUE(sameRect(r, {0, 0, 0, 0})) << r.x << " " << r.y << " " << r.w << " " << r.h;
}

// These corners ignore camera.size: 500 - 304 / 2 = 348, where a width of 1000 would have given 0.
TEST_F(GeometryTest, CameraCornersUseTheNominalView) {
    camera.position = Vec2(500, 0);
    camera.size = Vec2(1000, 50);
    EXPECT_EQ(cameraTopLeft().x, 348);
    EXPECT_EQ(cameraTopLeft().y, 110);
    EXPECT_EQ(cameraBottomRight().x, 652);
    EXPECT_EQ(cameraBottomRight().y, -110);
}

// A sound is placed by where its source stands across what the window shows, which is wider than the
// nominal view in a wide window.
TEST_F(GeometryTest, ScreenPanRunsFromTheLeftEdgeToTheRight) {
    struct Case {
        float cameraWidth, sourceX, pan;
    };
    // The pan is the offset from the camera's middle over half the camera's width, held to -1..1.
    // At the nominal width an offset of 76 gives 76 / 152 = 0.5; at twice that width it takes 152
    // to give the same, and 3 * half stops at -1.
    const float half = viewWidth / 2;
    const Case cases[] = {
        {viewWidth, 1000 - half, -1}, {viewWidth, 1000, 0},           {viewWidth, 1000 + half, 1},
        {viewWidth, 1000 + half / 2, 0.5f},  {viewWidth, 1000 - 3 * half, -1}, {viewWidth, 1000 + 5 * half, 1},
        {2 * viewWidth, 1000 + half, 0.5f},  {2 * viewWidth, 1000 - 2 * half, -1},
    };
    for (const Case& c : cases) {
        camera = Transform(1000, 50, c.cameraWidth, viewHeight, 0.5f, 0.5f);
        // A box of 30 units whose middle stands at the source's x.
        EXPECT_NEAR(screenPan(Transform(c.sourceX, 40, 30, 20, 0.5f, 1)), c.pan, 1e-5f)
            << "camera " << c.cameraWidth << " wide, source at " << c.sourceX;
    }
    // Half of no width is 0, and the source stands in the middle, so a plain division would be 0 /
    // 0.
    camera = Transform(1000, 50, 0, viewHeight, 0.5f, 0.5f);
    EXPECT_EQ(screenPan(Transform(1000, 40, 30, 20, 0.5f, 1)), 0) << "a camera of no width";
}

TEST(Vec2Test, Arithmetic) {
    const Vec2 a(1, 2);
    const Vec2 b(3, 5);
    struct Case {
        const char* what;
        Vec2 got;
        Vec2 expected;
    };
    Vec2 sum = a;
    sum += b;
    Vec2 product = a;
    product *= b;
    const Case cases[] = {
        {"a + b", a + b, {4, 7}},
        {"a - b", a - b, {-2, -3}},
        {"a - s", a - 1.5f, {-0.5f, 0.5f}},
        {"a * b", a * b, {3, 10}},
        {"a * s", a * 2.0f, {2, 4}},
        {"a / s", b / 2.0f, {1.5f, 2.5f}},
        {"a += b", sum, {4, 7}},
        {"a *= b", product, {3, 10}},
        {"lerp by vector", lerp(a, b, Vec2(0, 0.5f)), {1, 3.5f}},
        {"lerp by float", lerp(a, b, 0.25f), {1.5f, 2.75f}},
        {"one-float constructor", Vec2(7), {7, 7}},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.got.x, c.expected.x) << c.what;
        EXPECT_FLOAT_EQ(c.got.y, c.expected.y) << c.what;
    }
    EXPECT_FLOAT_EQ(length(Vec2(3, 4)), 5.0f);
    EXPECT_DOUBLE_EQ(lerp(10.0, 20.0, 0.25f), 12.5);
}

// Both helpers return a rectangle the caller must free, hence the unique_ptr. Fractions are cut
// toward zero, so -0.7 becomes 0, where rounding down would give -1.
TEST(RectTest, HeapRectangles) {
    const std::unique_ptr<SDL_Rect> truncated(toRect(1.9f, 19.5f, 8.99f, -0.7f));
    EXPECT_TRUE(sameRect(*truncated, {1, 19, 8, 0}));
    const std::unique_ptr<SDL_Rect> corner(makeRect(54, 38));
    EXPECT_TRUE(sameRect(*corner, {0, 0, 54, 38}));
}

}  // namespace
