#include "world/GameWorld.h"

GameWorld* gameWorld = nullptr;

void GameWorld::clear() {}
