#pragma once

#include "core/Scene.h"

// Choice of level 1's classic or hard mode.
class DifficultySelect : public Scene {};
