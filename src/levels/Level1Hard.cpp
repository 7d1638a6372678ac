#include "levels/Level1Hard.h"

#include "levels/Level1.h"

Level1Hard::Level1Hard() : LevelScene(level1Frame) {}
