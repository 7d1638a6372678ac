#pragma once

#include "core/Scene.h"

// Choice of level 1, level 2 or the survival arena.
class LevelSelect : public Scene {};
