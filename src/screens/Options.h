// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Scene.h"
#include "render/VerticalMenu.h"

#include <memory>

// The three action keys, rebound through the input poller's capture, and the two volumes in steps of 10.
// Everything is saved when the screen is left, whichever way.
class Options : public Scene {
public:
    void load() override;
    void update() override;
    void unload() override;

    std::unique_ptr<VerticalMenu> menu;
};
