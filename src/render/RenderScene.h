// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/RenderObject.h"

#include <array>
#include <cstdint>
#include <map>

enum RenderLayer : int {
    LAYER_BACKGROUND,
    LAYER_SCENERY,
    LAYER_ACTORS,
    LAYER_SHOTS,
    LAYER_FOREGROUND,
    LAYER_TOP,
    ALL_LAYERS,  // accepted by removeRenderObject only
};
inline constexpr int layerCount = 6;

// The world's pictures in six layers, each ordered by the owning game object's id (creation order), then by
// insertion. It owns the render objects in it.
class RenderScene {
public:
    RenderObject* addRenderObject(uint32_t id, int layer, Transform* transform, SDL_Texture* texture,
                                  SDL_Rect* sourceRect);
    // Deletes every render object of the id on the layer, or on every layer with ALL_LAYERS.
    void removeRenderObject(uint32_t id, int layer);
    // Drops what is left without deleting it: game objects own that and remove it when destroyed.
    void clear();
    // Fits the camera to the window's shape, then draws layer by layer.
    void draw();

    std::array<std::multimap<uint32_t, RenderObject*>, layerCount> layers;
};

// Widens or heightens the camera so that the whole nominal view is visible in the window.
void fitCameraToWindow();

extern RenderScene* renderScene;
