// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "humanoids/Rig.h"

namespace humanoids {

// Leg and arm motions every humanoid shares, so all of them walk, crouch and fall alike.

// Relaxed standing legs, feet a little apart.
void standLegs(Pose& pose);
// One walk cycle (two steps) over phase 0..1 from the same four keys of each step as the run (contact at 0,
// down, passing, up), with a shorter stride and a stiffer stance knee; `stride` scales it. The back leg is
// half a cycle behind. Swings the free arms too.
void walkLegs(Pose& pose, double phase, double stride = 1.0);
// One run cycle over phase 0..1, drawn from the four keys of each step: the front foot's contact at 0,
// the down (weight sinking onto the bent knee), the passing and the up (the push off the toes); the back
// leg is half a cycle behind. Swings the arms against the legs.
void runLegs(Pose& pose, double phase);
// Knees deep, hips low; `depth` 0 stands, 1 squats fully.
void crouchLegs(Pose& pose, double depth);
// A creeping crouched step over phase 0..1.
void creepLegs(Pose& pose, double phase);
// Knees drawn up for a jump; `tuck` 0 straight, 1 fully tucked.
void jumpLegs(Pose& pose, double tuck);

}  // namespace humanoids
