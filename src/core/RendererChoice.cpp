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

}  // namespace

bool softwareRasteriser(const char* glRenderer) {
    if (glRenderer == nullptr) return false;
    for (const char* name : {"llvmpipe", "softpipe", "swrast"})
        if (std::strstr(glRenderer, name) != nullptr) return true;
    return false;
}

SDL_Renderer* createFastestRenderer(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    const bool userChose = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    if (renderer != nullptr && !userChose && onSoftwareOpenGl(renderer)) {
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    // Machines without a GPU (or with the dummy driver) still get a picture from the software renderer.
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    return renderer;
}
