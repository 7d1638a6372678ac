#include "render/RenderObject.h"

#include "core/Application.h"
#include "render/ArtFrame.h"
#include "render/OpaqueRuns.h"
#include "render/TextureCoverage.h"

#include <SDL_render.h>

#include <algorithm>
#include <cmath>

namespace {

// One axis of a copy cut to the window: the whole source texels [first, last) that cover the visible part
// of the destination [destStart, destStart + destSize), and where they land, so the cut copy puts every
// texel where the whole copy would have.
struct AxisCut {
    int first, last;
    float destStart, destSize;
};

AxisCut cutAxis(int sourceStart, int sourceSize, int destStart, int destSize, int outputSize, bool mirrored) {
    const float scale = float(destSize) / float(sourceSize);
    const float visibleFrom = float(std::max(destStart, 0) - destStart) / scale;
    const float visibleTo = float(std::min(destStart + destSize, outputSize) - destStart) / scale;
    // Mirrored, the destination's left edge shows the source's right edge.
    const float from = mirrored ? float(sourceSize) - visibleTo : visibleFrom;
    const float to = mirrored ? float(sourceSize) - visibleFrom : visibleTo;
    const int first = std::max(0, int(std::floor(from)));
    const int last = std::min(sourceSize, int(std::ceil(to)));
    const int leading = mirrored ? sourceSize - last : first;
    return {sourceStart + first, sourceStart + last, float(destStart) + float(leading) * scale,
            float(last - first) * scale};
}

// At the art's resolution a blended copy of a frame can leave out the frame's fully transparent margins, which
// change nothing; false when nothing of it shows at all.
bool leaveOutClearMargins(SDL_Texture* texture, SDL_Rect& source, SDL_Rect& dest, int flip) {
    SDL_BlendMode blending;
    if (!composingArtFrame() || dest.w != source.w || dest.h != source.h || texture == nullptr ||
        SDL_GetTextureBlendMode(texture, &blending) != 0 || blending != SDL_BLENDMODE_BLEND)
        return true;
    const SDL_Rect shown = visiblePart(texture, source);
    if (shown.w <= 0 || shown.h <= 0) return false;
    const int left = shown.x - source.x, right = source.x + source.w - shown.x - shown.w;
    const int top = shown.y - source.y, bottom = source.y + source.h - shown.y - shown.h;
    // Mirrored, the source's left margin is the destination's right one.
    dest.x += (flip & SDL_FLIP_HORIZONTAL) ? right : left;
    dest.y += (flip & SDL_FLIP_VERTICAL) ? bottom : top;
    dest.w = shown.w;
    dest.h = shown.h;
    source = shown;
    return true;
}

// The software renderer scales a copy's whole destination before clipping it to what it draws on, so a level
// picture several screens wide would cost tens of milliseconds a frame; only the part that can show is copied.
void copyVisiblePart(SDL_Texture* texture, const SDL_Rect* sourceRect, SDL_Rect dest, int flip) {
    int outputWidth = 0, outputHeight = 0;
    drawSurfaceSize(outputWidth, outputHeight);
    SDL_Rect source{0, 0, 0, 0};
    if (sourceRect) source = *sourceRect;
    else pictureSize(texture, source.w, source.h);
    if (!leaveOutClearMargins(texture, source, dest, flip)) return;
    if (copyOntoArtFrame(texture, source, dest, flip)) return;
    const bool inside = dest.x >= 0 && dest.y >= 0 && dest.x + dest.w <= outputWidth && dest.y + dest.h <= outputHeight;
    const bool plain = inside || outputWidth <= 0 || outputHeight <= 0 || dest.w <= 0 || dest.h <= 0 || source.w <= 0 ||
                       source.h <= 0;
    // A copy wholly off what is drawn to changes nothing: the frame is not handed to the renderer for it.
    if (!plain && (dest.x >= outputWidth || dest.y >= outputHeight || dest.x + dest.w <= 0 || dest.y + dest.h <= 0))
        return;
    handArtFrameToRenderer();
    texture = textureToDraw(texture);
    sourceRect = &source;
    if (plain) {
        SDL_RenderCopyEx(renderer, texture, sourceRect, &dest, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
        return;
    }
    const AxisCut x = cutAxis(source.x, source.w, dest.x, dest.w, outputWidth, flip & SDL_FLIP_HORIZONTAL);
    const AxisCut y = cutAxis(source.y, source.h, dest.y, dest.h, outputHeight, flip & SDL_FLIP_VERTICAL);
    const SDL_Rect cutSource{x.first, y.first, x.last - x.first, y.last - y.first};
    const SDL_FRect cutDest{x.destStart, y.destStart, x.destSize, y.destSize};
    SDL_RenderCopyExF(renderer, texture, &cutSource, &cutDest, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

}  // namespace

RenderObject::RenderObject(Transform* transform, SDL_Texture* texture, SDL_Rect* sourceRect)
    : transform(transform), texture(texture), sourceRect(sourceRect) {}

RenderObject::RenderObject() : RenderObject(nullptr, nullptr, nullptr) {}

RenderObject::~RenderObject() { delete sourceRect; }

void RenderObject::draw() {
    Transform placed = *transform;
    placed.position += offset;
    const SDL_Rect rectangle = worldToScreen(placed);
    copyVisiblePart(texture, sourceRect, rectangle, flip);
}
