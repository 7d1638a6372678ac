// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Scene.h"
#include "render/VerticalMenu.h"

#include <memory>

// Level 1 (through its difficulty choice), level 2, the survival arena, or back to the main menu.
class LevelSelect : public Scene {
public:
    void load() override;
    void update() override;
    void unload() override;

    std::unique_ptr<VerticalMenu> menu;
};
