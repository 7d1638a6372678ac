// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Scene.h"

// The credits with their own tune, played once; Escape or Return goes back to the main menu (in the scene
// machine, which mutes the tune).
class CreditsScreen : public Scene {
public:
    void load() override;
    void update() override;

    int closingTextId = -1;
};
