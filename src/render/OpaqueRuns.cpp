// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/OpaqueRuns.h"

#include "core/Application.h"
#include "render/Geometry.h"

#include <SDL_render.h>
#include <SDL_surface.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

namespace {

// What is known of a texture. `standIn` marks the one-pixel textures of makeStandIn, which
// textureToDraw and pictureSize must look behind; other entries are full textures that merely have
// runs as well.
struct Kept {
    std::shared_ptr<const OpaqueRuns> runs;
    bool standIn;
};
// Keyed by bare address, so an entry must go when its texture does, or a later texture at that
// address would be taken for it.
std::unordered_map<SDL_Texture*, Kept> known;

// The full textures made from runs, by picture, with the renderer that made each (they die with it) and the
// frame that last drew each.
struct Made {
    SDL_Texture* texture;
    SDL_Renderer* owner;
    uint64_t lastDrawn;
};
// The key holds no share in the runs; the shared pointers in `known` do that, and the runs must
// outlive their entry here.
std::unordered_map<const OpaqueRuns*, Made> madeFromRuns;
// Advanced only by dropIdleTexturesFromRuns, so idle time is counted in calls of it.
uint64_t frameNumber = 0;
// Ten seconds at sixty frames a second.
constexpr uint64_t idleFramesBeforeDrop = 600;

// A texture of an earlier renderer was destroyed along with it and must not be destroyed again.
void destroyMade(const Made& made) {
    if (made.owner == renderer) SDL_DestroyTexture(made.texture);
}

constexpr uint32_t alphaMask = 0xff000000u;

// The part [from, to) of a row of `size` pixels that lands on [0, limit) when its first pixel goes to `at`.
struct Span {
    int from, to;
};
// Ten pixels placed at -3 on a canvas of 5 give [3, 8). A row wholly off the canvas gives `from`
// >= `to`, which callers must test.
Span onCanvas(int at, int size, int limit) { return {std::max(0, -at), std::min(size, limit - at)}; }

}  // namespace

// The surface's pixels may be read only while it is locked. The runs take copies, so the surface
// can be freed afterwards.
std::shared_ptr<const OpaqueRuns> OpaqueRuns::of(SDL_Surface* picture) {
    if (picture == nullptr || picture->format->format != SDL_PIXELFORMAT_ARGB8888) return nullptr;
    if (SDL_LockSurface(picture) != 0) return nullptr;
    auto made = of(ArgbBytes{static_cast<const unsigned char*>(picture->pixels), picture->w, picture->h, picture->pitch});
    SDL_UnlockSurface(picture);
    return made;
}

std::shared_ptr<const OpaqueRuns> OpaqueRuns::of(const ArgbBytes& rows) {
    // Counted first, so that a picture with a half-clear pixel is turned down before anything is kept, and
    // the rest is stored without growing.
    size_t runCount = 0, opaqueCount = 0;
    bool twoLevels = true;
    for (int y = 0; y < rows.height && twoLevels; ++y) {
        const unsigned char* row = rows.row(y);
        bool inRun = false;
        for (int x = 0; x < rows.width; ++x) {
            const uint32_t alpha = rows.pixel(row, x) & alphaMask;
            if (alpha != 0 && alpha != alphaMask) twoLevels = false;
            // A run is counted at its first opaque pixel: alphas 0, 255, 255, 0, 255 make two runs
            // and three opaque pixels.
            runCount += alpha != 0 && !inRun;
            opaqueCount += alpha != 0;
            inRun = alpha != 0;
        }
    }
    std::shared_ptr<OpaqueRuns> made;
    if (twoLevels) {
        made = std::make_shared<OpaqueRuns>();
        made->width = rows.width;
        made->height = rows.height;
        made->rowStarts.reserve(static_cast<size_t>(rows.height) + 1);
        made->runs.reserve(runCount);
        made->pixels.reserve(opaqueCount);
        for (int y = 0; y < rows.height; ++y) {
            // Pushed for empty rows too, whose start then equals the next row's.
            made->rowStarts.push_back(static_cast<uint32_t>(made->runs.size()));
            const unsigned char* row = rows.row(y);
            for (int x = 0; x < rows.width; ++x) {
                if ((rows.pixel(row, x) & alphaMask) == 0) continue;
                const int start = x;
                // Ends on a clear pixel or at the row's end, so the outer loop's own step skips
                // nothing opaque.
                for (uint32_t pixel; x < rows.width && ((pixel = rows.pixel(row, x)) & alphaMask) != 0; ++x)
                    made->pixels.push_back(pixel & ~alphaMask);
                // `firstPixel` is found by stepping back over the pixels just stored: the row 0,
                // 255, 255, 0, 255 at the top of a picture gives {1, 2, 0} and {4, 1, 2}.
                made->runs.push_back({start, x - start, static_cast<uint32_t>(made->pixels.size()) - static_cast<uint32_t>(x - start)});
            }
        }
        // Closes the last row, so that row y's runs are always those from rowStarts[y] up to
        // rowStarts[y + 1].
        made->rowStarts.push_back(static_cast<uint32_t>(made->runs.size()));
    }
    return made;
}

// A row's runs are in order and apart, which allows a binary search. With runs over [1, 3) and [4,
// 5), x = 3 finds the second; when none ends after x, the result is the row's end. `y` must be a
// row of the picture.
const OpaqueRuns::Run* OpaqueRuns::firstRunEndingAfter(int y, int x) const {
    const Run* first = runs.data() + rowStarts[static_cast<size_t>(y)];
    const Run* last = runs.data() + rowStarts[static_cast<size_t>(y) + 1];
    return std::partition_point(first, last, [x](const Run& run) { return run.start + run.length <= x; });
}

void OpaqueRuns::copy(const PixelRows& canvas, SDL_Rect source, SDL_Rect dest, int flip) const {
    // The part of the source outside the picture draws nothing, wherever it lands.
    const int cutLeft = std::max(0, -source.x), cutTop = std::max(0, -source.y);
    const int cutRight = std::max(0, source.x + source.w - width), cutBottom = std::max(0, source.y + source.h - height);
    const bool mirrored = (flip & SDL_FLIP_HORIZONTAL) != 0, upsideDown = (flip & SDL_FLIP_VERTICAL) != 0;
    // Mirrored, the source's right edge lands on the left of `dest`, so what was cut there moves
    // the start. For a source at -2, 10 wide, in a picture 5 wide, 2 are cut on the left and 3 on
    // the right: `dest` moves by 3 mirrored, by 2 otherwise. Only its position is used from here
    // on.
    dest.x += mirrored ? cutRight : cutLeft;
    dest.y += upsideDown ? cutBottom : cutTop;
    source = {source.x + cutLeft, source.y + cutTop, source.w - cutLeft - cutRight, source.h - cutTop - cutBottom};
    if (source.w <= 0 || source.h <= 0) return;

    const Span across = onCanvas(dest.x, source.w, canvas.width), down = onCanvas(dest.y, source.h, canvas.height);
    if (across.from >= across.to || down.from >= down.to) return;
    // The source columns that land on the canvas; mirrored, the copy's left column is the source's right one.
    const int firstColumn = source.x + (mirrored ? source.w - across.to : across.from);
    const int endColumn = source.x + (mirrored ? source.w - across.from : across.to);
    for (int row = down.from; row < down.to; ++row) {
        const int sourceY = source.y + (upsideDown ? source.h - 1 - row : row);
        uint32_t* out = canvas.row(dest.y + row);
        const Run* end = runs.data() + rowStarts[static_cast<size_t>(sourceY) + 1];
        for (const Run* run = firstRunEndingAfter(sourceY, firstColumn); run < end && run->start < endColumn; ++run) {
            // Never empty: the run ends after `firstColumn` and starts before `endColumn`.
            const int from = std::max(run->start, firstColumn), to = std::min(run->start + run->length, endColumn);
            const uint32_t* in = pixels.data() + run->firstPixel + (from - run->start);
            if (!mirrored) {
                std::memcpy(out + dest.x + (from - source.x), in, static_cast<size_t>(to - from) * sizeof(uint32_t));
                continue;
            }
            // Source pixels are read forwards and written leftwards: in a source at 0, 10 wide,
            // column 2 goes to offset 7 and column 3 to offset 6.
            uint32_t* at = out + dest.x + (source.x + source.w - 1 - from);
            for (int i = 0; i < to - from; ++i) *at-- = in[i];
        }
    }
}

// Results are cached by areaKey, so even this const call may write to the object, and the area's
// values must fit in 16 bits to have a key of their own.
SDL_Rect OpaqueRuns::visiblePart(const SDL_Rect& area) const {
    const uint64_t key = areaKey(area);
    if (const auto found = visibleParts.find(key); found != visibleParts.end()) return found->second;
    const int left = std::max(area.x, 0), right = std::min(area.x + area.w, width);
    const int top = std::max(area.y, 0), bottom = std::min(area.y + area.h, height);
    // The bounds start inside out, so the first row with an opaque pixel sets them all.
    int firstX = right, lastX = left - 1, firstY = bottom, lastY = top - 1;
    for (int y = top; y < bottom && left < right; ++y) {
        const Run* end = runs.data() + rowStarts[static_cast<size_t>(y) + 1];
        const Run* first = firstRunEndingAfter(y, left);
        if (first == end || first->start >= right) continue;
        // Only the outermost runs matter, as gaps between them do not narrow the box. For runs
        // over [1, 3) and [4, 5) and columns [2, 4), first and last are both the first run, and
        // clipping leaves column 2 alone.
        const Run* last = std::partition_point(first, end, [right](const Run& run) { return run.start < right; }) - 1;
        firstX = std::min(firstX, std::max(first->start, left));
        lastX = std::max(lastX, std::min(last->start + last->length, right) - 1);
        firstY = std::min(firstY, y);
        lastY = y;
    }
    const SDL_Rect part = lastX < firstX ? SDL_Rect{left, top, 0, 0}
                                         : SDL_Rect{firstX, firstY, lastX - firstX + 1, lastY - firstY + 1};
    return visibleParts[key] = part;
}

// The caller owns the surface and frees it; null when it cannot be created.
SDL_Surface* OpaqueRuns::picture() const {
    // A new surface is all zero: clear black.
    SDL_Surface* made = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (made == nullptr) return nullptr;
    const PixelRows rows{static_cast<uint32_t*>(made->pixels), width, height, made->pitch};
    for (int y = 0; y < height; ++y) {
        uint32_t* row = rows.row(y);
        const Run* end = runs.data() + rowStarts[static_cast<size_t>(y) + 1];
        for (const Run* run = runs.data() + rowStarts[static_cast<size_t>(y)]; run < end; ++run)
            for (int i = 0; i < run->length; ++i) row[run->start + i] = pixels[run->firstPixel + static_cast<uint32_t>(i)] | alphaMask;
    }
    return made;
}

// Counts the capacity reserved, not the elements in use, and leaves out the cached visible parts.
size_t OpaqueRuns::bytes() const {
    return rowStarts.capacity() * sizeof(uint32_t) + runs.capacity() * sizeof(Run) + pixels.capacity() * sizeof(uint32_t);
}

void rememberOpaqueRuns(SDL_Texture* texture, std::shared_ptr<const OpaqueRuns> runs) {
    if (texture == nullptr) return;
    if (runs == nullptr) known.erase(texture);
    else known[texture] = {std::move(runs), false};
}

// The one pixel is never filled in, so drawing must go through textureToDraw. The caller owns the
// texture; null comes back for null runs or when creation fails.
SDL_Texture* makeStandIn(std::shared_ptr<const OpaqueRuns> runs) {
    if (runs == nullptr) return nullptr;
    SDL_Texture* standIn = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (standIn == nullptr) return nullptr;
    // As a texture made from a picture with an alpha channel is.
    SDL_SetTextureBlendMode(standIn, SDL_BLENDMODE_BLEND);
    known[standIn] = {std::move(runs), true};
    return standIn;
}

// Destroys full textures only if their renderer is still the current one; after a change of
// renderer just the entries go.
void forgetOpaqueRuns() {
    for (const auto& entry : madeFromRuns) destroyMade(entry.second);
    madeFromRuns.clear();
    known.clear();
}

std::shared_ptr<const OpaqueRuns> opaqueRunsOf(SDL_Texture* texture) {
    const auto found = known.find(texture);
    return found == known.end() ? nullptr : found->second.runs;
}

SDL_Texture* textureToDraw(SDL_Texture* standIn) {
    const auto found = known.find(standIn);
    if (found == known.end() || !found->second.standIn) return standIn;
    const OpaqueRuns* runs = found->second.runs.get();
    // A new entry starts with a null texture, so a first use and a change of renderer both lead to
    // the making below. If making fails the texture stays null, null is returned, and the next
    // call tries again.
    Made& made = madeFromRuns[runs];
    if (made.texture == nullptr || made.owner != renderer) {
        SDL_Surface* picture = runs->picture();
        made = {SDL_CreateTextureFromSurface(renderer, picture), renderer, frameNumber};
        SDL_FreeSurface(picture);
    }
    made.lastDrawn = frameNumber;
    SDL_BlendMode blending = SDL_BLENDMODE_BLEND;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureBlendMode(standIn, &blending);
    SDL_GetTextureColorMod(standIn, &r, &g, &b);
    SDL_GetTextureAlphaMod(standIn, &a);
    SDL_SetTextureBlendMode(made.texture, blending);
    SDL_SetTextureColorMod(made.texture, r, g, b);
    SDL_SetTextureAlphaMod(made.texture, a);
    return made.texture;
}

void dropIdleTexturesFromRuns() {
    ++frameNumber;
    std::erase_if(madeFromRuns, [](const auto& entry) {
        // A texture last drawn at frame 100 is kept through frame 700 and goes at 701;
        // textureToDraw makes it anew if it is needed again.
        if (frameNumber - entry.second.lastDrawn <= idleFramesBeforeDrop) return false;
        destroyMade(entry.second);
        return true;
    });
}

// On false for a null texture, `width` and `height` are left as they were.
bool pictureSize(SDL_Texture* texture, int& width, int& height) {
    const auto found = known.find(texture);
    if (found == known.end() || !found->second.standIn)
        return texture != nullptr && SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) == 0;
    width = found->second.runs->pictureWidth();
    height = found->second.runs->pictureHeight();
    return true;
}

size_t opaqueRunsBytes() {
    std::unordered_set<const OpaqueRuns*> counted;
    size_t total = 0;
    // The runs are never null here, since neither function that adds to `known` stores null.
    for (const auto& entry : known)
        if (counted.insert(entry.second.runs.get()).second) total += entry.second.runs->bytes();
    return total;
}

// Reckoned from the picture's size at 4 bytes a pixel: 304 by 220 counts as 267520.
size_t textureFromRunsBytes() {
    size_t total = 0;
    for (const auto& entry : madeFromRuns)
        total += static_cast<size_t>(entry.first->pictureWidth()) * static_cast<size_t>(entry.first->pictureHeight()) * 4;
    return total;
}
