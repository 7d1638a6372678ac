// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Scene.h"
#include "render/VerticalMenu.h"

#include <memory>

// The end of a survival run: shows the time survived; retry, submit it or return to the menu.
class Retry : public Scene {
public:
    void load() override;
    void update() override;
    void unload() override;

    std::unique_ptr<VerticalMenu> menu;
};
