// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/FrameScale.h"

#include <SDL_rect.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;

// 32-bit ARGB pixels, little-endian, only read: row by row `pitch` bytes apart (less than 0 for rows stored
// bottom first, as in a BMP file), at any alignment.
struct ArgbBytes {
    const unsigned char* firstRow;
    int width;
    int height;
    ptrdiff_t pitch;

    uint32_t pixel(const unsigned char* row, int x) const {
        uint32_t value;
        std::memcpy(&value, row + static_cast<ptrdiff_t>(x) * 4, sizeof value);
        return value;
    }
    const unsigned char* row(int y) const { return firstRow + static_cast<ptrdiff_t>(y) * pitch; }
};

// A picture whose every pixel is either opaque or clear, kept as the runs of opaque pixels of each row. A
// blended copy of it is then a copy of its runs: clear pixels are skipped whole and opaque ones copied whole,
// where the software renderer would weigh every pixel of the frame by its alpha.
class OpaqueRuns {
public:
    // Null unless the picture is 32-bit ARGB with no alpha but 0 and 255 (what the asset generator writes).
    static std::shared_ptr<const OpaqueRuns> of(SDL_Surface* picture);
    // The same from pixels anywhere (a file's, in place).
    static std::shared_ptr<const OpaqueRuns> of(const ArgbBytes& picture);

    // Copies `source` (cut to the picture) to `dest`, a rectangle of the same size that may reach past the
    // canvas, as the renderer's blended copy would: opaque pixels replace, clear ones change nothing. `flip`
    // is an SDL_RendererFlip. The canvas is 32-bit RGB with its unused byte 0.
    void copy(const PixelRows& canvas, SDL_Rect source, SDL_Rect dest, int flip) const;
    // The smallest rectangle inside `area` (cut to the picture) holding every opaque pixel of it; empty (zero
    // size) when none shows.
    SDL_Rect visiblePart(const SDL_Rect& area) const;
    // The picture again, 32-bit ARGB: its opaque pixels as they were, the rest clear black (which no blended
    // copy can tell from the file's clear pixels).
    SDL_Surface* picture() const;
    int pictureWidth() const { return width; }
    int pictureHeight() const { return height; }
    size_t bytes() const;

private:
    struct Run {
        int start;
        int length;
        uint32_t firstPixel;  // in `pixels`
    };

    const Run* firstRunEndingAfter(int y, int x) const;

    int width = 0;
    int height = 0;
    std::vector<uint32_t> rowStarts;  // the first run of each row, and one past the last row's
    std::vector<Run> runs;
    std::vector<uint32_t> pixels;  // the opaque ones, with the alpha byte cleared
    // Frames are asked for again and again.
    mutable std::unordered_map<uint64_t, SDL_Rect> visibleParts;
};

// Kept from the textures' pictures when they are made; the software renderer's textures keep their pixels
// to themselves.
void rememberOpaqueRuns(SDL_Texture* texture, std::shared_ptr<const OpaqueRuns> runs);
// On the software renderer the runs are the picture's one copy: its texture is a stand-in of one pixel that
// holds the blend mode, tint and fade the game gives it, and the renderer's full texture is made from the
// runs only when the renderer has to draw it (tinted or faded, scaled, or with no frame of the game's own to
// copy into); stand-ins of the same runs (the red copies) share it, each drawn with its own tint.
SDL_Texture* makeStandIn(std::shared_ptr<const OpaqueRuns> runs);
// Destroys the full textures made so far and forgets every picture's runs; the stand-ins are the caller's.
void forgetOpaqueRuns();
// Null when the texture's pixels are not known as runs.
std::shared_ptr<const OpaqueRuns> opaqueRunsOf(SDL_Texture* texture);
// What the renderer draws for `texture`: the texture itself, or a stand-in's full texture (made now if it
// was not), with the stand-in's blend mode, tint and fade.
SDL_Texture* textureToDraw(SDL_Texture* texture);
// Once a frame: a full texture made from runs that no frame has drawn for ten seconds goes (a level picture drawn
// by the renderer at one frame, a tint long over, would otherwise stay for good).
void dropIdleTexturesFromRuns();
// The picture's size in pixels (a stand-in's, not its one pixel); false for no texture.
bool pictureSize(SDL_Texture* texture, int& width, int& height);
// What the runs kept take, each picture's once (the red copies share their picture's).
size_t opaqueRunsBytes();
// What the full textures made from runs take.
size_t textureFromRunsBytes();
