// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameHarness.h"

#include <string>

class LevelScene;
class Player;

// The first level, loaded through the scene machine and played headless through the real frame loop.
class Level1Test : public GameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static Player& player();
    static LevelScene& level();
    static std::string hudText(int label);
    // A press and a release, a frame each.
    static void tap(int scancode);
};
