#pragma once

// A frame is composed at the art's own resolution, one world unit to a pixel, in a render target the size of
// the camera's view, then scaled to the window in one copy. Scaling every sprite instead costs the software
// renderer (and a GPU-less OpenGL) most of a frame.

// Fits the camera, points the renderer at the art-sized target and clears it. Without a target (a renderer
// that cannot make one, or a view too big for a texture) the frame is drawn straight to the window as before.
void beginArtFrame();
// Scales the composed frame to the whole window; the caller presents.
void endArtFrame();
// True between the two while the frame goes to the target: the world then maps one unit to a pixel.
bool composingArtFrame();
// The size of what is being drawn to: the target while composing, else the window.
void drawSurfaceSize(int& width, int& height);
// Before the renderer goes.
void freeArtFrame();
