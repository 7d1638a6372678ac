#pragma once

#include "ui/BitmapText.h"
#include "ui/Lettering.h"
#include "ui/Panels.h"

// What the full-screen pictures share: their size, the logo and heading lettering and the panel the
// program's texts sit on.
namespace picturestyle {

// The view is 304 x 220; the pictures are drawn 5 rows taller, so 2.5 rows hide at the top and the bottom.
constexpr int width = 304;
constexpr int height = 225;
constexpr int centreX = width / 2;

inline constexpr Rgba fireFace[] = {pal::fire3, pal::fire3, pal::fire2, pal::fire2, pal::fire1, pal::fire1};
inline constexpr Rgba goldFace[] = {pal::white, pal::fire3, pal::fire3, pal::fire2, pal::fire2, pal::rust2};
// Hot at the top, cooling to bright red: every shade a step above the extrusion's dark red, so the letters'
// faces and counters part from their depth.
inline constexpr Rgba emberFace[] = {pal::fire3, pal::fire2, pal::fire2, pal::fire1, pal::red2, pal::red2};

constexpr LetteringStyle logo(int scale) {
    return {scale, fireFace, pal::fire3, pal::fire0, pal::rust0, scale - 1, pal::nearBlack, scale / 2, 4};
}

constexpr LetteringStyle heading(int scale, std::span<const Rgba> face, Rgba light, Rgba dark, Rgba extrusion) {
    return {scale, face, light, dark, extrusion, scale, pal::nearBlack, scale / 2, 0};
}

constexpr PanelStyle textPanel{pal::navy0, pal::steel1, pal::steel2, pal::steel0, pal::nearBlack, 3, pal::steel3};

}  // namespace picturestyle
