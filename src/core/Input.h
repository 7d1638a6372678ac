#pragma once

#include <cstdint>
#include <string>

// Held flags: true from a key's key-down event to its key-up event.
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

// Drains SDL's event queue into the flags; handles the close request and window resizes.
void pollInput();
// True exactly once per press. The latch is only reset by a call made while the key is up.
bool justPressed(bool held, bool& latch);
// The short text shown for a binding.
std::string keyName(int scancode);
