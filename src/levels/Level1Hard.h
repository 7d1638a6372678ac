#pragma once

#include "core/Scene.h"

// Level 1 with a harder population and the stronger boss.
class Level1Hard : public Scene {};
