// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

// Checks on the generated asset tree, shared by the asset tests of every group. Paths are relative to
// the test root (assets/textures/..., assets/sounds/..., assets/music/...).

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Loads assets/textures/<file> the way the game does (SDL_LoadBMP_RW) and converts it to ARGB8888 so
// pixels can be read uniformly; null when SDL cannot read it.
SurfacePtr loadTexturePixels(const std::string& file);

// True when the BMP's header is a V4/V5 bitfields header with a non-zero alpha mask, so SDL keeps its alpha.
bool bmpHasAlphaMask(const std::string& file);

Uint32 pixelAt(const SDL_Surface* surface, int x, int y);
Uint8 alphaAt(const SDL_Surface* surface, int x, int y);

bool rectInside(const SDL_Surface* surface, const SDL_Rect& cell);
// Frame `index` of a strip as the game cuts it: side by side from y = stripOffset, or for a vertical
// strip stacked downward from x = stripOffset.
SDL_Rect stripFrame(int frameWidth, int frameHeight, int stripOffset, int index, bool vertical = false);
// Number of pixels with non-zero alpha inside `cell` (which must lie inside the surface).
int inkInCell(const SDL_Surface* surface, const SDL_Rect& cell);
bool fullyOpaque(const SDL_Surface* surface);
// Visible pixels inside `cell` whose colour none of their four neighbours in the cell shares: specks,
// which read as noise at three times size.
int lonePixels(const SDL_Surface* surface, const SDL_Rect& cell);

// What a WAV file holds, read straight from its bytes.
struct WavInfo {
    bool readable = false;
    int format = 0, channels = 0, sampleRate = 0, bitsPerSample = 0;
    double seconds = 0;
    int peak = 0;          // largest absolute sample
    double rms = 0;        // over both channels, in sample units
    int edgeJump = 0;      // |last frame - first frame|, largest over channels: a loop seam's click
    int edgeStep = 0;      // largest step between neighbouring frames within 10 ms either side of the seam
    int endLevel = 0;      // largest absolute sample over the last 10 ms: a jingle's tail
};
WavInfo readWav(const std::string& path);
