#pragma once

#include "kit/Image.h"

#include <cmath>

namespace humanoids {

// Point arithmetic for the rig and its rasteriser.
inline PointF operator+(PointF a, PointF b) { return {a.x + b.x, a.y + b.y}; }
inline PointF operator-(PointF a, PointF b) { return {a.x - b.x, a.y - b.y}; }
inline PointF operator*(PointF a, double s) { return {a.x * s, a.y * s}; }
inline double length(PointF a) { return std::hypot(a.x, a.y); }
inline double lerp(double a, double b, double t) { return a + (b - a) * t; }
inline PointF lerp(PointF a, PointF b, double t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)}; }

}  // namespace humanoids
