// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenPixels.h"

#include "core/Application.h"
#include "render/ArtFrame.h"
#include "render/RenderScene.h"
#include "render/UIScene.h"

// Draws the current scenes, reads the renderer's output back as ARGB8888 pixels, and makes small
// textures of known colours to draw with. Both drawing functions end in readScreen(); they differ
// in whether the picture goes through the art frame or straight to the output.
SDL_Color ScreenPixels::at(int x, int y) const {
    // Rows follow each other without gaps: at width 320, the pixel (5, 2) is entry 645. The caller
    // keeps x and y inside the picture.
    const uint32_t p = pixels[static_cast<size_t>(y) * width + x];
    return {static_cast<Uint8>(p >> 16), static_cast<Uint8>(p >> 8), static_cast<Uint8>(p), static_cast<Uint8>(p >> 24)};
}

// Alpha is left out, so colours that differ only in opacity compare equal.
bool operator==(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

ScreenPixels readScreen() {
    ScreenPixels screen;
    SDL_GetRendererOutputSize(renderer, &screen.width, &screen.height);
    screen.pixels.resize(static_cast<size_t>(screen.width) * screen.height);
    // The last argument is the row length in bytes, four per pixel: 1280 for a width of 320.
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, screen.pixels.data(),
                         screen.width * static_cast<int>(sizeof(uint32_t)));
    return screen;
}

ScreenPixels drawAndRead() {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    beginArtFrame();
    renderScene->draw();
    uiScene->draw();
    endArtFrame();
    return readScreen();
}

ScreenPixels drawStraightToWindowAndRead() {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    // SDL clears with the current draw colour, so black has to be set first.
    SDL_RenderClear(renderer);
    renderScene->draw();
    uiScene->draw();
    return readScreen();
}

namespace {

SDL_Texture* textureFromPixels(const std::vector<uint32_t>& pixels, int width, int height) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * static_cast<int>(sizeof(uint32_t)));
    return texture;
}

// The top byte is fixed at 0xff whatever c.a holds: red 255, green 0, blue 0 gives 0xffff0000.
uint32_t argb(SDL_Color c) { return 0xff000000u | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b; }

}  // namespace

SDL_Texture* solidTexture(SDL_Color colour, int width, int height) {
    return textureFromPixels(std::vector<uint32_t>(static_cast<size_t>(width) * height, argb(colour)), width, height);
}

SDL_Texture* twoColourTexture(SDL_Color left, SDL_Color right) {
    return textureFromPixels({argb(left), argb(right)}, 2, 1);
}
