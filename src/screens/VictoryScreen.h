#pragma once

#include "core/Scene.h"

// A won run: three letters name the result for its table.
class VictoryScreen : public Scene {};
