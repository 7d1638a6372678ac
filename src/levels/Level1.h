#pragma once

#include "levels/LevelScene.h"

// The harbour level with the final boss on top: from the quay at x 0 to the boss platform at x 4150.
class Level1 : public LevelScene {
public:
    Level1();

protected:
    void buildContent() override;

private:
    static void buildQuay();
    static void buildWaterSection();
    static void buildRamp();
    static void buildBossArea();
    static void buildEnemies();
    static void buildItems();
};

// The first level's frame, shared by its hard variant.
extern const LevelFrame level1Frame;
