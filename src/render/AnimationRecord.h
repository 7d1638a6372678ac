// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One animation of a sprite sheet: where its strip lies and how it plays. Controllers keep fixed tables of
// these; the asset generator draws its sheets from the very same tables, so art and animation agree.
struct AnimationRecord {
    int stripOffset;  // y of a horizontal strip's top edge, x of a vertical strip's left edge, in pixels
    float frameTime;  // seconds per frame, > 0
    int frameCount;   // >= 1
    bool loop;
    bool notifyEnd;   // report each completed cycle of a looping animation
    int endCode;      // the code reported
};
