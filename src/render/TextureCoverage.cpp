// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/TextureCoverage.h"

#include "render/Geometry.h"
#include "render/OpaqueRuns.h"

#include <SDL_surface.h>

#include <algorithm>
#include <bit>

namespace {

// Keeps one bit per pixel for each registered texture and answers which part of a frame shows. A
// query looks up the texture's mask here, which returns a remembered rectangle or scans its bits
// once; a texture without a mask is asked for its opaque runs instead. No entry is ever null, so
// the functions below use what they find unchecked.
std::unordered_map<SDL_Texture*, std::shared_ptr<const PixelCoverage>> coverages;

}  // namespace

std::shared_ptr<const PixelCoverage> PixelCoverage::of(SDL_Surface* picture) {
    if (picture == nullptr || picture->format->BytesPerPixel != 4 || picture->format->Amask == 0) return nullptr;
    if (SDL_LockSurface(picture) != 0) return nullptr;
    auto coverage = std::make_shared<PixelCoverage>();
    coverage->width = picture->w;
    coverage->height = picture->h;
    // Rounded up to whole words: a row of 65 pixels takes two.
    coverage->words = (picture->w + 63) / 64;
    coverage->bits.assign(static_cast<size_t>(coverage->words) * static_cast<size_t>(picture->h), 0);
    const Uint32 alpha = picture->format->Amask;
    for (int y = 0; y < picture->h; ++y) {
        // Rows are stepped by pitch, in bytes, because a surface may pad its rows beyond the
        // width.
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture->pixels) + y * picture->pitch);
        uint64_t* rowBits = &coverage->bits[static_cast<size_t>(y) * static_cast<size_t>(coverage->words)];
        // Pixel x is bit x % 64 of word x / 64, so pixel 70 is bit 6 of word 1.
        for (int x = 0; x < picture->w; ++x)
            if ((row[x] & alpha) != 0) rowBits[x / 64] |= uint64_t{1} << (x % 64);
    }
    SDL_UnlockSurface(picture);
    return coverage;
}

SDL_Rect PixelCoverage::visiblePart(const SDL_Rect& area) const {
    const uint64_t key = areaKey(area);
    if (const auto known = parts.find(key); known != parts.end()) return known->second;
    // The bits do not change once the mask is built, so a remembered rectangle never goes stale.
    return parts[key] = measure(area);
}

size_t PixelCoverage::bytes() const { return bits.capacity() * sizeof(uint64_t); }

SDL_Rect PixelCoverage::measure(const SDL_Rect& area) const {
    const int left = std::max(area.x, 0), right = std::min(area.x + area.w, width);
    const int top = std::max(area.y, 0), bottom = std::min(area.y + area.h, height);
    int firstX = right, lastX = left - 1, firstY = bottom, lastY = top - 1;
    for (int y = top; y < bottom; ++y) {
        const uint64_t* row = &bits[static_cast<size_t>(y) * static_cast<size_t>(words)];
        // Scans a word at a time and masks off the bits outside the area. From left 70 to right
        // 130, word 1 loses bits 0 to 5 and word 2 keeps only bits 0 and 1.
        for (int word = left / 64; word * 64 < right; ++word) {
            uint64_t seen = row[word];
            const int start = word * 64;
            if (start < left) seen &= ~uint64_t{0} << (left - start);
            // The test also keeps the shift below 64, as a shift by the full width is undefined.
            if (right - start < 64) seen &= (uint64_t{1} << (right - start)) - 1;
            if (seen == 0) continue;
            // The lowest set bit is the leftmost pixel, the highest the rightmost: word 1 with
            // bits 6 to 10 set gives 70 and 64 + 63 - 53 = 74.
            firstX = std::min(firstX, start + std::countr_zero(seen));
            lastX = std::max(lastX, start + 63 - std::countl_zero(seen));
            firstY = std::min(firstY, y);
            lastY = y;
        }
    }
    if (lastX < firstX) return {left, top, 0, 0};
    return {firstX, firstY, lastX - firstX + 1, lastY - firstY + 1};
}

void rememberCoverage(SDL_Texture* texture, std::shared_ptr<const PixelCoverage> coverage) {
    if (texture == nullptr) return;
    // Null removes the old entry, so a new texture at a reused address does not inherit another
    // picture's mask.
    if (coverage == nullptr) coverages.erase(texture);
    else coverages[texture] = std::move(coverage);
}

void forgetCoverage() { coverages.clear(); }

// Counts the masks but not the remembered rectangles; a mask shared by two textures counts twice.
size_t coverageBytes() {
    size_t total = 0;
    for (const auto& entry : coverages) total += entry.second->bytes();
    return total;
}

bool leavesOutClearMargins = true;

SDL_Rect visiblePart(SDL_Texture* texture, const SDL_Rect& source) {
    if (!leavesOutClearMargins) return source;
    if (const auto found = coverages.find(texture); found != coverages.end()) return found->second->visiblePart(source);
    const auto runs = opaqueRunsOf(texture);
    return runs == nullptr ? source : runs->visiblePart(source);
}
