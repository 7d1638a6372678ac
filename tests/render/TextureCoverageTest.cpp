// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/TextureCoverage.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Paints small surfaces with chosen visible pixels and checks which box PixelCoverage finds around
// them. pictureWith makes the surface, PixelCoverage::of reads it, and visiblePart answers for one
// area of it. A surface without an alpha channel gives no coverage object at all, so callers have
// to expect null from of.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

// A 130 by 20 picture, clear but for the pixels given; 130 wide so a row spans three words of bits.
std::unique_ptr<SDL_Surface, SurfaceDeleter> pictureWith(const std::vector<SDL_Point>& shown, Uint8 alpha) {
    std::unique_ptr<SDL_Surface, SurfaceDeleter> picture(
        SDL_CreateRGBSurfaceWithFormat(0, 130, 20, 32, SDL_PIXELFORMAT_ARGB8888));
    // The clear pixels keep a strong colour with alpha 0, so only alpha can decide what is
    // visible. SDL_FillRect stores the value without blending.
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
    // Boxes include both end pixels: columns 63 to 128 are 128 - 63 + 1 = 66 wide and rows 2 to 9
    // are 8 high. In the strip case the area covers columns 32 to 47, so the pixel at 50 is left
    // out.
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
        // With nothing visible only the empty size matters. The position is not compared, and the
        // expected x and y serve as no promise.
        if (c.expected.w == 0) {
            EXPECT_EQ(part.w * part.h, 0);
            continue;
        }
        EXPECT_TRUE(sameRect(part, c.expected)) << part.x << "," << part.y << " " << part.w << "x" << part.h;
        // A second question about the same area must give the same box as the first.
        EXPECT_TRUE(sameRect(coverage->visiblePart(c.area), part)) << "asked again";
    }
    std::unique_ptr<SDL_Surface, SurfaceDeleter> opaque(
        SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGB888));
    EXPECT_EQ(PixelCoverage::of(opaque.get()), nullptr) << "no alpha channel: all of it shows";
}

}  // namespace
