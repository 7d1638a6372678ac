#pragma once

#include "render/FrameScale.h"

#include <SDL_rect.h>

#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;

// A picture whose every pixel is either opaque or clear, kept as the runs of opaque pixels of each row. A
// blended copy of it is then a copy of its runs: clear pixels are skipped whole and opaque ones copied whole,
// where the software renderer would weigh every pixel of the frame by its alpha.
class OpaqueRuns {
public:
    // Null unless the picture is 32-bit ARGB with no alpha but 0 and 255 (what the asset generator writes).
    static std::shared_ptr<const OpaqueRuns> of(SDL_Surface* picture);

    // Copies `source` (cut to the picture) to `dest`, a rectangle of the same size that may reach past the
    // canvas, as the renderer's blended copy would: opaque pixels replace, clear ones change nothing. `flip`
    // is an SDL_RendererFlip. The canvas is 32-bit RGB with its unused byte 0.
    void copy(const PixelRows& canvas, SDL_Rect source, SDL_Rect dest, int flip) const;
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
};

// Kept from the textures' pictures when they are made; the software renderer's textures keep their pixels
// to themselves.
void rememberOpaqueRuns(SDL_Texture* texture, std::shared_ptr<const OpaqueRuns> runs);
void forgetOpaqueRuns();
// Null when the texture's pixels are not known as runs.
const OpaqueRuns* opaqueRunsOf(SDL_Texture* texture);
// What the runs kept take, each picture's once (the red copies share their picture's).
size_t opaqueRunsBytes();
