#pragma once

#include "levels/LevelPicture.h"
#include "levels/StaticBox.h"

#include <array>

// The survival arena's fixed layout, shared by the mode's load and the asset generator.
namespace survival {

inline constexpr LevelPicture arena{0, 0, 1016, 224};
inline constexpr ParallaxPicture background{{-76, -56, 768, 224}, 0.5f};

inline constexpr StaticBox groundBox = solidBox(-200, 0, 1416, 24);

// The first two platforms reach in from beyond the left end.
inline constexpr std::array platformBoxes{
    ledgeFromTopRight(56, 73, 256), ledgeFromTopRight(110, 122, 370), ledgeFromTopLeft(247, 73, 57),
    ledgeFromTopLeft(189, 120, 181), ledgeFromTopLeft(752, 144, 450),
};

inline constexpr Placement playerStart{90, 24};
// Supplies fall from above the view at one of these columns; rocket divers rise at these.
inline constexpr float supplyDropY = 250;
inline constexpr std::array supplyColumns{80.0f, 150.0f, 230.0f, 280.0f, 350.0f, 470.0f, 570.0f};
inline constexpr std::array diverColumns{30.0f, 310.0f, 375.0f, 430.0f, 550.0f, 800.0f, 940.0f};

inline constexpr std::array allBoxes = joinBoxes(std::array{groundBox}, platformBoxes);

}
