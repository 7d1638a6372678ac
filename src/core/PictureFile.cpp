// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PictureFile.h"

#include <SDL.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <utility>

namespace {

// The BMP headers' fields, little-endian (as the machine is, when they are read), at their offsets from the
// file's start.
template <class Field>
Field field(const unsigned char* bytes, size_t at) {
    Field value;
    // Copied because fields may lie unaligned, such as the 32-bit width at offset 18.
    std::memcpy(&value, bytes + at, sizeof value);
    return value;
}

constexpr size_t fileHeaderBytes = 14;
constexpr uint32_t version4HeaderBytes = 108;  // the first with an alpha mask
constexpr uint32_t bitFields = 3;
// SDL's surfaces take no more on a side.
constexpr int32_t longestSide = 1 << 16;

}  // namespace

PictureFile::PictureFile(std::string path) : path(std::move(path)) {
    const int file = open(this->path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return;
    struct stat facts {};
    // An empty file is left unmapped, since mmap refuses a length of zero.
    if (fstat(file, &facts) == 0 && facts.st_size > 0) {
        void* mapped = mmap(nullptr, static_cast<size_t>(facts.st_size), PROT_READ, MAP_PRIVATE, file, 0);
        if (mapped != MAP_FAILED) {
            bytes = static_cast<const unsigned char*>(mapped);
            size = static_cast<size_t>(facts.st_size);
        }
    }
    // The mapping stays valid after its descriptor is closed.
    close(file);
}

PictureFile::~PictureFile() {
    if (bytes != nullptr) munmap(const_cast<unsigned char*>(bytes), size);
}

// The result points into the mapping, so it must not outlive this object.
std::optional<ArgbBytes> PictureFile::argbPixels() const {
    // At least 122 bytes (14 + 108) are needed, which covers every header field read below, the
    // last ending at offset 70.
    if (SDL_BYTEORDER != SDL_LIL_ENDIAN || bytes == nullptr || size < fileHeaderBytes + version4HeaderBytes ||
        bytes[0] != 'B' || bytes[1] != 'M')
        return std::nullopt;
    const auto pixelsAt = field<uint32_t>(bytes, 10);
    const auto width = field<int32_t>(bytes, 18), height = field<int32_t>(bytes, 22);
    const bool argbFields = field<uint32_t>(bytes, 54) == 0x00ff0000u && field<uint32_t>(bytes, 58) == 0x0000ff00u &&
                            field<uint32_t>(bytes, 62) == 0x000000ffu && field<uint32_t>(bytes, 66) == 0xff000000u;
    if (field<uint32_t>(bytes, 14) < version4HeaderBytes || field<uint16_t>(bytes, 26) != 1 ||
        field<uint16_t>(bytes, 28) != 32 || field<uint32_t>(bytes, 30) != bitFields || !argbFields)
        return std::nullopt;
    // Bounding the height first keeps the negation below from overflowing.
    if (width <= 0 || width > longestSide || height == 0 || height > longestSide || height < -longestSide)
        return std::nullopt;
    const int rows = height < 0 ? -height : height;
    const auto rowBytes = static_cast<ptrdiff_t>(width) * 4;
    // Dividing the bytes left avoids a product that could overflow: at width 100 a row takes 400
    // bytes, so 4000 bytes hold 10 rows and an eleventh is refused.
    if (pixelsAt < fileHeaderBytes + version4HeaderBytes || pixelsAt > size ||
        (size - pixelsAt) / static_cast<size_t>(rowBytes) < static_cast<size_t>(rows))
        return std::nullopt;
    // A positive height stores the bottom row first.
    const unsigned char* first = bytes + pixelsAt;
    if (height < 0) return ArgbBytes{first, width, rows, rowBytes};
    // Starts at the last stored row and steps backwards: with 3 rows of 400 bytes, first is 800
    // bytes in and the step is -400.
    return ArgbBytes{first + (rows - 1) * rowBytes, width, rows, -rowBytes};
}

SDL_Surface* PictureFile::surface() const {
    SDL_RWops* source = bytes != nullptr ? SDL_RWFromConstMem(bytes, static_cast<int>(size)) : SDL_RWFromFile(path.c_str(), "rb");
    // The 1 has SDL close the source. The surface owns its pixels, so it may outlive the mapping.
    return SDL_LoadBMP_RW(source, 1);
}
