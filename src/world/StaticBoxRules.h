// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/Geometry.h"

// How a body meets a level box. Each rule tests the move of one frame (startBox before, movingBox after)
// against the box and, when it applies, corrects movingBox and returns true; the caller then does what its
// class does on contact (mark itself grounded, stop falling, hop). They assume a body pivoted at its bottom
// centre, as the player's and the soldiers' are.
namespace boxRules {

// Onto the top, from above or from standing exactly on it.
bool land(Transform& movingBox, const Transform& startBox, const Transform& box);
// Head against the underside of a solid box.
bool ceiling(Transform& movingBox, const Transform& startBox, const Transform& box);
// Into a solid box that stands to the right, or to the left.
bool wallOnRight(Transform& movingBox, const Transform& startBox, const Transform& box);
bool wallOnLeft(Transform& movingBox, const Transform& startBox, const Transform& box);

float left(const Transform& t);
float right(const Transform& t);
float top(const Transform& t);
float bottom(const Transform& t);

}
