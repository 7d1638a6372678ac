// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <SDL_rect.h>

#include <cstddef>
#include <cstdint>
#include <vector>

// 32-bit pixels, row by row, `pitch` bytes from one row to the next.
struct PixelRows {
    uint32_t* pixels;
    int width;
    int height;
    int pitch;

    uint32_t* row(int y) const {
        return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(pixels) + static_cast<ptrdiff_t>(y) * pitch);
    }
};

// Scales `source` to `placed`, a rectangle in `dest`'s pixels that may reach past its edges, writing only what
// falls on `dest`. Every pixel takes the source pixel that SDL's nearest-neighbour scaled copy gives it, so the
// picture is the renderer's to the pixel; each source row is scaled once and its repeats are copied whole.
void scaleNearest(const PixelRows& source, const PixelRows& dest, const SDL_Rect& placed);
// Scales only what of `source` differs from `previous`, the frame of the same size that `dest` holds scaled to
// the same `placed`, leaving `dest` as scaleNearest would. Rectangles that hold every window pixel written are
// appended to `changed`: one for each band of changed rows, as wide as the band's changes.
void scaleChangesNearest(const PixelRows& source, const PixelRows& previous, const PixelRows& dest,
                         const SDL_Rect& placed, std::vector<SDL_Rect>& changed);
