#include "support/GameHarness.h"
#include "support/ScreenPixels.h"

#include "core/Assets.h"
#include "core/SceneMachine.h"
#include "enemies/ExplosionAnimationTables.h"
#include "render/RenderObject.h"
#include "render/RenderScene.h"
#include "render/TextureCoverage.h"

#include <SDL_mixer.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

// A 130 by 20 picture, clear but for the pixels given; 130 wide so a row spans three words of bits.
std::unique_ptr<SDL_Surface, SurfaceDeleter> pictureWith(const std::vector<SDL_Point>& shown, Uint8 alpha) {
    std::unique_ptr<SDL_Surface, SurfaceDeleter> picture(
        SDL_CreateRGBSurfaceWithFormat(0, 130, 20, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(picture.get(), nullptr, SDL_MapRGBA(picture->format, 200, 10, 10, 0));
    for (const SDL_Point p : shown) {
        const SDL_Rect pixel{p.x, p.y, 1, 1};
        SDL_FillRect(picture.get(), &pixel, SDL_MapRGBA(picture->format, 10, 200, 10, alpha));
    }
    return picture;
}

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

TEST(TextureCoverageTest, TheVisiblePartIsTheBoxOfEveryPixelWithAnyAlphaInsideTheArea) {
    struct Case {
        const char* what;
        std::vector<SDL_Point> shown;
        Uint8 alpha;
        SDL_Rect area;
        SDL_Rect expected;
    };
    const Case cases[] = {
        {"all clear", {}, 255, {0, 0, 130, 20}, {0, 0, 0, 0}},
        {"one pixel", {{70, 5}}, 255, {0, 0, 130, 20}, {70, 5, 1, 1}},
        {"a faint pixel counts", {{70, 5}}, 1, {0, 0, 130, 20}, {70, 5, 1, 1}},
        {"across word boundaries", {{63, 2}, {64, 9}, {128, 4}}, 255, {0, 0, 130, 20}, {63, 2, 66, 8}},
        {"pixels outside the area do not count", {{10, 10}, {100, 10}}, 255, {20, 0, 60, 20}, {20, 0, 0, 0}},
        {"the area cut to the picture", {{129, 19}, {0, 0}}, 255, {120, 10, 40, 40}, {129, 19, 1, 1}},
        {"a frame of a strip", {{33, 1}, {38, 18}, {50, 3}}, 255, {32, 0, 16, 20}, {33, 1, 6, 18}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto picture = pictureWith(c.shown, c.alpha);
        const auto coverage = PixelCoverage::of(picture.get());
        ASSERT_NE(coverage, nullptr);
        const SDL_Rect part = coverage->visiblePart(c.area);
        if (c.expected.w == 0) {
            EXPECT_EQ(part.w * part.h, 0);
            continue;
        }
        EXPECT_TRUE(sameRect(part, c.expected)) << part.x << "," << part.y << " " << part.w << "x" << part.h;
        EXPECT_TRUE(sameRect(coverage->visiblePart(c.area), part)) << "asked again";
    }
    std::unique_ptr<SDL_Surface, SurfaceDeleter> opaque(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGB888));
    EXPECT_EQ(PixelCoverage::of(opaque.get()), nullptr) << "no alpha channel: all of it shows";
}

// Leaving out the clear margins must not change a pixel: Level 1 with big explosions facing both ways, each
// frame of the strip, drawn with the textures' coverage and again without it.
class TextureCoverageSceneTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        loadAssets();
    }
    void TearDown() override {
        resetGameState(TITLE_SCREEN);
        freeTextures();
        for (Mix_Music*& track : musicTracks) Mix_FreeMusic(std::exchange(track, nullptr));
        for (Mix_Chunk*& chunk : soundChunks) Mix_FreeChunk(std::exchange(chunk, nullptr));
    }
};

TEST_F(TextureCoverageSceneTest, CopiesWithoutTheirClearMarginsLookExactlyAsWholeOnes) {
    resetGameState(LEVEL1);
    const StripAnimation& big = explosionBigAnimation;
    constexpr uint32_t firstId = 4000000;  // past every object of the level
    std::vector<Transform> places;
    for (int frame = 0; frame < big.record.frameCount; ++frame)
        places.emplace_back(camera.position + Vec2(-140.0f + 37.0f * static_cast<float>(frame % 10),
                                                   100.0f - 30.0f * static_cast<float>(frame / 10)),
                            Vec2(static_cast<float>(big.frameWidth), static_cast<float>(big.frameHeight)), Vec2(0.5f, 1));
    for (int frame = 0; frame < big.record.frameCount; ++frame) {
        RenderObject* picture = renderScene->addRenderObject(
            firstId + static_cast<uint32_t>(frame), LAYER_FOREGROUND, &places[static_cast<size_t>(frame)],
            textures[TEX_EXPLOSIONS], new SDL_Rect{frame * big.frameWidth, big.record.stripOffset, big.frameWidth, big.frameHeight});
        picture->flip = frame % 3 == 0 ? SDL_FLIP_HORIZONTAL : frame % 3 == 1 ? SDL_FLIP_NONE : SDL_FLIP_VERTICAL;
    }
    const ScreenPixels trimmed = drawAndRead();
    forgetCoverage();
    const ScreenPixels whole = drawAndRead();
    ASSERT_EQ(trimmed.pixels.size(), whole.pixels.size());
    int differing = 0;
    for (size_t i = 0; i < whole.pixels.size(); ++i) differing += trimmed.pixels[i] != whole.pixels[i];
    EXPECT_EQ(differing, 0);
    for (int frame = 0; frame < big.record.frameCount; ++frame)
        renderScene->removeRenderObject(firstId + static_cast<uint32_t>(frame), LAYER_FOREGROUND);
}

}  // namespace
