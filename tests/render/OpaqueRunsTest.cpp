/*
 * Checks a picture kept as runs of opaque pixels in three respects: which surfaces it accepts,
 * what it writes when copied to a canvas, and what it reports and gives back of the picture. One
 * repeatable speckled picture serves all three tests. Copies are held against a slow
 * pixel-by-pixel reference on an equal canvas, and the visible areas against PixelCoverage built
 * from the same surface.
 */
#include "render/OpaqueRuns.h"
#include "render/TextureCoverage.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Picture = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

constexpr int pictureWidth = 23, pictureHeight = 17;

// Clear and opaque pixels at random, in runs of every length, each pixel its own colour.
Picture speckledPicture() {
    Picture picture(SDL_CreateRGBSurfaceWithFormat(0, pictureWidth, pictureHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    // A fixed seed and the raw generator output give the same picture on every call, so a failure
    // can be repeated.
    std::mt19937 random(7);
    auto* pixels = static_cast<uint32_t*>(picture->pixels);
    for (int y = 0; y < pictureHeight; ++y) {
        bool opaque = false;
        for (int x = 0; x < pictureWidth; ++x) {
            // The state flips at one pixel in four on average, so runs average about four pixels.
            // A row can begin opaque, since its first pixel may flip too.
            if (random() % 4 == 0) opaque = !opaque;
            // y * 64 + x is unique because x stays below 64, and an odd multiplier keeps the
            // products distinct even when cut to 24 bits.
            const uint32_t colour = 0x00102030u + static_cast<uint32_t>(y * 64 + x) * 0x010305u;
            // Clear pixels keep a colour under their zero alpha, so a copy that ignored alpha
            // would leave visible marks.
            pixels[y * picture->pitch / 4 + x] = (opaque ? 0xff000000u : 0u) | (colour & 0x00ffffffu);
        }
    }
    return picture;
}

// What the renderer's blended copy gives, pixel by pixel.
void referenceCopy(const SDL_Surface& picture, std::vector<uint32_t>& canvas, int canvasWidth, int canvasHeight,
                   const SDL_Rect& source, const SDL_Rect& dest, int flip) {
    const auto* pixels = static_cast<const uint32_t*>(picture.pixels);
    for (int row = 0; row < source.h; ++row)
        for (int column = 0; column < source.w; ++column) {
            // Mirroring happens within the source rectangle, not the whole picture: with source x
            // 4 and width 9, column 0 reads picture column 12 when flipped.
            const int x = source.x + ((flip & SDL_FLIP_HORIZONTAL) ? source.w - 1 - column : column);
            const int y = source.y + ((flip & SDL_FLIP_VERTICAL) ? source.h - 1 - row : row);
            const int toX = dest.x + column, toY = dest.y + row;
            // Source pixels beyond the picture count as clear and leave the canvas alone. The test
            // comes after mirroring, so a flip also moves the empty margin to the other side.
            if (x < 0 || y < 0 || x >= picture.w || y >= picture.h) continue;
            if (toX < 0 || toY < 0 || toX >= canvasWidth || toY >= canvasHeight) continue;
            const uint32_t pixel = pixels[y * picture.pitch / 4 + x];
            // Testing for full alpha is enough, as the pictures copied here hold only alpha 0 or
            // 255. The canvas keeps its top byte at zero.
            if ((pixel >> 24) == 255) canvas[static_cast<size_t>(toY * canvasWidth + toX)] = pixel & 0x00ffffffu;
        }
}

TEST(OpaqueRunsTest, OnlyPicturesOfClearAndOpaqueARGBPixelsAreKeptAsRuns) {
    EXPECT_NE(OpaqueRuns::of(speckledPicture().get()), nullptr);
    Picture translucent = speckledPicture();
    // This is pixel (4, 9). Rows of 32-bit pixels carry no padding here, so the width serves as
    // the pitch.
    static_cast<uint32_t*>(translucent->pixels)[pictureWidth * 9 + 4] = 0x80ffffffu;
    EXPECT_EQ(OpaqueRuns::of(translucent.get()), nullptr) << "a half-clear pixel is blended, not copied";
    // A new SDL surface is all zeros, so its pixels are clear in either channel order and only the
    // format can be the reason for refusal.
    Picture otherOrder(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ABGR8888));
    EXPECT_EQ(OpaqueRuns::of(otherOrder.get()), nullptr);
    Picture noAlpha(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGB888));
    EXPECT_EQ(OpaqueRuns::of(noAlpha.get()), nullptr);
    EXPECT_EQ(OpaqueRuns::of(nullptr), nullptr);
}

// Every flip, with copies inside the canvas, past each of its edges, from a corner of the picture and from
// past the picture's own edges; the canvas starts as a pattern so that what is left alone shows.
TEST(OpaqueRunsTest, CopiesGiveWhatTheBlendedCopyGivesPixelForPixel) {
    constexpr int canvasWidth = 40, canvasHeight = 30;
    struct Case {
        const char* what;
        SDL_Rect source;
        SDL_Point at;
    };
    // The source that starts at -4 is 23 + 6 = 29 wide, so it ends two columns past the picture's
    // right edge as well; its rows run from two above to three below.
    const Case cases[] = {
        {"the whole picture inside", {0, 0, pictureWidth, pictureHeight}, {5, 6}},
        {"a frame of it", {4, 3, 9, 11}, {12, 2}},
        {"past the left and top edges", {0, 0, pictureWidth, pictureHeight}, {-7, -5}},
        {"past the right and bottom edges", {2, 1, 20, 15}, {31, 22}},
        {"wider than the canvas", {0, 0, pictureWidth, pictureHeight}, {-3, 20}},
        {"one column", {11, 0, 1, pictureHeight}, {0, 0}},
        {"from past the picture's edges", {-4, -2, pictureWidth + 6, pictureHeight + 5}, {3, 4}},
        {"wholly off the canvas", {0, 0, pictureWidth, pictureHeight}, {41, 3}},
    };
    const Picture picture = speckledPicture();
    const auto runs = OpaqueRuns::of(picture.get());
    ASSERT_NE(runs, nullptr);
    const int flips[] = {SDL_FLIP_NONE, SDL_FLIP_HORIZONTAL, SDL_FLIP_VERTICAL, SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL};
    for (const Case& c : cases)
        for (const int flip : flips) {
            SCOPED_TRACE(::testing::Message() << c.what << ", flip " << flip);
            std::vector<uint32_t> expected(canvasWidth * canvasHeight), seen;
            // The odd multiplier gives each of the 1200 canvas pixels a different value, so a
            // pixel written by mistake shows. The mask keeps the top byte zero, as the copies do.
            for (size_t i = 0; i < expected.size(); ++i) expected[i] = static_cast<uint32_t>(i * 2654435761u) & 0x00ffffffu;
            seen = expected;
            const SDL_Rect dest{c.at.x, c.at.y, c.source.w, c.source.h};
            referenceCopy(*picture, expected, canvasWidth, canvasHeight, c.source, dest, flip);
            // The last number is the canvas pitch in bytes, four to the pixel. The source and
            // destination sizes are equal, so nothing is scaled.
            runs->copy({seen.data(), canvasWidth, canvasHeight, canvasWidth * 4}, c.source, dest, flip);
            int differing = 0;
            for (size_t i = 0; i < seen.size(); ++i) differing += seen[i] != expected[i];
            EXPECT_EQ(differing, 0);
        }
}

// The runs are the picture's one copy: what shows of any area is what its coverage says, and the picture made
// back from them has every opaque pixel of the file and clear pixels elsewhere.
TEST(OpaqueRunsTest, TheRunsTellWhatShowsAndGiveThePictureBack) {
    const Picture picture = speckledPicture();
    const auto runs = OpaqueRuns::of(picture.get());
    const auto coverage = PixelCoverage::of(picture.get());
    ASSERT_NE(runs, nullptr);
    const SDL_Rect areas[] = {{0, 0, pictureWidth, pictureHeight}, {4, 3, 9, 11}, {-5, -2, 12, 8}, {20, 14, 30, 30},
                              {11, 0, 1, pictureHeight}, {3, 5, 0, 4}, {30, 30, 4, 4}};
    for (const SDL_Rect& area : areas) {
        SCOPED_TRACE(::testing::Message() << area.x << "," << area.y << " " << area.w << "x" << area.h);
        const SDL_Rect expected = coverage->visiblePart(area), seen = runs->visiblePart(area);
        // Two empty results may differ in position or in which side is zero, so only their
        // emptiness is compared; the fields are checked once something shows.
        EXPECT_EQ(seen.w * seen.h, expected.w * expected.h);
        if (expected.w * expected.h == 0) continue;
        EXPECT_EQ(seen.x, expected.x);
        EXPECT_EQ(seen.y, expected.y);
        EXPECT_EQ(seen.w, expected.w);
        EXPECT_EQ(seen.h, expected.h);
    }
    // The returned surface belongs to the caller, and Picture frees it.
    const Picture back(runs->picture());
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888));
    int differing = 0;
    for (int y = 0; y < pictureHeight; ++y)
        for (int x = 0; x < pictureWidth; ++x) {
            const uint32_t file = static_cast<const uint32_t*>(picture->pixels)[y * picture->pitch / 4 + x];
            const uint32_t made = static_cast<const uint32_t*>(back->pixels)[y * back->pitch / 4 + x];
            // Opaque pixels must return with alpha and colour intact, while clear ones must be
            // wholly zero: the colour the file held beneath them is not kept.
            differing += made != ((file >> 24) == 255 ? file : 0u);
        }
    EXPECT_EQ(differing, 0);
}

}  // namespace
