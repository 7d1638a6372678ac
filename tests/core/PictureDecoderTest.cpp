// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TempWorkDir.h"

#include "core/PictureDecoder.h"
#include "render/OpaqueRuns.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <utility>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Pictures saved with SDL, their pixels all clear and opaque or, `translucent`, one half-clear.
std::vector<std::string> savedPictures(int count, bool translucent) {
    std::vector<std::string> paths;
    for (int i = 0; i < count; ++i) {
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 3 + i, 2, 32, SDL_PIXELFORMAT_ARGB8888);
        static_cast<uint32_t*>(picture->pixels)[1] = translucent ? 0x80102030u : 0xff102030u;
        paths.push_back((translucent ? "translucent" : "opaque") + std::to_string(i) + ".bmp");
        EXPECT_EQ(SDL_SaveBMP(picture, paths.back().c_str()), 0);
        SDL_FreeSurface(picture);
    }
    return paths;
}

// Pictures of different sizes and one missing file, read by as many workers as each case has. With none
// (the browser, which has no threads) the caller reads each picture when it waits for it.
TEST(PictureDecoderTest, ReadsEveryPictureInListOrderWithAnyNumberOfWorkers) {
    const TempWorkDir dir;
    std::vector<std::string> paths;
    for (int width = 1; width <= 5; ++width) {
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, width, 2, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(picture, nullptr);
        paths.push_back("picture" + std::to_string(width) + ".bmp");
        ASSERT_EQ(SDL_SaveBMP(picture, paths.back().c_str()), 0);
        SDL_FreeSurface(picture);
    }
    paths.insert(paths.begin() + 2, "missing.bmp");

    for (const unsigned workers : {0u, 1u, 3u, 16u}) {
        SCOPED_TRACE(workers);
        PictureDecoder decoder(paths, workers);
        for (size_t i = 0; i < paths.size(); ++i) {
            SDL_Surface* picture = decoder.wait(i);
            if (i == 2) {
                EXPECT_EQ(picture, nullptr);
                continue;
            }
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->w, static_cast<int>(i < 2 ? i + 1 : i));
            EXPECT_NE(decoder.coverage(i), nullptr);
            decoder.release(i);
        }
    }
}

// Kept only as runs from the first, the pictures hold nothing but their runs, so the workers read the whole
// list by themselves; pictures that need their surface still wait for the caller, a few a worker at most.
TEST(PictureDecoderTest, ReadingOnlyRunsTheWorkersReadEverythingAheadButFewSurfaces) {
    const TempWorkDir dir;
    const std::vector<std::string> opaque = savedPictures(20, false), translucent = savedPictures(8, true);
    {
        PictureDecoder decoder(opaque, 2, true);
        EXPECT_TRUE(decoder.allReadWithin(60s)) << "read with nobody waiting";
        for (size_t i = 0; i < opaque.size(); ++i) {
            EXPECT_EQ(decoder.wait(i), nullptr);
            ASSERT_NE(decoder.opaqueRuns(i), nullptr);
            EXPECT_EQ(decoder.opaqueRuns(i)->pictureWidth(), static_cast<int>(3 + i));
        }
    }
    {
        // One worker: three surfaces, then it stops until the caller takes them.
        PictureDecoder decoder(translucent, 1, true);
        EXPECT_FALSE(decoder.allReadWithin(200ms));
        for (size_t i = 0; i < translucent.size(); ++i) {
            SDL_Surface* picture = decoder.wait(i);
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(decoder.opaqueRuns(i), nullptr);
            EXPECT_NE(decoder.coverage(i), nullptr);
            decoder.release(i);
        }
        EXPECT_TRUE(decoder.allReadWithin(0ms));
    }
    // Read for whole textures, or with no workers, the pictures wait for the caller: nothing to wait for.
    for (const auto& [workers, runsOnly] : {std::pair{2u, false}, std::pair{0u, true}}) {
        PictureDecoder decoder(opaque, workers, runsOnly);
        EXPECT_FALSE(decoder.allReadWithin(60s));
    }
}

}  // namespace
