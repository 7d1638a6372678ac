// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct SDL_Window;
struct SDL_Renderer;

inline constexpr int viewWidth = 304;   // nominal view, world units
inline constexpr int viewHeight = 220;

extern int windowWidth;  // pixels, follows resize events
extern int windowHeight;
extern bool quitRequested;
extern bool showColliders;
extern bool startFullscreen;  // the window opens in desktop fullscreen
extern SDL_Window* window;
extern SDL_Renderer* renderer;

float aspectRatio();
int newUiId();

// Brings up SDL, the window, the renderer, audio, the singletons, the assets, the two data files, the random
// seeds and the title screen. Returns false (after printing why) when there is no window or renderer to show anything in.
bool startUp();
// Opens the window and a renderer; the first steps of startUp, also used by the headless test harness.
bool openWindow();
// Creates the sound singleton and the empty render scene, game world and UI scene.
void createSingletons();
// One pass of the frame loop without the frame limiter: the frame's clock, input (or a replay's), scene step,
// drawing, present. True when the frame was still: it showed nothing new, on a screen where nothing in play
// depends on the length of a step (a menu, a pause), and input can wake the loop from its wait.
bool runFrame();
// The frame loop: runs frames until quitRequested, each followed by the limiter; then writes a recording and
// the display choices. In the browser it never returns.
void runGame();
void shutDown();
