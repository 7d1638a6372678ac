#pragma once

#include "levels/LevelScene.h"

// Level 1 with a harder population and the stronger boss.
class Level1Hard : public LevelScene {
public:
    Level1Hard();

protected:
    void buildContent() override {}
};
