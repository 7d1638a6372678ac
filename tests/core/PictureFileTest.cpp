// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ByteFiles.h"
#include "support/TempWorkDir.h"

#include "core/PictureFile.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace {

constexpr int width = 5, height = 3;

// A 32-bit BMP laid out as the asset generator writes it (a version 4 header, bit fields), each pixel its
// own colour and alpha; `rowsDown` stores the top row first, as a negative height says.
Bytes bitFieldsBmp(std::array<uint32_t, 4> masks, uint32_t compression, bool rowsDown) {
    Bytes bytes{'B', 'M'};
    const auto u16 = [&bytes](uint16_t v) { bytes.insert(bytes.end(), {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)}); };
    const auto u32 = [&bytes](uint32_t v) { appendInt32(bytes, static_cast<int32_t>(v)); };
    constexpr uint32_t pixelsAt = 14 + 108, pixelBytes = width * height * 4;
    u32(pixelsAt + pixelBytes);
    u32(0);
    u32(pixelsAt);
    u32(108);
    appendInt32(bytes, width);
    appendInt32(bytes, rowsDown ? -height : height);
    u16(1);
    u16(32);
    u32(compression);
    u32(pixelBytes);
    for (int i = 0; i < 4; ++i) u32(0);
    for (const uint32_t mask : masks) u32(mask);
    bytes.resize(pixelsAt, 0);
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x) {
            const int y = rowsDown ? row : height - 1 - row;
            const uint32_t alpha = (x + y) % 3 == 0 ? 0u : (x + y) % 3 == 1 ? 255u : 128u;
            u32(alpha << 24 | static_cast<uint32_t>(y * 40 + x * 7 + 3) * 0x010203u % 0x1000000u);
        }
    return bytes;
}

constexpr std::array<uint32_t, 4> argb{0x00ff0000u, 0x0000ff00u, 0x000000ffu, 0xff000000u};
constexpr std::array<uint32_t, 4> abgr{0x000000ffu, 0x0000ff00u, 0x00ff0000u, 0xff000000u};
constexpr uint32_t bitFields = 3, plainRgb = 0;

// Only files whose pixels SDL would take over unchanged are read in place, and those give exactly the pixels
// of SDL's own surface; every other file is still read as SDL reads it (or not at all, as SDL cannot).
TEST(PictureFileTest, ReadsInPlaceOnlyWhatSdlWouldReadUnchangedAndThenTheSamePixels) {
    const TempWorkDir dir;
    Bytes truncated = bitFieldsBmp(argb, bitFields, false);
    truncated.resize(truncated.size() - 4);
    Bytes wideHeader = bitFieldsBmp(argb, bitFields, false);
    wideHeader[18] = 0xff;  // a width its bytes cannot hold
    const struct Case {
        const char* name;
        Bytes bytes;
        bool inPlace;
        bool sdlReads;
    } cases[] = {
        {"bottomRowFirst", bitFieldsBmp(argb, bitFields, false), true, true},
        {"topRowFirst", bitFieldsBmp(argb, bitFields, true), true, true},
        {"otherChannelOrder", bitFieldsBmp(abgr, bitFields, false), false, true},
        {"noBitFields", bitFieldsBmp(argb, plainRgb, false), false, true},
        {"truncated", truncated, false, false},
        {"widthPastTheFile", wideHeader, false, false},
        {"notAPicture", Bytes{'h', 'e', 'l', 'l', 'o'}, false, false},
        {"empty", Bytes{}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = std::string(c.name) + ".bmp";
        writeBytes(path, c.bytes);
        const PictureFile file(path);
        SDL_Surface* bySdl = SDL_LoadBMP(path.c_str());
        SDL_Surface* read = file.surface();
        ASSERT_EQ(bySdl != nullptr, c.sdlReads);
        ASSERT_EQ(read != nullptr, c.sdlReads);
        const auto inPlace = file.argbPixels();
        ASSERT_EQ(inPlace.has_value(), c.inPlace);
        if (c.sdlReads) {
            ASSERT_EQ(read->format->format, bySdl->format->format);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    const uint32_t expected = static_cast<const uint32_t*>(bySdl->pixels)[y * bySdl->pitch / 4 + x];
                    EXPECT_EQ(static_cast<const uint32_t*>(read->pixels)[y * read->pitch / 4 + x], expected);
                    if (inPlace) {
                        ASSERT_EQ(bySdl->format->format, SDL_PIXELFORMAT_ARGB8888);
                        EXPECT_EQ(inPlace->pixel(inPlace->row(y), x), expected) << x << "," << y;
                    }
                }
        }
        SDL_FreeSurface(read);
        SDL_FreeSurface(bySdl);
    }
    const PictureFile missing("missing.bmp");
    EXPECT_FALSE(missing.argbPixels().has_value());
    EXPECT_EQ(missing.surface(), nullptr);
}

}  // namespace
