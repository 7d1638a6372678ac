#pragma once

#include "core/Scene.h"

// Choice of which of the four tables to show.
class LeaderboardSelect : public Scene {};
