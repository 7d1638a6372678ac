// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/RendererChoice.h"

#include <SDL.h>

#include <cstring>
#include <initializer_list>

namespace {

constexpr unsigned glRendererName = 0x1F01;  // GL_RENDERER

bool onSoftwareOpenGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    return getString != nullptr && softwareRasteriser(reinterpret_cast<const char*>(getString(glRendererName)));
}

// Without a render node OpenGL could only be a software rasteriser, and asking it which costs a whole OpenGL
// start-up (about 80 ms and a pool of threads), so machines without one go straight to the software renderer.
bool mayHaveGpu() {
#ifdef __linux__
    return holdsRenderNode("/dev/dri");
#else
    return true;
#endif
}

}  // namespace

bool softwareRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

bool holdsRenderNode(const std::filesystem::path& driDevices) {
    std::error_code error;
    for (std::filesystem::directory_iterator it(driDevices, error), end; !error && it != end; it.increment(error))
        if (it->path().filename().string().starts_with("renderD")) return true;
    return false;
}

bool softwareRasteriser(const char* glRenderer) {
    if (glRenderer == nullptr) return false;
    for (const char* name : {"llvmpipe", "softpipe", "swrast"})
        if (std::strstr(glRenderer, name) != nullptr) return true;
    return false;
}

bool onlySoftwareRenderer() { return SDL_GetHint(SDL_HINT_RENDER_DRIVER) == nullptr && !mayHaveGpu(); }

SDL_Renderer* createFastestRenderer(SDL_Window* window) {
    const bool userChose = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    if (onlySoftwareRenderer()) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer != nullptr && !userChose && onSoftwareOpenGl(renderer)) {
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    // Machines without a GPU (or with the dummy driver) still get a picture from the software renderer.
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    return renderer;
}
