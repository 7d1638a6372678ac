// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A screen or a level. Each scene's load builds its content and ends with Scene::load; each unload frees
// what the scene owns and ends with Scene::unload. Scenes live for the whole run.
class Scene {
public:
    // Letterbox masks, reset of the run globals, re-application of the volumes.
    virtual void load();
    virtual void update();
    // Clears the UI scene, the game world and the render scene, in that order.
    virtual void unload();
};
