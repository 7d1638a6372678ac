// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/OpaqueRuns.h"

#include <cstddef>
#include <optional>
#include <string>

struct SDL_Surface;

// A picture file mapped read-only: its bytes are the page cache's, read where they lie, so a picture the load
// keeps only as runs is never copied whole into memory of its own.
class PictureFile {
public:
    explicit PictureFile(std::string path);
    ~PictureFile();
    PictureFile(const PictureFile&) = delete;
    PictureFile& operator=(const PictureFile&) = delete;

    // The pixels where they lie in the file, top row first, when it is a 32-bit BMP of ARGB bit fields: one
    // SDL reads into an ARGB8888 surface unchanged, pixel for pixel. Nothing for any other file, or any that
    // cannot hold the pixels its header tells.
    std::optional<ArgbBytes> argbPixels() const;
    // The picture as SDL's own BMP reader makes it; null when that cannot read it.
    SDL_Surface* surface() const;

private:
    std::string path;
    const unsigned char* bytes = nullptr;  // the mapping, or null when the file could not be mapped
    size_t size = 0;
};
