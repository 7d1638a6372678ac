#pragma once

#include "core/Scene.h"

// The arena that sends waves until the player falls.
class Survival : public Scene {};
