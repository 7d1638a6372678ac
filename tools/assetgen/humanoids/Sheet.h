// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "humanoids/Rig.h"
#include "render/AnimationRecord.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <span>

namespace humanoids {

// The smallest sheet that holds every frame of these horizontal strips.
inline int stripsWidth(std::span<const AnimationRecord> records, int frameW) {
    int frames = 0;
    for (const AnimationRecord& r : records) frames = std::max(frames, r.frameCount);
    return frames * frameW;
}
inline int stripsHeight(std::span<const AnimationRecord> records, int frameH) {
    int bottom = 0;
    for (const AnimationRecord& r : records) bottom = std::max(bottom, r.stripOffset + frameH);
    return bottom;
}

// Draws every frame of one record's horizontal strip from a pose function of (frame, frame count).
template <class PoseAt>
void drawStrip(Image& sheet, const AnimationRecord& record, int frameW, int frameH, Placement base, const Look& look, Layer layers,
               PoseAt poseAt) {
    for (int i = 0; i < record.frameCount; ++i) {
        Placement at = base;
        at.cellX = frameW * i;
        at.cellY = record.stripOffset;
        at.cellW = frameW;
        at.cellH = frameH;
        Pose pose = poseAt(i, record.frameCount);
        pose.tick = i;
        drawFigure(sheet, at, pose, look, layers);
    }
}

// Progress through a one-shot strip: 0 on the first frame, 1 on the last.
inline double progress(int i, int n) { return n > 1 ? static_cast<double>(i) / (n - 1) : 0.0; }
// Phase through a looping strip: 0 on the first frame, just short of 1 on the last.
inline double cycle(int i, int n) { return static_cast<double>(i) / n; }
// 0 to 1 to 0 over a loop: breathing, bobbing.
inline double wave(int i, int n) { return 0.5 - 0.5 * std::cos(6.283185307179586 * cycle(i, n)); }
inline double smooth(double t) { return t * t * (3 - 2 * t); }

// How far the hips rose since the frame before in a looping strip drawn by `poseAt(frame, count)`: loose
// gear, still where the body was a frame ago, lags by that much.
template <class PoseAt>
double riseSinceLastFrame(PoseAt poseAt, int i, int n) {
    return poseAt(i, n).hip.y - poseAt((i + n - 1) % n, n).hip.y;
}

// A value through evenly spaced keys over t = 0..1.
inline double keyed(std::initializer_list<double> keys, double t) {
    const int n = static_cast<int>(keys.size()) - 1;
    const double at = std::clamp(t, 0.0, 1.0) * n;
    const int k = std::min(n - 1, static_cast<int>(at));
    const double* v = keys.begin();
    return v[k] + (v[k + 1] - v[k]) * (at - k);
}

}  // namespace humanoids
