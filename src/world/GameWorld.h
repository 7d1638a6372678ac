#pragma once

// The container of every live game object of a level. Empty between scenes.
class GameWorld {
public:
    void clear();
};

extern GameWorld* gameWorld;
