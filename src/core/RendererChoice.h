// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

struct SDL_Window;
struct SDL_Renderer;

// SDL's accelerated renderer on a real GPU. When its OpenGL is a software rasteriser, SDL's own software
// renderer draws the same frames for a fraction of the time, so that one is made instead, writing straight to
// the window's framebuffer. A renderer named in SDL_RENDER_DRIVER is always kept.
SDL_Renderer* createFastestRenderer(SDL_Window* window);
// Whether createFastestRenderer can make no renderer but the software one (no GPU to try, none named); known
// before SDL starts.
bool onlySoftwareRenderer();
// Whether the renderer is SDL's software one, whose textures and frames are in the game's own memory.
bool softwareRenderer(SDL_Renderer* renderer);
// Whether an OpenGL renderer string names a rasteriser that runs on the CPU.
bool softwareRasteriser(const char* glRenderer);
// Whether a folder of DRM devices (/dev/dri on Linux) holds a render node, the device a GPU's OpenGL driver
// draws through.
bool holdsRenderNode(const std::filesystem::path& driDevices);
