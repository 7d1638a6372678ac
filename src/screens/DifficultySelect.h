// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Scene.h"
#include "render/VerticalMenu.h"

#include <memory>

// Level 1's classic or hard mode, both always open, or back to the level choice.
class DifficultySelect : public Scene {
public:
    void load() override;
    void update() override;
    void unload() override;

    std::unique_ptr<VerticalMenu> menu;
};
