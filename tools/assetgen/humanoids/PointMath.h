// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kit/Image.h"

#include <cmath>

namespace humanoids {

// Point arithmetic for the rig and its rasteriser.
inline PointF operator+(PointF a, PointF b) { return {a.x + b.x, a.y + b.y}; }
inline PointF operator-(PointF a, PointF b) { return {a.x - b.x, a.y - b.y}; }
inline PointF operator*(PointF a, double s) { return {a.x * s, a.y * s}; }
// A square root is exact to the last bit in every C library, std::hypot is not: the browser's build would
// draw a limb a pixel off.
inline double length(PointF a) { return std::sqrt(a.x * a.x + a.y * a.y); }
inline double lerp(double a, double b, double t) { return a + (b - a) * t; }
inline PointF lerp(PointF a, PointF b, double t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)}; }

}  // namespace humanoids
