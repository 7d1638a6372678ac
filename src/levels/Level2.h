#pragma once

#include "core/Scene.h"

// The second level, won by destroying the outhouse.
class Level2 : public Scene {};
