// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/RenderScene.h"

#include "core/Application.h"

#include <cstdio>

// Paints the world back to front: layer 0 first and, inside a layer, by ascending id, because a
// multimap iterates in key order. Objects enter and leave by id and layer, and draw refits the
// camera before any of them is placed on the screen.
RenderScene* renderScene = nullptr;

RenderObject* RenderScene::addRenderObject(uint32_t id, int layer, Transform* transform, SDL_Texture* texture,
                                           SDL_Rect* sourceRect) {
    RenderObject* object = new RenderObject(transform, texture, sourceRect);
    // The layer is used directly as an array index, so it must be 0 to 5.
    layers[layer].emplace(id, object);
    return object;
}

void RenderScene::removeRenderObject(uint32_t id, int layer) {
    bool found = false;
    for (int l = 0; l < layerCount; ++l) {
        if (layer != ALL_LAYERS && layer != l) continue;
        const auto [first, last] = layers[l].equal_range(id);
        // The map holds plain pointers, so the objects are deleted here, before erase drops the
        // entries that lead to them.
        for (auto it = first; it != last; ++it) delete it->second;
        found = found || first != last;
        layers[l].erase(first, last);
    }
    if (!found) std::printf("RENDER SCENE: WARNING %u NO EXISTE\n", id);
}

void RenderScene::clear() {
    for (auto& layer : layers) {
        for (const auto& [id, object] : layer)
            if (object != nullptr) std::printf("RENDERSCENE CLEAR: %i se ha quedado sin borrar\n", static_cast<int>(id));
        layer.clear();
    }
}

void RenderScene::draw() {
    fitCameraToWindow();
    for (auto& layer : layers)
        for (const auto& [id, object] : layer) object->draw();
}

void fitCameraToWindow() {
    const float aspect = aspectRatio();
    // A wide window keeps the nominal height and gains width: at twice the nominal aspect the
    // camera is twice as wide. A narrow one keeps the width and gains height.
    if (aspect > static_cast<float>(viewWidth) / viewHeight)
        camera.size = Vec2(viewHeight * aspect, viewHeight);
    else
        camera.size = Vec2(viewWidth, viewWidth / aspect);
}
