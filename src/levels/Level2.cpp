#include "levels/Level2.h"

#include "core/Assets.h"

// No start call; the timer runs on through the outhouse's fade, until the victory screen takes it.
Level2::Level2() : LevelScene({"LEVEL-2", MUS_STAGE2, false, false, true}) {}
