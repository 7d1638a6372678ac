// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Scene.h"
#include "render/VerticalMenu.h"

#include <memory>

// Shown when the last life of a level is lost: retry or return to the menu. The game-over music started by
// the player's last death goes on; Escape (in the scene machine) also returns to the menu.
class GameOver : public Scene {
public:
    void load() override;
    void update() override;
    void unload() override;

    std::unique_ptr<VerticalMenu> menu;
};
