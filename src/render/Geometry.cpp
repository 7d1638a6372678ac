/*
 * Does the vector arithmetic, places rectangles by their pivots and turns them into window pixels.
 * World y grows upward and screen y downward, so worldToScreen takes positions relative to the
 * camera's top-left corner and then negates y. The global `camera` is shared state: moving or
 * resizing it changes what later calls of worldToScreen and screenPan return.
 */
#include "render/Geometry.h"

#include "core/Application.h"
#include "render/ArtFrame.h"

#include <algorithm>
#include <cmath>

Transform camera(Vec2(0.0f, 0.0f), Vec2(viewWidth, viewHeight), Vec2(0.5f, 0.5f));
Transform cameraTarget(Vec2(0.0f), Vec2(0.0f), Vec2(0.0f));

Vec2& Vec2::operator+=(Vec2 b) {
    x += b.x;
    y += b.y;
    return *this;
}

Vec2& Vec2::operator*=(Vec2 b) {
    x *= b.x;
    y *= b.y;
    return *this;
}

Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
Vec2 operator-(Vec2 a, float s) { return {a.x - s, a.y - s}; }
Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }

// `t` is not clamped, here or in the overloads below: 0 gives `a`, 1 gives `b`, and values outside
// that range extrapolate.
Vec2 lerp(Vec2 a, Vec2 b, Vec2 t) { return {a.x * (1 - t.x) + b.x * t.x, a.y * (1 - t.y) + b.y * t.y}; }
Vec2 lerp(Vec2 a, Vec2 b, float t) { return a * (1 - t) + b * t; }
double lerp(double a, double b, float t) { return a * (1 - t) + b * t; }
float length(Vec2 a) { return std::sqrt(a.x * a.x + a.y * a.y); }

Transform::Transform(Vec2 position, Vec2 size, Vec2 pivot) : position(position), size(size), pivot(pivot) {}

Transform::Transform(float x, float y, float w, float h, float pivotX, float pivotY)
    : position(x, y), size(w, h), pivot(pivotX, pivotY) {}

// With y up, the top lies above the pivot point: a 10 by 20 rectangle at (100, 50) with a centred
// pivot has corners (95, 60) and (105, 40).
Vec2 Transform::topLeft() const { return {position.x - pivot.x * size.x, position.y + pivot.y * size.y}; }

Vec2 Transform::bottomRight() const {
    return {position.x + (1 - pivot.x) * size.x, position.y - (1 - pivot.y) * size.y};
}

bool Transform::overlaps(const Transform& other) const {
    const Vec2 tl = topLeft();
    const Vec2 br = bottomRight();
    const Vec2 otherTl = other.topLeft();
    const Vec2 otherBr = other.bottomRight();
    // Each comparison asks whether the two are strictly apart on one side, so a shared edge does
    // not separate them.
    return !(otherBr.y > tl.y || tl.x > otherBr.x || br.y > otherTl.y || otherTl.x > br.x);
}

Vec2 cameraTopLeft() { return camera.position + Vec2(-viewWidth / 2.0f, viewHeight / 2.0f); }
Vec2 cameraBottomRight() { return camera.position + Vec2(viewWidth / 2.0f, -viewHeight / 2.0f); }

float screenPan(const Transform& source) {
    const float centre = (source.topLeft().x + source.bottomRight().x) / 2.0f;
    const float left = camera.topLeft().x, right = camera.bottomRight().x;
    // Maps the view's width to -1..1: in a view from 0 to 304, a centre at 228 gives 0.5. A view
    // of no width can give 0/0, and clamp would pass that NaN on.
    const float across = 2.0f * (centre - left) / (right - left) - 1.0f;
    return std::isnan(across) ? 0.0f : std::clamp(across, -1.0f, 1.0f);
}

namespace {

// Far beyond any window, yet safely inside int: objects that fell out of the world for hours stay drawable.
constexpr float pixelLimit = 1e9f;

// Converting NaN or an out-of-range float to int is undefined, so both are dealt with before the
// cast.
int truncatePixel(float v) {
    if (std::isnan(v)) return 0;
    return static_cast<int>(std::clamp(v, -pixelLimit, pixelLimit));
}

int floorPixel(float v) { return truncatePixel(std::floor(v)); }

}  // namespace

SDL_Rect worldToScreen(const Transform& t) {
    const Vec2 c = camera.topLeft();
    if (composingArtFrame()) {
        // One unit, one pixel. Both corners are floored, so neighbours neither gap nor overlap and a picture
        // across the view's left edge stays in step with the rest while the camera moves by fractions.
        const Vec2 tl = t.topLeft() - c;
        const Vec2 br = t.bottomRight() - c;
        // Edges at 10.6 and 20.3 give left 10 and width 10; a neighbour starting at 20.3 begins at
        // pixel 20.
        const int left = floorPixel(tl.x), top = floorPixel(-tl.y);
        return {left, top, floorPixel(br.x) - left, floorPixel(-br.y) - top};
    }
    // Pixels a unit first, so whole scales map whole units to whole pixels without rounding error.
    const Vec2 scale(static_cast<float>(windowWidth) / camera.size.x, static_cast<float>(windowHeight) / camera.size.y);
    const auto toPixels = [&](Vec2 p) { return (p - c) * scale; };
    const Vec2 tl = toPixels(t.topLeft());
    const Vec2 br = toPixels(t.bottomRight());
    // The size comes from the scaled difference, not from truncated corners, so it does not hang
    // on where the corners' fractions fall.
    return {truncatePixel(tl.x), truncatePixel(-tl.y), truncatePixel(br.x - tl.x), truncatePixel(tl.y - br.y)};
}

SDL_Rect* toRect(float x, float y, float w, float h) {
    return new SDL_Rect{static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h)};
}

SDL_Rect* makeRect(int w, int h) { return new SDL_Rect{0, 0, w, h}; }

// Going through uint16_t keeps a negative coordinate's sign bits out of the other fields: -1
// becomes 0xffff. {1, 2, 3, 4} gives 0x0001000200030004.
uint64_t areaKey(const SDL_Rect& area) {
    const auto part = [](int v) { return static_cast<uint64_t>(static_cast<uint16_t>(v)); };
    return part(area.x) << 48 | part(area.y) << 32 | part(area.w) << 16 | part(area.h);
}
