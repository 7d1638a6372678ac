// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

// Headless game: SDL on its dummy video and audio drivers, a window, the software renderer, the sound
// singleton, the render scene, game world and UI scene, and the title screen loaded. Brought up once per
// test program; assets are not required (missing textures are null and draw nothing).
void startHeadlessGame();

// Puts input, any recording or replay, the frame clock, scene machine and window back to their start-up state and enters `scene` afresh.
void resetGameState(int scene);

// Frees every track and effect loadAssets() made and clears their tables (freeTextures() does the textures).
void freeAudio();

// A fixture for tests that drive the running game: each test starts on a freshly loaded title screen.
class GameTest : public ::testing::Test {
protected:
    void SetUp() override;

public:
    // Real SDL events, queued for the next pollInput (that is, the next frame).
    static void pushKey(int scancode, bool down, bool repeat = false);
    static void pushResize(int width, int height);
    static void pushWindowEvent(int windowEvent, int data1 = 0, int data2 = 0);
    // Game-controller events as SDL sends them for the pad with that instance id.
    static void pushPadButton(int pad, int button, bool down);
    static void pushPadAxis(int pad, int axis, int value);
    static void pushPadRemoved(int pad);
    static void pushQuit();
    // Whole frames of the game loop with a fixed time step instead of the frame limiter's.
    static void stepFrame(float seconds = 1.0f / 60.0f);
    static void stepFrames(int count, float seconds = 1.0f / 60.0f);
};
