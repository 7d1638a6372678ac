// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/ArtFrame.h"

#include "core/Application.h"
#include "core/FrameTimer.h"
#include "core/RendererChoice.h"
#include "render/FrameScale.h"
#include "render/Geometry.h"
#include "render/OpaqueRuns.h"
#include "render/RenderScene.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace {

SDL_Texture* target = nullptr;
SDL_Renderer* targetOwner = nullptr;  // a target dies with the renderer that made it
int targetWidth = 0, targetHeight = 0;
bool composing = false;
// The frame in the game's own memory, on the software renderer: read back for the scaled copy to the window,
// or drawn into directly by copyOntoArtFrame, while `canvasHolds` (the target is then behind it).
std::vector<uint32_t> canvas;
bool canvasAllowed = false;
bool canvasHolds = false;

// The copies of runs a frame is made of, while it is made of nothing else over its clear (`madeOfCopies`).
// They wait (`copiesWait`) until the frame's pixels are needed, so that a frame made of the very copies that made
// the one on the window is known to equal it without being drawn or compared: what a still screen costs.
struct RunsCopy {
    std::shared_ptr<const OpaqueRuns> runs;  // held, so that no other picture can take its place
    SDL_Rect source, dest;
    int flip;

    bool operator==(const RunsCopy& other) const {
        return runs == other.runs && SDL_RectEquals(&source, &other.source) && SDL_RectEquals(&dest, &other.dest) &&
               flip == other.flip;
    }
};
// Of a frame of the target's size: the shown frame's copies count only while the shown frame has that size.
struct Copies {
    std::vector<RunsCopy> list;
    uint32_t clear = 0;

    bool operator==(const Copies&) const = default;
};
Copies frameCopies;
bool madeOfCopies = false;
bool copiesWait = false;

// The frame last scaled to the window by the loop, at the art's resolution, and where it went: a frame that
// equals it needs neither the scale nor the present, which is what a still screen costs otherwise, and one that
// differs in part has only those parts scaled and sent.
struct ShownFrame {
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
    SDL_Rect placed{0, 0, 0, 0};
    void* windowPixels = nullptr;        // a resize gives the window new pixels
    uint64_t ticks = 0, wholeTicks = 0;  // when the window last got the frame, and the whole of it
    bool current = false;                // false once anything else may have drawn on the window
    std::vector<SDL_Rect> changed;       // what the last frame sent in part wrote on the window
    Copies copies;                       // the copies that make these pixels, while `madeOfCopies`
    bool madeOfCopies = false;
};
ShownFrame shown;
// The whole frame is sent at least this often, still or not, in case the window system lost it without an
// expose.
constexpr uint64_t longestUnpresentedMs = 1000;

// The largest view a target is made for; beyond it (absurd window shapes) the frame goes to the window.
constexpr float largestView = 8192.0f;

SDL_Texture* makeTarget(int width, int height) {
    // The window's own format lets the software renderer scale the final copy without converting pixels.
    const Uint32 formats[] = {SDL_GetWindowPixelFormat(window), SDL_PIXELFORMAT_ARGB8888};
    for (const Uint32 format : formats) {
        SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
        if (texture == nullptr) continue;
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        return texture;
    }
    return nullptr;
}

bool targetFitsView() {
    if (!(camera.size.x >= 1 && camera.size.y >= 1 && camera.size.x <= largestView && camera.size.y <= largestView))
        return false;
    const int width = static_cast<int>(std::ceil(camera.size.x));
    const int height = static_cast<int>(std::ceil(camera.size.y));
    if (target != nullptr && targetOwner == renderer && width == targetWidth && height == targetHeight) return true;
    if (targetOwner == renderer && target != nullptr) SDL_DestroyTexture(target);
    target = makeTarget(width, height);
    targetOwner = renderer;
    targetWidth = width;
    targetHeight = height;
    return target != nullptr;
}

bool coversWindow(const SDL_Rect& placed) {
    return placed.x <= 0 && placed.y <= 0 && placed.x + placed.w >= windowWidth && placed.y + placed.h >= windowHeight;
}

int canvasPitch() { return targetWidth * 4; }

PixelRows canvasRows() { return {canvas.data(), targetWidth, targetHeight, canvasPitch()}; }

// The waiting copies drawn over the frame's clear, in the canvas, which then holds the frame.
void drawWaitingCopies() {
    copiesWait = false;
    canvasHolds = true;
    canvas.assign(static_cast<size_t>(targetWidth) * static_cast<size_t>(targetHeight), frameCopies.clear);
    for (const RunsCopy& copy : frameCopies.list) copy.runs->copy(canvasRows(), copy.source, copy.dest, copy.flip);
}

// The frame's pixels into the canvas: its waiting copies drawn, or the target's pixels read back (which
// flushes what the renderer has queued for it).
bool readBackCanvas(Uint32 format) {
    if (copiesWait) {
        drawWaitingCopies();
        return true;
    }
    canvas.resize(static_cast<size_t>(targetWidth) * static_cast<size_t>(targetHeight));
    return SDL_RenderReadPixels(renderer, nullptr, format, canvas.data(), canvasPitch()) == 0;
}

// The runs' pixels are 32-bit RGB; a window of that format takes the frame without converting it.
bool canvasFitsWindow() {
    Uint32 format = 0;
    SDL_Surface* screen = SDL_GetWindowSurface(window);
    return softwareRenderer(renderer) && SDL_QueryTexture(target, &format, nullptr, nullptr, nullptr) == 0 &&
           format == SDL_PIXELFORMAT_RGB888 && screen != nullptr && screen->format->format == SDL_PIXELFORMAT_RGB888 &&
           !SDL_MUSTLOCK(screen);
}

// The window's pixels, when the frame can be scaled straight into them (the software renderer).
SDL_Surface* scalableWindowSurface() {
    if (!softwareRenderer(renderer)) return nullptr;
    SDL_Surface* screen = SDL_GetWindowSurface(window);
    if (screen == nullptr || screen->format->BytesPerPixel != 4 || SDL_MUSTLOCK(screen)) return nullptr;
    return screen;
}

// The software renderer scales a copy that reaches past the window (the normal fit at most sizes) into a
// temporary surface of the whole copy's size, cleared first, and blits that: three passes over every window
// pixel. Read back, the art-sized frame is scaled straight into the window's pixels in one pass instead.
bool scaledIntoWindowSurface(const SDL_Rect& placed) {
    SDL_Surface* screen = scalableWindowSurface();
    if (screen == nullptr) return false;
    if (!canvasHolds && !readBackCanvas(screen->format->format)) return false;
    canvasHolds = false;
    SDL_SetRenderTarget(renderer, nullptr);
    if (!coversWindow(placed)) {
        const Uint32 black = SDL_MapRGB(screen->format, 0, 0, 0);
        const int right = placed.x + placed.w, bottom = placed.y + placed.h;
        const SDL_Rect bands[] = {{0, 0, screen->w, placed.y},
                                  {0, bottom, screen->w, screen->h - bottom},
                                  {0, placed.y, placed.x, placed.h},
                                  {right, placed.y, screen->w - right, placed.h}};
        SDL_FillRects(screen, bands, 4, black);
    }
    scaleNearest(canvasRows(),
                 {static_cast<uint32_t*>(screen->pixels), screen->w, screen->h, screen->pitch}, placed);
    return true;
}

}  // namespace

bool integerScaling = false;
bool copiesOwnRuns = true;

void beginArtFrame() {
    fitCameraToWindow();
    composing = SDL_RenderTargetSupported(renderer) && targetFitsView() && SDL_SetRenderTarget(renderer, target) == 0;
    if (!composing) shown.current = false;
    canvasAllowed = composing && copiesOwnRuns && canvasFitsWindow();
    canvasHolds = false;
    madeOfCopies = copiesWait = canvasAllowed;
    if (!canvasAllowed) {
        SDL_RenderClear(renderer);
        return;
    }
    // Cleared in the game's memory, where the copies go, rather than in the target to be read back, and only
    // when the copies are drawn.
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
    frameCopies.list.clear();
    frameCopies.clear = static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 | b;
}

bool copyOntoArtFrame(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& dest, int flip) {
    if (!canvasAllowed || source.w != dest.w || source.h != dest.h) return false;
    std::shared_ptr<const OpaqueRuns> runs = opaqueRunsOf(texture);
    if (runs == nullptr) return false;
    SDL_BlendMode blending = SDL_BLENDMODE_NONE;
    Uint8 r = 0, g = 0, b = 0, a = 0;
    if (SDL_GetTextureBlendMode(texture, &blending) != 0 || blending != SDL_BLENDMODE_BLEND ||
        SDL_GetTextureColorMod(texture, &r, &g, &b) != 0 || (r & g & b) != 255 ||
        SDL_GetTextureAlphaMod(texture, &a) != 0 || a != 255)
        return false;
    if (madeOfCopies) frameCopies.list.push_back({runs, source, dest, flip});
    if (copiesWait) return true;
    if (!canvasHolds && !readBackCanvas(SDL_PIXELFORMAT_RGB888)) return false;
    canvasHolds = true;
    runs->copy(canvasRows(), source, dest, flip);
    return true;
}

void handArtFrameToRenderer() {
    // What the renderer draws next is no copy of runs.
    madeOfCopies = false;
    if (copiesWait) drawWaitingCopies();
    if (!canvasHolds) return;
    canvasHolds = false;
    SDL_UpdateTexture(target, nullptr, canvas.data(), canvasPitch());
}

SDL_Rect artFramePlacement(int frameWidth, int frameHeight, Vec2 view, int outputWidth, int outputHeight,
                           bool wholeMultiple) {
    const int multiple = std::min(outputWidth / frameWidth, outputHeight / frameHeight);
    if (wholeMultiple && multiple >= 1) {
        const int width = frameWidth * multiple, height = frameHeight * multiple;
        return {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
    }
    // The frame is whole pixels at least as big as the view, so scaled as the view it covers the window.
    const auto scaled = [](int pixels, int window, float viewSize) {
        return std::max(window, static_cast<int>(std::lround(static_cast<float>(pixels * window) / viewSize)));
    };
    return {0, 0, scaled(frameWidth, outputWidth, view.x), scaled(frameHeight, outputHeight, view.y)};
}

SDL_Rect windowPlacement() {
    return artFramePlacement(targetWidth, targetHeight, camera.size, windowWidth, windowHeight, integerScaling);
}

void scaleArtFrameToWindow() {
    if (!composing) return;
    composing = false;
    const SDL_Rect placed = windowPlacement();
    if (scaledIntoWindowSurface(placed)) return;
    handArtFrameToRenderer();
    SDL_SetRenderTarget(renderer, nullptr);
    if (!coversWindow(placed)) SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, target, nullptr, &placed);
}

void endArtFrame() {
    shown.current = false;
    scaleArtFrameToWindow();
}

namespace {

// Whether the window holds the frame last shown, whole, placed as this one is.
bool windowHoldsShownFrame(const SDL_Surface* screen, const SDL_Rect& placed) {
    return shown.current && shown.width == targetWidth && shown.height == targetHeight &&
           shown.windowPixels == screen->pixels && SDL_RectEquals(&shown.placed, &placed);
}

// The very copies, over the same clear, that made the frame on the window, which got a frame less than a
// second ago: the same pixels, neither drawn nor compared.
bool showsTheseCopies(const SDL_Surface* screen) {
    return madeOfCopies && shown.madeOfCopies && frameTicks - shown.ticks < longestUnpresentedMs &&
           windowHoldsShownFrame(screen, windowPlacement()) && shown.copies == frameCopies;
}

void finishComposing() {
    composing = false;
    canvasHolds = false;
    SDL_SetRenderTarget(renderer, nullptr);
}

// On the software renderer, with the frame read back, while the window holds the last frame shown: true when
// nothing more is to be done, the frame being the same (a still screen costs neither the scale nor the present)
// or scaled and sent only where it differs. False when the whole frame must go.
bool presentedChanges(SDL_Surface* screen, const SDL_Rect& placed) {
    if (frameTicks - shown.wholeTicks >= longestUnpresentedMs) {
        if (frameTicks - shown.ticks >= longestUnpresentedMs || shown.pixels != canvas) return false;
        finishComposing();
        return true;
    }
    shown.changed.clear();
    scaleChangesNearest(canvasRows(), {shown.pixels.data(), targetWidth, targetHeight, canvasPitch()},
                        {static_cast<uint32_t*>(screen->pixels), screen->w, screen->h, screen->pitch}, placed,
                        shown.changed);
    finishComposing();
    if (shown.changed.empty()) return true;
    SDL_UpdateWindowSurfaceRects(window, shown.changed.data(), static_cast<int>(shown.changed.size()));
    ++framesPresented;
    ++framesPresentedInPart;
    shown.pixels.swap(canvas);
    shown.ticks = frameTicks;
    return true;
}

}  // namespace

uint64_t framesPresented = 0;
uint64_t framesPresentedInPart = 0;

void presentArtFrame() {
    dropIdleTexturesFromRuns();
    // A still window gets the whole frame again after a second without one: a still screen's wait ends by then.
    screenChangesAt(shown.ticks + longestUnpresentedMs);
    SDL_Surface* screen = scalableWindowSurface();
    if (composing && screen != nullptr && showsTheseCopies(screen)) {
        finishComposing();
        return;
    }
    const bool readBack = composing && screen != nullptr && (canvasHolds || readBackCanvas(screen->format->format));
    if (readBack) {
        canvasHolds = true;
        const SDL_Rect placed = windowPlacement();
        // However it goes on, the window shows this frame's pixels, which its copies tell from now on; they are
        // drawn already, and the next frame starts its list afresh (keeping the room the old one had).
        shown.madeOfCopies = madeOfCopies;
        if (madeOfCopies) std::swap(shown.copies, frameCopies);
        if (windowHoldsShownFrame(screen, placed) && presentedChanges(screen, placed)) return;
        shown.width = targetWidth;
        shown.height = targetHeight;
        shown.placed = placed;
        shown.windowPixels = screen->pixels;
        shown.ticks = shown.wholeTicks = frameTicks;
        shown.current = true;
    }
    scaleArtFrameToWindow();
    SDL_RenderPresent(renderer);
    ++framesPresented;
    if (readBack) shown.pixels.swap(canvas);
}

void presentArtFrameAgain() { shown.current = false; }

bool scaledOntoWindow(SDL_Surface* picture) {
    SDL_Surface* screen = scalableWindowSurface();
    if (picture == nullptr || screen == nullptr) return false;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(picture, screen->format->format, 0);
    if (converted == nullptr) return false;
    SDL_RenderFlush(renderer);  // what the renderer has queued goes first
    scaleNearest({static_cast<uint32_t*>(converted->pixels), converted->w, converted->h, converted->pitch},
                 {static_cast<uint32_t*>(screen->pixels), screen->w, screen->h, screen->pitch},
                 {0, 0, screen->w, screen->h});
    SDL_FreeSurface(converted);
    shown.current = false;
    return true;
}

bool composingArtFrame() { return composing; }

void drawSurfaceSize(int& width, int& height) {
    if (composing) {
        width = targetWidth;
        height = targetHeight;
    } else {
        SDL_GetRendererOutputSize(renderer, &width, &height);
    }
}

void freeArtFrame() {
    if (target != nullptr && targetOwner == renderer) SDL_DestroyTexture(target);
    target = nullptr;
    targetOwner = nullptr;
}
