#pragma once

#include "core/Scene.h"

// The main menu: play, leaderboards, options, credits, quit; shows the medals earned.
class MainMenu : public Scene {};
