// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

// What the window shows, read back from the renderer: tests look at the picture a player would see.
struct ScreenPixels {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // ARGB8888, row by row

    SDL_Color at(int x, int y) const;
};

bool operator==(SDL_Color a, SDL_Color b);

// Clears to black and draws the render scene and the UI scene as a frame does (composed at the art's
// resolution and scaled to the window), without presenting or stepping anything, then reads the picture back.
ScreenPixels drawAndRead();
// The same, every picture scaled straight to the window as the game drew before it composed frames.
ScreenPixels drawStraightToWindowAndRead();
ScreenPixels readScreen();

// A texture of one opaque colour; the caller destroys it.
SDL_Texture* solidTexture(SDL_Color colour, int width = 1, int height = 1);
// A texture whose left half is `left` and right half `right`: shows which way it was mirrored.
SDL_Texture* twoColourTexture(SDL_Color left, SDL_Color right);
