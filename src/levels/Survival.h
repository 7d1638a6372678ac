#pragma once

#include "levels/LevelScene.h"

// The arena that sends waves until the player falls.
class Survival : public LevelScene {
public:
    Survival();

protected:
    void buildContent() override {}
};
