// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/AssetChecks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// Reads game textures and sounds back from disk and measures them, so that tests can judge the
// content of an asset and not just its presence. Textures become ARGB8888 surfaces that the pixel
// helpers scan cell by cell, while BMP headers and WAV files are decoded from raw bytes. A file
// that cannot be opened yields no bytes, which the little-endian readers turn into zero fields and
// the callers into a negative result.
std::vector<unsigned char> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Gives 0 when the four bytes do not all fit in the file, so callers can read header fields before
// checking the length. The top byte is widened to unsigned first, because shifting it by 24 as an
// int could reach the sign bit.
uint32_t u32(const std::vector<unsigned char>& b, size_t at) {
    return at + 4 <= b.size() ? b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24 : 0;
}

uint16_t u16(const std::vector<unsigned char>& b, size_t at) {
    return at + 2 <= b.size() ? uint16_t(b[at] | b[at + 1] << 8) : 0;
}

} // namespace

SurfacePtr loadTexturePixels(const std::string& file) {
    const std::string path = "assets/textures/" + file;
    // The final 1 makes SDL close the file stream itself, also when loading fails.
    SDL_Surface* raw = SDL_LoadBMP_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
    if (!raw) return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    return SurfacePtr(converted);
}

bool bmpHasAlphaMask(const std::string& file) {
    const auto b = readBytes("assets/textures/" + file);
    const uint32_t headerSize = u32(b, 14);
    const uint32_t compression = u32(b, 30);
    const uint32_t alphaMask = u32(b, 66);
    // The length test comes first because it guards the direct reads of b[0] and b[1]. A header of
    // at least 108 bytes is long enough to contain the alpha mask, which sits 52 bytes into it, at
    // file offset 66.
    return b.size() > 70 && b[0] == 'B' && b[1] == 'M' && headerSize >= 108 && compression == 3 && alphaMask != 0;
}

// The pitch counts bytes, so the row is found with byte arithmetic before the cast to 32-bit
// pixels. Needs a 32-bit surface and coordinates inside it; neither is checked.
Uint32 pixelAt(const SDL_Surface* surface, int x, int y) {
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    return reinterpret_cast<const Uint32*>(row)[x];
}

Uint8 alphaAt(const SDL_Surface* surface, int x, int y) { return pixelAt(surface, x, y) >> 24; }

// An empty cell counts as outside, while one that ends exactly on the surface's edge is inside.
bool rectInside(const SDL_Surface* surface, const SDL_Rect& cell) {
    return cell.x >= 0 && cell.y >= 0 && cell.w > 0 && cell.h > 0 && cell.x + cell.w <= surface->w &&
           cell.y + cell.h <= surface->h;
}

// For 16 by 16 frames at offset 32, index 3 gives x 48, y 32 in a horizontal strip and x 32, y 48
// in a vertical one.
SDL_Rect stripFrame(int frameWidth, int frameHeight, int stripOffset, int index, bool vertical) {
    return vertical ? SDL_Rect{stripOffset, frameHeight * index, frameWidth, frameHeight}
                    : SDL_Rect{frameWidth * index, stripOffset, frameWidth, frameHeight};
}

int inkInCell(const SDL_Surface* surface, const SDL_Rect& cell) {
    int ink = 0;
    for (int y = cell.y; y < cell.y + cell.h; ++y)
        for (int x = cell.x; x < cell.x + cell.w; ++x) ink += alphaAt(surface, x, y) > 0;
    return ink;
}

int lonePixels(const SDL_Surface* surface, const SDL_Rect& cell) {
    auto sameAt = [&](int x, int y, Uint32 c) {
        // Tested before the pixel is read, so a cell on the surface's edge causes no read outside
        // it. Neighbours beyond the cell count as different, and so does the same colour with
        // another alpha.
        const bool inCell = x >= cell.x && y >= cell.y && x < cell.x + cell.w && y < cell.y + cell.h;
        return inCell && pixelAt(surface, x, y) == c;
    };
    int lone = 0;
    for (int y = cell.y; y < cell.y + cell.h; ++y)
        for (int x = cell.x; x < cell.x + cell.w; ++x) {
            if (alphaAt(surface, x, y) == 0) continue;
            const Uint32 c = pixelAt(surface, x, y);
            lone += !sameAt(x - 1, y, c) && !sameAt(x + 1, y, c) && !sameAt(x, y - 1, c) && !sameAt(x, y + 1, c);
        }
    return lone;
}

bool fullyOpaque(const SDL_Surface* surface) {
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            if (alphaAt(surface, x, y) != 255) return false;
    return true;
}

WavInfo readWav(const std::string& path) {
    WavInfo info;
    const auto b = readBytes(path);
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
        return info;
    size_t dataAt = 0, dataSize = 0;
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string id(b.begin() + at, b.begin() + at + 4);
        const size_t size = u32(b, at + 4);
        if (id == "fmt ") {
            info.format = u16(b, at + 8);
            info.channels = u16(b, at + 10);
            info.sampleRate = int(u32(b, at + 12));
            info.bitsPerSample = u16(b, at + 22);
        } else if (id == "data") {
            dataAt = at + 8;
            // A declared size larger than the file is cut to the bytes present, so later sample
            // reads stay inside the data.
            dataSize = std::min(size, b.size() - dataAt);
        }
        // RIFF chunks are padded to an even length: a 5-byte chunk advances by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    // Zero can mean that no data chunk was found, since the earliest possible payload starts at
    // byte 20. The header fields read so far are still returned.
    if (!dataAt || info.channels != 2 || info.bitsPerSample != 16 || info.sampleRate <= 0) return info;
    info.readable = true;
    const size_t frames = dataSize / 4;
    info.seconds = double(frames) / info.sampleRate;
    auto sample = [&](size_t frame, int channel) { return int(int16_t(u16(b, dataAt + frame * 4 + channel * 2))); };
    double sum = 0;
    // A hundredth of a second, 441 frames at 44100 Hz, or the whole sound if it is shorter.
    const size_t tail = std::min<size_t>(frames, info.sampleRate / 100);
    for (size_t f = 0; f < frames; ++f)
        for (int c = 0; c < 2; ++c) {
            const int s = std::abs(sample(f, c));
            info.peak = std::max(info.peak, s);
            sum += double(s) * s;
            if (f >= frames - tail) info.endLevel = std::max(info.endLevel, s);
        }
    if (frames) {
        info.rms = std::sqrt(sum / (2.0 * frames));
        for (int c = 0; c < 2; ++c) {
            info.edgeJump = std::max(info.edgeJump, std::abs(sample(frames - 1, c) - sample(0, c)));
            // Walks inward from both ends at once: f = 1 compares frames 1 and 0, and the last
            // frame with the one before it. As f stays below the tail, which is at most the frame
            // count, the lowest index is 0.
            for (size_t f = 1; f < tail; ++f)
                info.edgeStep = std::max({info.edgeStep, std::abs(sample(f, c) - sample(f - 1, c)),
                                          std::abs(sample(frames - f, c) - sample(frames - f - 1, c))});
        }
    }
    return info;
}
