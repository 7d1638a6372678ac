#include "levels/Survival.h"

#include "core/Assets.h"

Survival::Survival() : LevelScene({"SURVIVE", MUS_SURVIVAL, false, true, true}) {}
