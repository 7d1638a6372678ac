// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/Geometry.h"

#include <SDL_rect.h>

#include <cstdint>

struct SDL_Surface;
struct SDL_Texture;

// A frame is composed at the art's own resolution, one world unit to a pixel, in a render target the size of
// the camera's view, then scaled to the window in one copy. Scaling every sprite instead costs the software
// renderer (and a GPU-less OpenGL) most of a frame.

// Fits the camera, points the renderer at the art-sized target and clears it. Without a target (a renderer
// that cannot make one, or a view too big for a texture) the frame is drawn straight to the window as before.
void beginArtFrame();
// Scales the composed frame to the whole window; the caller presents.
void endArtFrame();
// The frame loop's end of a frame: the composed frame scaled to the window and presented. On the software
// renderer, while the window holds the frame the loop showed last, whole, in the same place (it is sent whole
// at least once a second, and after a resize or an expose), only the rows and spans that differ from it are
// scaled and sent, and a frame that equals it costs neither the scale nor the present.
void presentArtFrame();
// The next frame is presented whatever it shows (the window was exposed).
void presentArtFrameAgain();
// The frames presentArtFrame has presented, and of them those sent only where they changed.
extern uint64_t framesPresented;
extern uint64_t framesPresentedInPart;
// On the software renderer, a blended copy at the art's resolution of a texture whose pixels are known as
// opaque runs is done by the game into the frame's pixels, which the renderer would weigh pixel by pixel;
// true when done so (while composing, for textures neither tinted nor faded). Before anything else is drawn
// through the renderer, handArtFrameToRenderer() gives it the frame back.
bool copyOntoArtFrame(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& dest, int flip);
void handArtFrameToRenderer();
// On by default; off, every copy goes through the renderer (the tests compare the two).
extern bool copiesOwnRuns;
// On the software renderer, an opaque picture scaled over the whole window's pixels as a frame is (the
// renderer's own scaled copy costs tens of milliseconds at 4K); false elsewhere. The caller presents.
bool scaledOntoWindow(SDL_Surface* picture);
// True between the two while the frame goes to the target: the world then maps one unit to a pixel.
bool composingArtFrame();
// The size of what is being drawn to: the target while composing, else the window.
void drawSurfaceSize(int& width, int& height);
// Before the renderer goes.
void freeArtFrame();

// Off by default: the view then fills the window at whatever scale fits it. On (--integer-scale, F10), the
// frame is shown at the largest whole multiple of the art that fits, centred in black, so every art pixel has
// the same size; a window too small for one whole multiple keeps the normal fit.
extern bool integerScaling;

// Where a composed frame of frameWidth by frameHeight pixels, of which the view covers `view`, goes on a
// window of outputWidth by outputHeight pixels. The normal fit may reach past the window's right and bottom edges by less than an art pixel.
SDL_Rect artFramePlacement(int frameWidth, int frameHeight, Vec2 view, int outputWidth, int outputHeight,
                           bool wholeMultiple);
