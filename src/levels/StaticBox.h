// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>

// A level's fixed collision box, described the way the level builds it: a position, a size and a pivot
// (fractions of the size from the top-left corner, y downward, as in a Transform), and whether it is a
// one-way platform. World y grows upward, so the top edge is the larger y.
struct StaticBox {
    float x, y, width, height;
    float pivotX = 0, pivotY = 1;
    bool platform = false;

    constexpr float left() const { return x - pivotX * width; }
    constexpr float right() const { return left() + width; }
    constexpr float top() const { return y + pivotY * height; }
    constexpr float bottom() const { return top() - height; }
    constexpr bool operator==(const StaticBox&) const = default;
};

// Most boxes are given by their bottom-left corner.
constexpr StaticBox solidBox(float x, float y, float width, float height) { return {x, y, width, height}; }
constexpr StaticBox platformBox(float x, float y, float width, float height) {
    return {x, y, width, height, 0, 1, true};
}

// One-way ledges hung from a top corner are this thick.
inline constexpr float ledgeThickness = 12;
constexpr StaticBox ledgeFromTopLeft(float x, float y, float width) { return {x, y, width, ledgeThickness, 0, 0, true}; }
constexpr StaticBox ledgeFromTopRight(float x, float y, float width) { return {x, y, width, ledgeThickness, 1, 0, true}; }

// A point where a level places a building block (a rock, a balcony, a road block) or an actor.
struct Placement {
    float x, y;
};

// A prisoner, by its feet, a weapon box, by its bottom-left corner, or a soldier, by his feet, with the item it
// hands over or leaves behind (a PickupKind).
struct ItemHolder {
    Placement at;
    int content;
};

// An invisible trigger area of a level's events, given by its bottom-left corner.
struct TriggerArea {
    float x, y, width, height;
};

// Several lists of boxes as one, in the order given: every box a level adds, for whoever needs them all.
template <size_t... Sizes>
constexpr std::array<StaticBox, (Sizes + ...)> joinBoxes(const std::array<StaticBox, Sizes>&... lists) {
    std::array<StaticBox, (Sizes + ...)> all{};
    size_t next = 0;
    ((void)[&] {
        for (const StaticBox& box : lists) all[next++] = box;
    }(), ...);
    return all;
}
