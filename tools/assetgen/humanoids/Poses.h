// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "humanoids/Rig.h"

#include <initializer_list>
#include <utility>

namespace humanoids {

// Whole-body poses and falls shared by the soldiers, the player and the other figures.

// Interpolates between key poses placed at times 0..1 (the first key must be at 0).
Pose keyframes(std::initializer_list<std::pair<double, Pose>> keys, double t);

// Standing at ease, arms hanging, planted.
Pose relaxedStand();
// Ducking by `depth` 0..1: a deep squat, bent over, arms over the head, low enough for shots to pass over;
// `tremble` 0..1 shakes the shoulders a little.
Pose ducked(double depth, double tremble);
// On the belly, pulling forward; phase 0..1 is one cycle.
Pose crawling(double phase);

// Deaths, over 0..1 of their strip; each ends lying still with closed eyes.
Pose fallBackwards(double t);
Pose crumpleForwards(double t);
Pose blownAway(double t);
Pose crouchedDeath(double t);

}  // namespace humanoids
