#include "render/ArtFrame.h"

#include "core/Application.h"
#include "render/Geometry.h"
#include "render/RenderScene.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace {

SDL_Texture* target = nullptr;
SDL_Renderer* targetOwner = nullptr;  // a target dies with the renderer that made it
int targetWidth = 0, targetHeight = 0;
bool composing = false;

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

}  // namespace

void beginArtFrame() {
    fitCameraToWindow();
    composing = SDL_RenderTargetSupported(renderer) && targetFitsView() && SDL_SetRenderTarget(renderer, target) == 0;
    SDL_RenderClear(renderer);
}

void endArtFrame() {
    if (!composing) return;
    composing = false;
    SDL_SetRenderTarget(renderer, nullptr);
    // The target is whole pixels at least as big as the view, so scaled as the view it covers the window.
    const auto scaled = [](int pixels, int window, float view) {
        return std::max(window, static_cast<int>(std::lround(static_cast<float>(pixels * window) / view)));
    };
    const SDL_Rect whole{0, 0, scaled(targetWidth, windowWidth, camera.size.x),
                         scaled(targetHeight, windowHeight, camera.size.y)};
    SDL_RenderCopy(renderer, target, nullptr, &whole);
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
