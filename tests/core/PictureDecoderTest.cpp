// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TempWorkDir.h"

#include "core/PictureDecoder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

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

}  // namespace
