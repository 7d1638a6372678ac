// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "humanoids/Rig.h"

#include <vector>

namespace humanoids {

// The things a figure holds, drawn in their own frame: x along the barrel or blade, y up, the grip at (0, 0).
struct GearPiece {
    std::vector<PointF> outline;
    const Ramp* ramp;
};

struct GearShape {
    std::vector<GearPiece> pieces;
    PointF muzzle;    // where shots and flashes leave
    PointF foregrip;  // where the second hand holds it
};

const GearShape& gearShape(Held held);

// A point of the item's own frame in rig space, for an item gripped at `grip` and turned by `angle` degrees.
PointF gearPoint(PointF grip, double angle, PointF local);

}  // namespace humanoids
