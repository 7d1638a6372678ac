#pragma once

#include "levels/LevelScene.h"

// The second level, won by destroying the outhouse.
class Level2 : public LevelScene {
public:
    Level2();

protected:
    void buildContent() override {}
};
