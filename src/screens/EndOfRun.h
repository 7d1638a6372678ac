// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/VerticalMenu.h"

#include <memory>
#include <string>
#include <vector>

// Pieces the three screens that close a run share.

// The time of the last survival run: the retry screen keeps it for the victory screen, which names it.
extern float survivalTime;

// The black overlay over everything, which fadeIn lightens over the screen's first second.
void addFadeOverlay();
// A run often ends with fire, Return or an arrow held down: only a press begun on the screen itself may
// choose, or the last shot of a run would restart it or confirm a letter.
void ignoreKeysHeldFromTheRun();
// The first step of every frame of these screens; runTime, just reset by the scene's load, is the clock.
void fadeIn();
// The lost-run picture with a menu centred on the view, under the fade overlay.
std::unique_ptr<VerticalMenu> openLostRunScreen(const std::vector<std::string>& entries);
// "TIME: " and the run's minutes, seconds and hundredths.
std::string timeText(float seconds);
