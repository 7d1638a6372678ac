#pragma once

#include "core/Scene.h"

// One top-ten table.
class Leaderboard : public Scene {};
