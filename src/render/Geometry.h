#pragma once

#include <SDL_rect.h>

#include <cstdint>

// World units, y up. One unit is one pixel of the sprite sheets.
struct Vec2 {
    float x;
    float y;

    constexpr Vec2() : x(0.0f), y(0.0f) {}
    constexpr explicit Vec2(float s) : x(s), y(s) {}
    constexpr Vec2(float x, float y) : x(x), y(y) {}

    Vec2& operator+=(Vec2 b);
    Vec2& operator*=(Vec2 b);
    bool operator==(const Vec2&) const = default;
};

Vec2 operator+(Vec2 a, Vec2 b);
Vec2 operator-(Vec2 a, Vec2 b);
Vec2 operator-(Vec2 a, float s);
Vec2 operator*(Vec2 a, Vec2 b);
Vec2 operator*(Vec2 a, float s);
Vec2 operator/(Vec2 a, float s);
Vec2 lerp(Vec2 a, Vec2 b, Vec2 t);
Vec2 lerp(Vec2 a, Vec2 b, float t);
double lerp(double a, double b, float t);
float length(Vec2 a);

// A rectangle placed by a reference point; the pivot says where that point sits inside the rectangle, as
// fractions of the size measured from the top-left corner with y downward.
struct Transform {
    Vec2 position;
    Vec2 size;
    Vec2 pivot;

    Transform(Vec2 position, Vec2 size, Vec2 pivot);
    Transform(float x, float y, float w, float h, float pivotX, float pivotY);

    Vec2 topLeft() const;
    Vec2 bottomRight() const;
    // Touching edges count as overlapping: every collision test relies on this closed rule.
    bool overlaps(const Transform& other) const;
    bool operator==(const Transform&) const = default;
};

extern Transform camera;
extern Transform cameraTarget;

// Corners of the nominal 304 by 220 view around the camera, whatever part of the world the window shows.
Vec2 cameraTopLeft();
Vec2 cameraBottomRight();

// Where a sound's source stands across what the window shows: -1 at the left edge, 1 at the right,
// held there beyond them.
float screenPan(const Transform& source);

SDL_Rect worldToScreen(const Transform& t);
SDL_Rect* toRect(float x, float y, float w, float h);
SDL_Rect* makeRect(int w, int h);
// A rectangle of 16-bit coordinates as one number, to look it up by.
uint64_t areaKey(const SDL_Rect& area);
