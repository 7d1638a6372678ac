// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/GameHarness.h"
#include "support/ScreenPixels.h"

#include "core/Application.h"
#include "core/Assets.h"
#include "core/FrameTimer.h"
#include "core/RecordedRun.h"
#include "core/SceneMachine.h"
#include "enemies/ExplosionAnimationTables.h"
#include "render/ArtFrame.h"
#include "render/OpaqueRuns.h"
#include "render/RenderObject.h"
#include "render/RenderScene.h"
#include "render/StaticRenderObject.h"
#include "render/TextureCoverage.h"
#include "render/UIScene.h"
#include "world/GameWorld.h"


#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr SDL_Color black{0, 0, 0, 255}, red{255, 0, 0, 255};

struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};

// With the generated assets, so that the scenes show their real pictures.
class ArtFrameTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        loadAssets();
    }
    void TearDown() override {
        resetGameState(TITLE_SCREEN);
        freeTextures();
        freeAudio();
    }
};

// A frame drawn once with the game's own copies of opaque runs and once with the renderer's blended copies.
struct TwoWays {
    ScreenPixels own, renderers;
};
TwoWays drawBothWays() {
    const ScreenPixels own = drawAndRead();
    copiesOwnRuns = false;
    const ScreenPixels renderers = drawAndRead();
    copiesOwnRuns = true;
    return {own, renderers};
}

int differingPixels(const ScreenPixels& a, const ScreenPixels& b) {
    int differing = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) differing += a.pixels[i] != b.pixels[i];
    return differing;
}

// One red square in an empty world and UI.
class ArtFrameSquareTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        gameWorld->clear();
        renderScene->clear();
        uiScene->clear();
        texture.reset(solidTexture(red));
    }
    void TearDown() override { gameWorld->clear(); }

    // The square, `size` units with its top-left corner at `topLeft`, replaces the last one.
    void placeSquare(Vec2 topLeft, float size) {
        gameWorld->clear();
        new StaticRenderObject(Transform(topLeft, Vec2(size, size), Vec2(0, 0)), LAYER_SCENERY, texture.get(), nullptr);
    }

    // The bounding box of the pixels of `colour` on the window.
    static SDL_Rect extentOf(const ScreenPixels& screen, int height, SDL_Color colour = red) {
        int left = screen.width, top = height, right = -1, bottom = -1;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < screen.width; ++x)
                if (screen.at(x, y) == colour) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        return {left, top, right - left + 1, bottom - top + 1};
    }

    std::unique_ptr<SDL_Texture, TextureDeleter> texture;
};

// These screens and first frames stand on whole art pixels (menus of an odd number of entries are centred on
// half units and snap), so at three pixels a unit composing them at the art's
// resolution and scaling once must give exactly the picture of every sprite scaled on its own.
TEST_F(ArtFrameTest, WholeArtPixelScenesLookAsWhenDrawnStraightToTheWindow) {
    struct Case {
        const char* what;
        int scene;
    };
    const Case cases[] = {
        {"title screen", TITLE_SCREEN}, {"level select", LEVEL_SELECT}, {"options", OPTIONS},
        {"credits", CREDITS_SCREEN},    {"Level 1", LEVEL1},            {"Level 1 hard", LEVEL1_HARD},
        {"Level 2", LEVEL2},            {"survival", SURVIVAL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetGameState(c.scene);
        const ScreenPixels direct = drawStraightToWindowAndRead();
        const ScreenPixels composed = drawAndRead();
        ASSERT_EQ(direct.width, 912);
        ASSERT_EQ(direct.height, 660);
        ASSERT_EQ(composed.width, direct.width);
        ASSERT_EQ(composed.height, direct.height);
        int differing = 0, lit = 0, firstX = -1, firstY = -1;
        for (int y = 0; y < direct.height; ++y)
            for (int x = 0; x < direct.width; ++x) {
                if (!(direct.at(x, y) == black)) ++lit;
                if (direct.at(x, y) == composed.at(x, y)) continue;
                if (differing++ == 0) firstX = x, firstY = y;
            }
        EXPECT_GT(lit, direct.width * direct.height / 4) << "the scene shows a picture to compare";
        EXPECT_EQ(differing, 0) << "first at (" << firstX << ", " << firstY << ")";
    }
}

// Leaving out the frames' clear margins must not change a pixel: Level 1 with every frame of the big
// explosion, facing both ways, drawn with the textures' coverage and again without it.
TEST_F(ArtFrameTest, CopiesWithoutTheirClearMarginsLookExactlyAsWholeOnes) {
    resetGameState(LEVEL1);
    const StripAnimation& big = explosionBigAnimation;
    constexpr uint32_t firstId = 4000000;  // past every object of the level
    const Vec2 size(static_cast<float>(big.frameWidth), static_cast<float>(big.frameHeight));
    std::vector<Transform> places;
    for (int frame = 0; frame < big.record.frameCount; ++frame)
        places.emplace_back(camera.position + Vec2(-140.0f + 37.0f * static_cast<float>(frame % 10),
                                                   100.0f - 30.0f * static_cast<float>(frame / 10)),
                            size, Vec2(0.5f, 1));
    for (int frame = 0; frame < big.record.frameCount; ++frame) {
        auto* source = new SDL_Rect{frame * big.frameWidth, big.record.stripOffset, big.frameWidth, big.frameHeight};
        RenderObject* picture = renderScene->addRenderObject(firstId + static_cast<uint32_t>(frame), LAYER_FOREGROUND,
                                                             &places[static_cast<size_t>(frame)], textures[TEX_EXPLOSIONS],
                                                             source);
        picture->flip = frame % 3 == 0 ? SDL_FLIP_HORIZONTAL : frame % 3 == 1 ? SDL_FLIP_NONE : SDL_FLIP_VERTICAL;
    }
    copiesOwnRuns = false;
    const ScreenPixels trimmed = drawAndRead();
    leavesOutClearMargins = false;
    const ScreenPixels whole = drawAndRead();
    leavesOutClearMargins = true;
    copiesOwnRuns = true;
    ASSERT_EQ(trimmed.pixels.size(), whole.pixels.size());
    EXPECT_EQ(differingPixels(trimmed, whole), 0);
    for (int frame = 0; frame < big.record.frameCount; ++frame)
        renderScene->removeRenderObject(firstId + static_cast<uint32_t>(frame), LAYER_FOREGROUND);
}

// Level 1 with the big explosion's frames facing every way, past each edge of the view, and between them a
// tinted copy (which the renderer draws, on the frame the game has drawn so far).
class ExplosionCrowd {
public:
    ExplosionCrowd() {
        const StripAnimation& big = explosionBigAnimation;
        const Vec2 size(static_cast<float>(big.frameWidth), static_cast<float>(big.frameHeight));
        for (int i = 0; i < count; ++i)
            places.emplace_back(camera.position + Vec2(-175.0f + 16.0f * static_cast<float>(i), (i % 2 ? 140.0f : -20.0f)),
                                size, Vec2(0.5f, 1));
        for (int i = 0; i < count; ++i) {
            const int frame = i % big.record.frameCount;
            const bool tinted = i == count / 2;
            auto* source = new SDL_Rect{frame * big.frameWidth, big.record.stripOffset, big.frameWidth, big.frameHeight};
            if (tinted) *source = {0, 0, 60, 60};
            RenderObject* picture = renderScene->addRenderObject(
                firstId + static_cast<uint32_t>(i), LAYER_FOREGROUND, &places[static_cast<size_t>(i)],
                tinted ? textures[TEX_MORDAKO_RED] : textures[TEX_EXPLOSIONS], source);
            picture->flip = i % 4;
        }
    }
    ~ExplosionCrowd() {
        for (int i = 0; i < count; ++i) renderScene->removeRenderObject(firstId + static_cast<uint32_t>(i), LAYER_FOREGROUND);
    }

private:
    static constexpr uint32_t firstId = 4000000;  // past every object of the level
    static constexpr int count = 24;
    std::vector<Transform> places;
};

// The game's copies of opaque runs must give the renderer's picture to the pixel: the explosion crowd, and
// over it all the fade darkening the view.
TEST_F(ArtFrameTest, TheGamesCopiesOfOpaqueRunsLookExactlyAsTheRenderersBlendedOnes) {
    resetGameState(LEVEL1);
    ASSERT_NE(opaqueRunsOf(textures[TEX_EXPLOSIONS]), nullptr);
    ASSERT_NE(opaqueRunsOf(textures[TEX_FULL_LEVEL]), nullptr) << "the level's own picture is copied as runs too";
    const ExplosionCrowd crowd;
    const TwoWays light = drawBothWays();
    EXPECT_EQ(differingPixels(light.own, light.renderers), 0);
    SDL_SetTextureColorMod(textures[TEX_WHITE], 140, 140, 140);
    const TwoWays faded = drawBothWays();
    EXPECT_EQ(differingPixels(faded.own, faded.renderers), 0);
    EXPECT_GT(differingPixels(faded.own, light.own), faded.own.width * faded.own.height / 2) << "the fade shows";
    SDL_SetTextureColorMod(textures[TEX_WHITE], 255, 255, 255);
}

// Every scene, drawn from each picture's one copy (its runs, and the textures the renderer makes from them
// when it must draw them), looks as it does with whole textures made from the files at load: composed or
// straight to the window, with the game's copies or the renderer's, with the explosion crowd, the red copies
// and the fade.
TEST_F(ArtFrameTest, PicturesKeptOnceLookAsTexturesMadeFromTheirFiles) {
    const int scenes[] = {TITLE_SCREEN, LEVEL_SELECT, OPTIONS, CREDITS_SCREEN, LEVEL1, LEVEL1_HARD, LEVEL2, SURVIVAL};
    const auto drawEverything = [&scenes] {
        std::vector<ScreenPixels> drawn;
        for (const int scene : scenes) {
            resetGameState(scene);
            drawn.push_back(drawAndRead());
            drawn.push_back(drawStraightToWindowAndRead());
            const TwoWays both = drawBothWays();
            drawn.push_back(both.renderers);
        }
        resetGameState(LEVEL1);
        const ExplosionCrowd crowd;
        const TwoWays light = drawBothWays();
        SDL_SetTextureColorMod(textures[TEX_WHITE], 140, 140, 140);
        const TwoWays faded = drawBothWays();
        SDL_SetTextureColorMod(textures[TEX_WHITE], 255, 255, 255);
        drawn.insert(drawn.end(), {light.own, light.renderers, faded.own, faded.renderers, drawStraightToWindowAndRead()});
        return drawn;
    };
    const auto reload = [] {
        resetGameState(TITLE_SCREEN);
        freeTextures();
        freeAudio();
        loadAssets();
    };
    keepPicturesOnce = false;
    reload();
    int width = 0, height = 0;
    ASSERT_TRUE(pictureSize(textures[TEX_TAVEN], width, height));
    EXPECT_EQ(textureToDraw(textures[TEX_TAVEN]), textures[TEX_TAVEN]) << "a whole texture of its own";
    const std::vector<ScreenPixels> fromFiles = drawEverything();
    keepPicturesOnce = true;
    reload();
    int standInWidth = 0;
    SDL_QueryTexture(textures[TEX_TAVEN], nullptr, nullptr, &standInWidth, nullptr);
    EXPECT_EQ(standInWidth, 1) << "kept as runs, with a stand-in";
    EXPECT_EQ(textureToDraw(textures[TEX_MORDAKO_RED]), textureToDraw(textures[TEX_MORDAKO]))
        << "the red copy shares its picture's texture";
    const std::vector<ScreenPixels> keptOnce = drawEverything();
    ASSERT_EQ(keptOnce.size(), fromFiles.size());
    for (size_t i = 0; i < keptOnce.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(keptOnce[i].pixels.size(), fromFiles[i].pixels.size());
        EXPECT_EQ(differingPixels(keptOnce[i], fromFiles[i]), 0);
    }
}

// A texture the renderer needed goes once no frame has drawn it for ten seconds, and not before.
TEST_F(ArtFrameTest, TexturesMadeFromRunsGoTenSecondsAfterTheirLastDraw) {
    resetGameState(LEVEL_SELECT);
    stepFrames(2);
    const size_t before = textureFromRunsBytes();
    {
        const ExplosionCrowd crowd;  // with a red copy, which the renderer draws
        stepFrames(30);
        EXPECT_GT(textureFromRunsBytes(), before);
    }
    stepFrames(599);
    EXPECT_GT(textureFromRunsBytes(), before) << "not yet ten seconds";
    stepFrames(2);
    EXPECT_EQ(textureFromRunsBytes(), before);
}

uint64_t fakeNow = 0;
uint64_t fakeTicks() { return fakeNow; }
int overlayId = 0;
void noDelay(uint32_t) {}

// The loop's frames on a clock the test moves, a sixtieth of a second a frame; what each presented.
int presentsOver(int frames) {
    const uint64_t before = framesPresented;
    for (int i = 0; i < frames; ++i) {
        fakeNow += 1000 / 60;
        GameTest::stepFrame();
    }
    return static_cast<int>(framesPresented - before);
}

// A still screen is presented once, then once a second; anything that changes the picture, a resize or an
// expose is presented at the frame it happens.
TEST_F(ArtFrameTest, StillScreensArePresentedOnceASecondAndChangesAtOnce) {
    resetGameState(LEVEL_SELECT);
    gameClock = {fakeTicks, noDelay};
    fakeNow = 100000;
    EXPECT_EQ(presentsOver(1), 1) << "a new screen";
    EXPECT_EQ(presentsOver(30), 0) << "half a second of the same picture";
    const int threeSeconds = presentsOver(180);
    EXPECT_GE(threeSeconds, 3);
    EXPECT_LE(threeSeconds, 4);
    struct Case {
        const char* what;
        void (*happen)();
    };
    const Case cases[] = {
        {"a key moves the highlight", [] { pushKey(SDL_SCANCODE_DOWN, true); }},
        {"the key's release changes nothing", [] { pushKey(SDL_SCANCODE_DOWN, false); }},
        // The same copies of runs, with the renderer's own drawing over them, and then without it.
        {"a tinted picture over the same copies", [] {
             SDL_SetTextureColorMod(textures[TEX_WHITE], 90, 90, 90);
             overlayId = uiScene->addElement(Transform(Vec2(0, 0), Vec2(40, 40), Vec2(0, 0)), Vec2(0, 0),
                                             textures[TEX_WHITE], nullptr);
         }},
        {"the tinted picture gone", [] {
             uiScene->removeElement(overlayId);
             SDL_SetTextureColorMod(textures[TEX_WHITE], 255, 255, 255);
         }},
        {"a resize", [] { pushResize(1000, 700); }},
        {"an expose", [] { pushWindowEvent(SDL_WINDOWEVENT_EXPOSED); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        presentsOver(10);
        c.happen();
        EXPECT_EQ(presentsOver(1), c.happen == cases[1].happen ? 0 : 1);
        EXPECT_EQ(presentsOver(10), 0) << "then still again";
    }
    // The title's prompt blinks every half second: each blink is presented at once, and nothing between.
    resetGameState(TITLE_SCREEN);
    gameClock = {fakeTicks, noDelay};
    fakeNow = 200000 + 500 - 5 * (1000 / 60);
    presentsOver(1);
    EXPECT_EQ(presentsOver(3), 0);
    EXPECT_EQ(presentsOver(2), 1) << "the prompt blinks";
    EXPECT_EQ(presentsOver(20), 0);
}

// One frame of the loop a sixtieth of a second on; whether it says it was still.
bool stillFrame() {
    fakeNow += 1000 / 60;
    deltaTime = 1.0f / 60 * timeScale;
    return runFrame();
}

// A frame is still when it shows nothing new and nothing in play needs the next step on time; it also says when
// a frame is needed again whatever the input: the prompt's next blink, or the second's whole frame.
TEST_F(ArtFrameTest, StillFramesSayWhenTheNextOneIsNeeded) {
    resetGameState(LEVEL_SELECT);
    gameClock = {fakeTicks, noDelay};
    fakeNow = 100000;
    EXPECT_FALSE(stillFrame()) << "a new screen is presented";
    const uint64_t shownAt = fakeNow;
    EXPECT_TRUE(stillFrame());
    EXPECT_EQ(nextScreenChange, shownAt + 1000) << "the window's whole frame, a second after the last";
    gameWorld->addObject(ENEMY, new GameObject(Transform(0, 0, 10, 10, 0, 0)));
    EXPECT_FALSE(stillFrame()) << "something a step would move, though nothing on screen changed";
    timeScale = 0;
    EXPECT_TRUE(stillFrame()) << "paused";
    timeScale = 1;
    gameWorld->clear();
    EXPECT_TRUE(stillFrame());
    pushKey(SDL_SCANCODE_RETURN, true);
    EXPECT_FALSE(stillFrame()) << "LEVEL 1 chosen: its difficulty choice comes at the next frame, at its time";
    pushKey(SDL_SCANCODE_RETURN, false);
    EXPECT_FALSE(stillFrame()) << "the difficulty choice";
    resetGameState(LEVEL_SELECT);
    gameClock = {fakeTicks, noDelay};
    stillFrame();
    EXPECT_TRUE(stillFrame());
    const int pad = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 4, 0);
    ASSERT_GE(pad, 0) << SDL_GetError();
    EXPECT_FALSE(stillFrame()) << "a pad, which SDL polls rather than waits for";
    SDL_JoystickDetachVirtual(pad);
    EXPECT_TRUE(stillFrame());

    Recording recording;
    for (int i = 1; i <= 3; ++i) recording.frames.push_back({1.0f / 60, static_cast<uint32_t>(fakeNow + 17 * i), 0, -1});
    startReplay(recording);
    beginRecordedRun();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(stillFrame()) << "a replay's frame " << i << ", its input with it";
    resetRecordedRun();

    resetGameState(TITLE_SCREEN);
    gameClock = {fakeTicks, noDelay};
    fakeNow = 200000 + 100;
    stillFrame();
    EXPECT_TRUE(stillFrame());
    EXPECT_EQ(nextScreenChange, 200500u) << "the prompt's next blink";
    fakeNow = 200500 - 1000 / 60;
    EXPECT_FALSE(stillFrame()) << "the blink";
    EXPECT_TRUE(stillFrame());
    EXPECT_EQ(nextScreenChange, 201000u);
}

// The frame the loop just showed drawn and sent again whole, without stepping the game.
void presentWhole() {
    presentArtFrameAgain();
    beginArtFrame();
    renderScene->draw();
    uiScene->draw();
    presentArtFrame();
}

// Level 1 played running and firing, its frames sent only where they changed, across resizes and a change of
// scaling: at every check the window holds, pixel for pixel, what sending that frame whole puts there.
TEST_F(ArtFrameTest, FramesSentInPartLeaveTheWindowAsAWholeRedrawWould) {
    resetGameState(LEVEL1);
    gameClock = {fakeTicks, noDelay};
    fakeNow = 300000;
    pushKey(SDL_SCANCODE_RIGHT, true);
    pushKey(SDL_SCANCODE_Z, true);
    struct Case {
        const char* what;
        int width, height;
        bool whole;
    };
    const Case cases[] = {
        {"the opening size", 912, 660, false},
        {"a resize to an odd window", 1001, 703, false},
        {"whole multiples, framed in black", 1001, 703, true},
        {"a shrunk window", 400, 300, false},
        {"back to the opening size", 912, 660, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SDL_SetWindowSize(window, c.width, c.height);
        integerScaling = c.whole;
        const uint64_t inPart = framesPresentedInPart;
        EXPECT_EQ(presentsOver(1), 1);
        EXPECT_EQ(framesPresentedInPart, inPart) << "the first frame at a new size goes whole";
        for (int check = 0; check < 3; ++check) {
            presentsOver(25);
            const ScreenPixels sent = readScreen();
            ASSERT_EQ(sent.width, c.width);
            presentWhole();
            EXPECT_EQ(differingPixels(sent, readScreen()), 0) << "check " << check;
        }
        EXPECT_GT(framesPresentedInPart, inPart + 60) << "most frames went in part";
    }
    integerScaling = false;
}

TEST_F(ArtFrameSquareTest, ObjectsBetweenArtPixelsSnapToTheArtPixelBelow) {
    struct Case {
        const char* what;
        float left, top;  // world units; the camera shows x -152..152, y 110..-110
        int pixelX, pixelY;
    };
    const Case cases[] = {
        {"on a whole unit", -100, 50, 156, 180},
        {"a fraction past it", -99.6f, 49.6f, 156, 180},
        {"across the view's left edge", -152.5f, 50, 0, 180},
        {"across the top edge", 0, 110.5f, 456, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        placeSquare(Vec2(c.left, c.top), 4);
        const ScreenPixels screen = drawAndRead();
        const SDL_Rect drawn = extentOf(screen, screen.height);
        EXPECT_EQ(drawn.x, c.pixelX);
        EXPECT_EQ(drawn.y, c.pixelY);
        // Four units, whole: an art pixel cut by an edge is off the view, not squeezed.
        EXPECT_EQ(drawn.x + drawn.w, c.pixelX + (c.left < -152 ? 9 : 12));
        EXPECT_EQ(drawn.y + drawn.h, c.pixelY + (c.top > 110 ? 9 : 12));
    }
}

TEST_F(ArtFrameSquareTest, FractionalScalesKeepArtPixelsSquareAndFillTheWindow) {
    struct Case {
        int width, height;
    };
    const Case cases[] = {{912, 600}, {700, 660}, {640, 480}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
        windowWidth = c.width;
        windowHeight = c.height;
        placeSquare(Vec2(-30, 30), 30);
        const ScreenPixels screen = drawAndRead();
        const SDL_Rect drawn = extentOf(screen, c.height);
        const float pixelsPerUnit = static_cast<float>(c.height) / camera.size.y;
        EXPECT_NEAR(drawn.w, 30 * pixelsPerUnit, 1.0f);
        EXPECT_NEAR(drawn.h, 30 * pixelsPerUnit, 1.0f);
        EXPECT_NEAR(drawn.x + drawn.w, c.width / 2.0f, 1.0f) << "the view's centre is the window's";
        EXPECT_NEAR(drawn.y + drawn.h, c.height / 2.0f, 1.0f);
    }
}

}  // namespace

namespace {

// The fade overlay is skipped while its tint is white. A grey stand-in for the white texture shows whether it
// was drawn: drawn, it would darken even at a white tint.
TEST_F(ArtFrameSquareTest, TheFadeOverlayDrawsOnlyWhenItsTintDarkens) {
    struct Case {
        Uint8 tint;
        bool darkened;
    };
    const Case cases[] = {{255, false}, {254, true}, {128, true}, {0, true}};
    SDL_Texture* const white = textures[TEX_WHITE];
    const std::unique_ptr<SDL_Texture, TextureDeleter> grey{solidTexture({128, 128, 128, 255})};
    textures[TEX_WHITE] = grey.get();
    SDL_SetTextureBlendMode(grey.get(), SDL_BLENDMODE_MOD);
    placeSquare(Vec2(-20, 20), 40);
    uiScene->setTopElement(Transform(Vec2(0, 0), Vec2(304, 225), Vec2(0.5f, 0.5f)), Vec2(0.5f, 0.5f), grey.get(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "tint " << int(c.tint));
        SDL_SetTextureColorMod(grey.get(), c.tint, c.tint, c.tint);
        const SDL_Color seen = drawAndRead().at(456, 330);
        EXPECT_EQ(seen.r < 255, c.darkened) << int(seen.r);
        EXPECT_EQ(seen.g, 0);
    }
    uiScene->clear();
    textures[TEX_WHITE] = white;
}

}  // namespace

namespace {

// Windows of many shapes; the frame is the view rounded up to whole art pixels.
TEST(ArtFramePlacementTest, WholeMultiplesAreCentredAndTooSmallAWindowKeepsTheNormalFit) {
    struct Case {
        int windowWidth, windowHeight;
        int frameWidth, frameHeight;
        SDL_Rect normal, whole;
    };
    const Case cases[] = {
        {912, 660, 304, 220, {0, 0, 912, 660}, {0, 0, 912, 660}},
        {1000, 700, 315, 220, {0, 0, 1002, 700}, {27, 20, 945, 660}},
        {1920, 1080, 392, 220, {0, 0, 1924, 1080}, {176, 100, 1568, 880}},
        {2560, 1440, 392, 220, {0, 0, 2566, 1440}, {104, 60, 2352, 1320}},
        {660, 912, 304, 421, {0, 0, 660, 914}, {26, 35, 608, 842}},
        {600, 400, 330, 220, {0, 0, 600, 400}, {135, 90, 330, 220}},
        {607, 439, 305, 220, {0, 0, 609, 439}, {151, 109, 305, 220}},
        // Less than one whole multiple each way or one way: the view fills the window as without the option.
        {300, 200, 330, 220, {0, 0, 300, 200}, {0, 0, 300, 200}},
        {912, 219, 917, 220, {0, 0, 913, 219}, {0, 0, 913, 219}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.windowWidth << "x" << c.windowHeight);
        windowWidth = c.windowWidth;
        windowHeight = c.windowHeight;
        fitCameraToWindow();
        for (const bool whole : {false, true}) {
            const SDL_Rect placed =
                artFramePlacement(c.frameWidth, c.frameHeight, camera.size, c.windowWidth, c.windowHeight, whole);
            const SDL_Rect& expected = whole ? c.whole : c.normal;
            EXPECT_EQ(placed.x, expected.x) << "whole " << whole;
            EXPECT_EQ(placed.y, expected.y) << "whole " << whole;
            EXPECT_EQ(placed.w, expected.w) << "whole " << whole;
            EXPECT_EQ(placed.h, expected.h) << "whole " << whole;
        }
    }
    windowWidth = 912;
    windowHeight = 660;
}

// In a real window of the size, a blue view with a red square 30 units wide: with whole multiples the view is
// three art pixels to a unit, centred in black; without, it fills the window.
TEST_F(ArtFrameSquareTest, WholeMultiplesShowEveryArtPixelAtOneSizeFramedInBlack) {
    constexpr SDL_Color blue{0, 0, 255, 255};
    const std::unique_ptr<SDL_Texture, TextureDeleter> background{solidTexture(blue)};
    struct Case {
        int width, height;
        bool whole;
        SDL_Rect view;  // the blue
        int squareSide;
    };
    const Case cases[] = {
        {1000, 700, true, {27, 20, 945, 660}, 90},
        {1000, 700, false, {0, 0, 1000, 700}, 95},
        {1920, 1080, true, {176, 100, 1568, 880}, 120},
        {600, 400, true, {135, 90, 330, 220}, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << (c.whole ? " whole" : " normal"));
        SDL_SetWindowSize(window, c.width, c.height);
        windowWidth = c.width;
        windowHeight = c.height;
        integerScaling = c.whole;
        placeSquare(Vec2(-30, 30), 30);
        new StaticRenderObject(Transform(Vec2(-300, 200), Vec2(600, 400), Vec2(0, 0)), LAYER_BACKGROUND,
                               background.get(), nullptr);
        const ScreenPixels screen = drawAndRead();
        ASSERT_EQ(screen.width, c.width);
        const SDL_Rect view = extentOf(screen, screen.height, blue);
        EXPECT_EQ(view.x, c.view.x);
        EXPECT_EQ(view.y, c.view.y);
        EXPECT_EQ(view.w, c.view.w);
        EXPECT_EQ(view.h, c.view.h);
        const SDL_Rect square = extentOf(screen, screen.height);
        EXPECT_NEAR(square.w, c.squareSide, c.whole ? 0 : 1);
        EXPECT_NEAR(square.h, c.squareSide, c.whole ? 0 : 1);
        int lit = 0;
        for (int y = 0; y < screen.height; ++y)
            for (int x = 0; x < screen.width; ++x) lit += !(screen.at(x, y) == black);
        EXPECT_EQ(lit, c.view.w * c.view.h) << "black all round the view";
    }
    integerScaling = false;
    SDL_SetWindowSize(window, 912, 660);
}

}  // namespace
