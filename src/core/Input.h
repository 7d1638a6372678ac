// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// Held flags: true while a key (from its key-down to its key-up event) or a gamepad control holds them.
extern bool keyShoot;
extern bool keyJump;
extern bool keySecondary;
extern bool keyLeft;
extern bool keyRight;
extern bool keyUp;
extern bool keyDown;
extern bool keyReturn;
extern bool keyEscape;

// Press-edge latches shared by every screen (see justPressed).
extern bool latchDown;
extern bool latchUp;
extern bool latchLeft;
extern bool latchRight;
extern bool latchReturn;
extern bool latchEscape;
extern bool latchShoot;

// Capture of a new binding: the next acceptable key-down is stored through rebindTarget.
extern bool rebindActive;
extern int32_t* rebindTarget;

// Set by the poll in which the window lost the focus or was minimised; cleared by the next poll.
extern bool focusLost;

// While a recorded run plays, the keyboard and the pads reach neither the flags nor a waiting rebind: the
// recording sets them after each poll. The window's own events (close, resize, the fullscreen keys) still count.
extern bool devicesIgnored;
// The scancode a waiting rebind took in the last poll, or -1; a recording keeps it.
extern int capturedBinding;

// The held flags as bits, in the order shoot, jump, secondary, left, right, up, down, return, escape.
inline constexpr int heldFlagCount = 9;
uint16_t heldFlagBits();
void setHeldFlagBits(uint16_t bits);
// Keys the capture refuses (Escape, Return, the arrows): they keep their menu meaning while a rebind waits.
bool reservedKey(int scancode);
// What the capture of a rebind does with a key it accepts: stores it through rebindTarget and ends the wait.
void storeBinding(int scancode);

// Drains SDL's event queue into the flags, from the keyboard and from every game controller; handles the
// close request, window resizes, focus loss and the fullscreen keys.
void pollInput();
// Fits the window's size globals and the camera to a new window size.
void resizeWindow(int width, int height);
// Forgets what every key and pad holds and clears the held flags and focusLost.
void releaseAllInput();
// True exactly once per press. The latch is only reset by a call made while the key is up.
bool justPressed(bool held, bool& latch);
// The short text shown for a binding.
std::string keyName(int scancode);
