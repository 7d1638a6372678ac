// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The state of one run through a level, reset by every level's load. The player, the weapons, the pickups,
// the enemies and the end-of-run screens read and change it.
extern int score;
extern int lives;
extern int grenades;
extern int ammo;  // shots left in the heavy weapon; 0 means the pistol, which never runs out
extern bool paused;

// A level's start: the run values above and the world's camera and hit flags. The survival arena starts
// with one life and its own camera.
void resetRunGlobals(bool arena);
