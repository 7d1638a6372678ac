// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "levels/LevelScene.h"

// The street level: from the town through the beach and the harbour side, past two road blocks, to the
// outhouse at x 4150 whose destruction wins it. It has no boss.
class Level2 : public LevelScene {
public:
    Level2();

protected:
    void buildContent() override;

private:
    static void buildStreet();
    static void buildCarsAndWeaponBoxes();
    static void buildLedgesAndBalconies();
    static void buildSpawners();
    static void buildEnemies();
    static void buildEvents();
};
