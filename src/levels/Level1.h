#pragma once

#include "core/Scene.h"

// The harbour level with the final boss on top.
class Level1 : public Scene {};
