// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Scene.h"

// The title picture with a blinking prompt; Return opens the main menu, Escape quits (both in the scene
// machine).
class TitleScreen : public Scene {
public:
    void load() override;
    void update() override;

    int promptId = -1;
};
