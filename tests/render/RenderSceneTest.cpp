// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/GameHarness.h"
#include "support/ScreenPixels.h"
#include "support/StdoutCapture.h"

#include "core/Application.h"
#include "core/FrameTimer.h"
#include "render/AnimatedObject.h"
#include "render/AnimationController.h"
#include "render/AnimationManager.h"
#include "render/ParallaxBackground.h"
#include "render/RenderScene.h"
#include "render/StaticRenderObject.h"
#include "world/GameWorld.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Checks what the render scene draws and what it stores: some tests read pixels back from a drawn
// frame, others look into the scene's layers or the animation manager's controllers. They work on
// shared globals (renderScene, gameWorld, camera, deltaTime and the window size), which a test
// sets before it draws or steps. Pictures added by hand point at a transform the test keeps.
// StaticRenderObject, AnimatedObject and ParallaxBackground add their own picture when
// constructed, and gameWorld->clear() ends them.
constexpr SDL_Color red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255};

// SDL textures are released by SDL_DestroyTexture, not by delete. A texture local to a test goes
// before TearDown deletes the picture that used it, so nothing may draw in between.
struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

// Every test starts and ends with an empty render scene and world.
class RenderSceneTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The world goes first: its objects take their own pictures out of the scene as they go.
        // With the scene emptied first, they would look for pictures that are no longer listed and
        // print warnings.
        gameWorld->clear();
        renderScene->clear();
    }
    void TearDown() override {
        gameWorld->clear();
        // Pictures still listed are deleted here by hand, because renderScene->clear() only
        // forgets them. Emptying the layer afterwards keeps the next SetUp from meeting deleted
        // pointers.
        for (auto& layer : renderScene->layers) {
            for (auto& [id, object] : layer) delete object;
            layer.clear();
        }
    }

    // The pixel at the middle of the window, where the camera's centre is drawn.
    static SDL_Color centre() {
        // Each call draws a new frame, so the colour reflects whatever was changed since the last
        // call. In the 912 by 660 window this is the pixel (456, 330).
        const ScreenPixels screen = drawAndRead();
        return screen.at(screen.width / 2, screen.height / 2);
    }

    // 20 by 20 units around the origin, which covers the centre pixel while the camera stands at
    // (0, 0). Pictures keep its address, so it is a member that outlives the test body.
    Transform middle{0, 0, 20, 20, 0.5f, 0.5f};
};

// All pictures of a case share one rectangle, so the centre pixel shows the one drawn last. In the
// second case blue is added first and has the lowest id, yet it wins because its layer is compared
// before ids are.
TEST_F(RenderSceneTest, LaterLayersThenHigherIdsThenLaterInsertionsDrawOnTop) {
    struct Picture {
        uint32_t id;
        int layer;
        SDL_Color colour;
    };
    struct Case {
        const char* what;
        std::vector<Picture> pictures;  // in the order they are added
        SDL_Color onTop;
    };
    const Case cases[] = {
        {"ids 7 and 3 on one layer: 3 first", {{7, LAYER_ACTORS, red}, {3, LAYER_ACTORS, green}}, red},
        {"a higher layer beats a higher id", {{1, LAYER_SHOTS, blue}, {7, LAYER_ACTORS, red}, {3, LAYER_ACTORS, green}}, blue},
        {"one id: insertion order", {{4, LAYER_SCENERY, green}, {4, LAYER_SCENERY, blue}, {4, LAYER_SCENERY, red}}, red},
        {"the top layer over the background", {{2, LAYER_TOP, white}, {9, LAYER_BACKGROUND, red}}, white},
        {"the foreground over the actors", {{5, LAYER_ACTORS, red}, {1, LAYER_FOREGROUND, green}}, green},
    };
    const TexturePtr textures[] = {TexturePtr(solidTexture(red)), TexturePtr(solidTexture(green)),
                                   TexturePtr(solidTexture(blue)), TexturePtr(solidTexture(white))};
    const auto textureOf = [&](SDL_Color c) {
        // Any colour other than red, green and blue falls through to the white texture, so a case
        // with a new colour needs a texture and a branch of its own.
        return c == red ? textures[0].get() : c == green ? textures[1].get() : c == blue ? textures[2].get() : textures[3].get();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const Picture& p : c.pictures) renderScene->addRenderObject(p.id, p.layer, &middle, textureOf(p.colour), nullptr);
        EXPECT_TRUE(centre() == c.onTop);
        // Where a case repeats an id, the first call removes all its pictures and the later ones
        // only print the warning that the id does not exist.
        for (const Picture& p : c.pictures) renderScene->removeRenderObject(p.id, ALL_LAYERS);
    }
}

TEST_F(RenderSceneTest, RemovingAnIdDeletesItsPicturesOnTheLayersSearched) {
    // One layer may hold several pictures under the same id: two on each of these layers here, and
    // a removal has to take both.
    for (int layer : {LAYER_SCENERY, LAYER_SCENERY, LAYER_FOREGROUND, LAYER_FOREGROUND})
        renderScene->addRenderObject(5, layer, &middle, nullptr, nullptr);
    renderScene->addRenderObject(6, LAYER_SCENERY, &middle, nullptr, nullptr);

    StdoutCapture out;
    renderScene->removeRenderObject(5, LAYER_SCENERY);
    EXPECT_EQ(renderScene->layers[LAYER_SCENERY].count(5), 0u);
    EXPECT_EQ(renderScene->layers[LAYER_FOREGROUND].count(5), 2u);
    EXPECT_EQ(renderScene->layers[LAYER_SCENERY].count(6), 1u);
    // Id 5 has nothing on this layer, which gives the first warning. The next call removes the two
    // foreground pictures silently, and the one after that finds nothing anywhere and gives the
    // second.
    renderScene->removeRenderObject(5, LAYER_ACTORS);
    renderScene->removeRenderObject(5, ALL_LAYERS);
    EXPECT_EQ(renderScene->layers[LAYER_FOREGROUND].count(5), 0u);
    renderScene->removeRenderObject(5, ALL_LAYERS);
    EXPECT_EQ(out.take(), "RENDER SCENE: WARNING 5 NO EXISTE\nRENDER SCENE: WARNING 5 NO EXISTE\n");
    EXPECT_EQ(renderScene->layers[LAYER_SCENERY].count(6), 1u);
}

TEST_F(RenderSceneTest, ClearReportsWhatWasLeftAndDropsIt) {
    // The pointers are kept because after clear() no layer leads to these pictures, so TearDown
    // could not find them. The expected report names 12 before 3: it goes by layer, not by id.
    RenderObject* left = renderScene->addRenderObject(12, LAYER_SHOTS, &middle, nullptr, nullptr);
    RenderObject* alsoLeft = renderScene->addRenderObject(3, LAYER_TOP, &middle, nullptr, nullptr);
    StdoutCapture out;
    renderScene->clear();
    EXPECT_EQ(out.take(), "RENDERSCENE CLEAR: 12 se ha quedado sin borrar\nRENDERSCENE CLEAR: 3 se ha quedado sin borrar\n");
    for (const auto& layer : renderScene->layers) EXPECT_TRUE(layer.empty());
    // Not deleted by clear: they belong to their game objects.
    delete left;
    delete alsoLeft;
}

TEST_F(RenderSceneTest, CameraShowsTheWholeViewInAnyWindowShape) {
    struct Case {
        int width, height;
        Vec2 size;
    };
    // One side of the view keeps its 304 by 220 size and the other grows until the camera has the
    // window's shape. At 1824 by 660 the width becomes 220 * 1824 / 660 = 608; at 660 by 912 the
    // height becomes 304 * 912 / 660 = 420.07.
    const Case cases[] = {
        {912, 660, {304, 220}},   {1824, 660, {608, 220}}, {912, 912, {304, 304}},
        {660, 912, {304, 420.0727f}}, {304, 220, {304, 220}}, {3000, 100, {6600, 220}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
        windowWidth = c.width;
        windowHeight = c.height;
        fitCameraToWindow();
        EXPECT_FLOAT_EQ(camera.size.x, c.size.x);
        EXPECT_FLOAT_EQ(camera.size.y, c.size.y);
        EXPECT_GE(camera.size.x, viewWidth);
        EXPECT_GE(camera.size.y, viewHeight);
    }
}

TEST_F(RenderSceneTest, DrawFitsTheCameraFirst) {
    windowWidth = 1824;
    // A size that is plainly wrong, so the 608 by 220 below can only come from draw() working it
    // out again for the new window width.
    camera.size = Vec2(1, 1);
    renderScene->draw();
    EXPECT_FLOAT_EQ(camera.size.x, 608);
    EXPECT_FLOAT_EQ(camera.size.y, 220);
}

TEST_F(RenderSceneTest, PicturesFollowTheirOwnersTransformAndOffset) {
    const TexturePtr texture(solidTexture(red));
    // Spans x -105 to -95, well away from the centre pixel. The picture holds the address of this
    // transform, so moving the owner is enough and the scene need not be told.
    Transform owner(-100, 0, 10, 10, 0.5f, 0.5f);
    RenderObject* picture = renderScene->addRenderObject(1, LAYER_ACTORS, &owner, texture.get(), nullptr);
    EXPECT_FALSE(centre() == red);
    owner.position = Vec2(0, 0);
    EXPECT_TRUE(centre() == red);
    // Shifts the 10 unit wide picture to x 25 to 35, off the centre again while its owner stays
    // there.
    picture->offset = Vec2(30, 0);
    EXPECT_FALSE(centre() == red);
    EXPECT_EQ(owner.position.x, 0) << "the offset is applied to a copy";
}

TEST_F(RenderSceneTest, FlipMirrorsThePictureInsideItsRectangle) {
    const TexturePtr texture(twoColourTexture(red, blue));
    // 30 by 10 units at the view's centre: 90 by 30 pixels in the 912 by 660 window.
    Transform box(0, 0, 30, 10, 0.5f, 0.5f);
    RenderObject* picture = renderScene->addRenderObject(1, LAYER_ACTORS, &box, texture.get(), nullptr);
    // The 90 columns run from 411 to 500, hence + 44 and not + 45 on the right. The columns 410
    // and 501 tested below are the first ones outside.
    const int left = 456 - 45, right = 456 + 44, y = 330;
    for (int flip : {0, 1}) {
        SCOPED_TRACE(flip);
        picture->flip = flip;
        const ScreenPixels screen = drawAndRead();
        EXPECT_TRUE(screen.at(left, y) == (flip ? blue : red));
        EXPECT_TRUE(screen.at(right, y) == (flip ? red : blue));
        EXPECT_FALSE(screen.at(left - 1, y) == red || screen.at(left - 1, y) == blue) << "the rectangle stays";
        EXPECT_FALSE(screen.at(right + 1, y) == red || screen.at(right + 1, y) == blue);
    }
}

TEST_F(RenderSceneTest, StaticPictureLivesAsLongAsItsObject) {
    // The constructor enters the object in the world and its picture in the scene, both under the
    // same id. The test does not delete it, since gameWorld->clear() does.
    auto* rock = new StaticRenderObject(middle, LAYER_SCENERY, nullptr, new SDL_Rect{0, 0, 4, 4});
    EXPECT_EQ(gameWorld->objects[SCENERY].count(rock->id), 1u);
    ASSERT_EQ(renderScene->layers[LAYER_SCENERY].count(rock->id), 1u);
    // Compares addresses: the picture must point at the object's own transform, not at the one
    // passed to the constructor, or it would not follow the object.
    EXPECT_EQ(renderScene->layers[LAYER_SCENERY].find(rock->id)->second->transform, &rock->transform);
    StdoutCapture out;
    // The silence checked below covers two faults: a picture left behind, which
    // renderScene->clear() would report, and a removal that found nothing, which would print a
    // warning.
    gameWorld->clear();
    renderScene->clear();
    EXPECT_EQ(out.take(), "") << "the object removed its own picture";
}

TEST_F(RenderSceneTest, AnimatedObjectPlaysItsStripAndTakesItsControllerAlong) {
    // Counts are compared with this starting value, so controllers that already exist do not
    // matter.
    const size_t controllersBefore = animationManager.controllers.size();
    // Frames of 25 by 12 pixels (the size truncated), 0.1 s each, one-shot.
    auto* splash = new AnimatedObject(Transform(0, 0, 25.9f, 12.5f, 0.5f, 0.5f), nullptr, 0.1f, 3, LAYER_FOREGROUND,
                                      false, false, nullptr);
    EXPECT_EQ(gameWorld->objects[DECORATION].count(splash->id), 1u);
    ASSERT_EQ(animationManager.controllers.size(), controllersBefore + 1);
    const RenderObject* picture = renderScene->layers[LAYER_FOREGROUND].find(splash->id)->second;
    ASSERT_NE(picture->sourceRect, nullptr);
    // The three frames start at x 0, 25 and 50. Each step of 0.11 s passes one frame time of 0.1
    // s, and a one-shot strip then stays on its last frame, so 50 repeats.
    const int expectedX[] = {25, 50, 50, 50};
    for (int x : expectedX) {
        deltaTime = 0.11f;
        animationManager.stepAll();
        EXPECT_EQ(picture->sourceRect->x, x);
        EXPECT_EQ(picture->sourceRect->w, 25);
        EXPECT_EQ(picture->sourceRect->h, 12);
    }
    StdoutCapture out;
    gameWorld->clear();
    EXPECT_EQ(out.take(), "");
    EXPECT_EQ(animationManager.controllers.size(), controllersBefore);
}

TEST_F(RenderSceneTest, ParallaxFollowsItsShareOfTheCamera) {
    struct Case {
        float factor;
        Vec2 base, cameraAt, expected;
    };
    // The expected position is base + factor * camera on both axes. For the last case x is 0 +
    // 0.125 * 800 = 100 and y is 10 + 0.125 * 80 = 20. Factor 1 moves along with the camera and
    // factor 0 stays put in the world.
    const Case cases[] = {
        {0.5f, {100, 0}, {200, 0}, {200, 0}},
        {1.0f, {-76, -56}, {500, 112}, {424, 56}},
        {0.0f, {1730, 33}, {900, 112}, {1730, 33}},
        {0.125f, {0, 10}, {800, 80}, {100, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "factor " << c.factor);
        // A frame count of 0 means a still backdrop, which gets no animation controller.
        auto* backdrop = new ParallaxBackground(Transform(c.base, Vec2(320, 176), Vec2(0, 1)), c.factor, nullptr, 0,
                                                nullptr);
        EXPECT_EQ(backdrop->controller, nullptr);
        EXPECT_EQ(renderScene->layers[LAYER_BACKGROUND].count(backdrop->id), 1u);
        camera.position = c.cameraAt;
        // Called directly, so the position follows from the camera set on the line before, without
        // running a whole frame.
        backdrop->update();
        EXPECT_FLOAT_EQ(backdrop->transform.position.x, c.expected.x);
        EXPECT_FLOAT_EQ(backdrop->transform.position.y, c.expected.y);
        gameWorld->clear();
    }
}

TEST_F(RenderSceneTest, AnimatedParallaxLoopsAtThirtyFramesASecond) {
    const size_t controllersBefore = animationManager.controllers.size();
    auto* sea = new ParallaxBackground(Transform(0, 0, 64, 32, 0, 1), 0.5f, nullptr, 4, nullptr);
    ASSERT_NE(sea->controller, nullptr);
    EXPECT_EQ(animationManager.controllers.size(), controllersBefore + 1);
    EXPECT_FLOAT_EQ(sea->controller->animation.frameTime, 0.033333335f);
    EXPECT_TRUE(sea->controller->animation.loop);
    const RenderObject* picture = renderScene->layers[LAYER_BACKGROUND].find(sea->id)->second;
    // Just over one frame time of 1/30 s, so each step moves on by one frame. Four frames of 64
    // pixels give x 0 to 192, and the fourth step wraps to 0.
    deltaTime = 0.034f;
    for (int x : {64, 128, 192, 0, 64}) {
        animationManager.stepAll();
        EXPECT_EQ(picture->sourceRect->x, x);
        EXPECT_EQ(picture->sourceRect->y, 0);
        EXPECT_EQ(picture->sourceRect->w, 64);
        EXPECT_EQ(picture->sourceRect->h, 32);
    }
    gameWorld->clear();
    EXPECT_EQ(animationManager.controllers.size(), controllersBefore);
}

}  // namespace
