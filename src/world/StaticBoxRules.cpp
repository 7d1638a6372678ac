// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/StaticBoxRules.h"

namespace boxRules {

// Settles one frame's move against one level box, with y growing upward: each rule checks where
// the body started, then changes a single coordinate, so motion along the other axis goes on.
float left(const Transform& t) { return t.topLeft().x; }
float right(const Transform& t) { return t.bottomRight().x; }
float top(const Transform& t) { return t.topLeft().y; }
float bottom(const Transform& t) { return t.bottomRight().y; }

bool land(Transform& movingBox, const Transform& startBox, const Transform& box) {
    // With a box top at 50, feet going from 52 to 47 and a head at 77, both tests hold and y
    // becomes 50.
    if (!(top(movingBox) > top(box) && bottom(startBox) >= top(box))) return false;
    movingBox.position.y = top(box);
    return true;
}

bool ceiling(Transform& movingBox, const Transform& startBox, const Transform& box) {
    if (!(bottom(box) > bottom(movingBox) && bottom(box) >= top(startBox))) return false;
    movingBox.position.y = bottom(box) - movingBox.size.y;
    return true;
}

bool wallOnRight(Transform& movingBox, const Transform& startBox, const Transform& box) {
    if (!(right(movingBox) > left(box) && right(startBox) <= left(box))) return false;
    // Half the width, as x is the body's centre: a wall at 100 puts a body 20 wide at 90.
    movingBox.position.x = left(box) - movingBox.size.x / 2;
    return true;
}

bool wallOnLeft(Transform& movingBox, const Transform& startBox, const Transform& box) {
    if (!(right(box) > left(movingBox) && left(startBox) >= right(box))) return false;
    movingBox.position.x = right(box) + movingBox.size.x / 2;
    return true;
}

}
