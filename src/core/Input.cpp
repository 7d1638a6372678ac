// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Input.h"

#include "core/Application.h"
#include "core/DisplayChoices.h"
#include "core/SceneMachine.h"
#include "core/Settings.h"
#include "render/ArtFrame.h"
#include "render/Geometry.h"

#include <SDL_events.h>
#include <SDL_gamecontroller.h>
#include <SDL_video.h>

#include <algorithm>
#include <array>
#include <map>

bool keyShoot = false;
bool keyJump = false;
bool keySecondary = false;
bool keyLeft = false;
bool keyRight = false;
bool keyUp = false;
bool keyDown = false;
bool keyReturn = false;
bool keyEscape = false;

bool latchDown = false;
bool latchUp = false;
bool latchLeft = false;
bool latchRight = false;
bool latchReturn = false;
bool latchEscape = false;
bool latchShoot = false;

bool rebindActive = false;
int32_t* rebindTarget = nullptr;
bool focusLost = false;
bool devicesIgnored = false;
int capturedBinding = -1;

namespace {

// Every held flag, in one order shared by the keyboard's and the pads' records of what they hold.
enum HeldFlag : int { SHOOT, JUMP, SECONDARY, LEFT, RIGHT, UP, DOWN, RETURN, ESCAPE, FLAG_COUNT };
bool* const heldFlags[FLAG_COUNT] = {&keyShoot, &keyJump, &keySecondary, &keyLeft,  &keyRight,
                                     &keyUp,    &keyDown, &keyReturn,    &keyEscape};
using Holds = std::array<bool, FLAG_COUNT>;
static_assert(FLAG_COUNT == heldFlagCount);

// What one pad holds: its buttons and its stick apart, so the d-pad and the stick do not release each other.
struct PadHolds {
    Holds buttons{};
    Holds stick{};
    int startFlag = RETURN;  // what the Start button held when it went down
};

Holds keyboardHolds{};
std::map<SDL_JoystickID, PadHolds> pads;

// A flag is held while the keyboard or any pad holds it, so a key and a button never cancel each other.
void refreshFlag(int flag) {
    bool held = keyboardHolds[flag];
    for (const auto& [id, pad] : pads) held = held || pad.buttons[flag] || pad.stick[flag];
    *heldFlags[flag] = held;
}

bool captureBinding(int scancode) {
    if (reservedKey(scancode)) return false;
    storeBinding(scancode);
    capturedBinding = scancode;
    return true;
}

struct KeyFlag {
    int scancode;
    int flag;
    bool ignoresRepeat;
};

// Only the first match changes, so with duplicate bindings the earlier key wins; a repeat of one of the
// first five keys falls through to the arrows and so changes nothing.
void updateHeldFlag(const SDL_KeyboardEvent& key) {
    const KeyFlag order[] = {
        {SDL_SCANCODE_ESCAPE, ESCAPE, true},  {SDL_SCANCODE_RETURN, RETURN, true}, {shootKey, SHOOT, true},
        {jumpKey, JUMP, true},                {secondaryKey, SECONDARY, true},     {SDL_SCANCODE_LEFT, LEFT, false},
        {SDL_SCANCODE_RIGHT, RIGHT, false},   {SDL_SCANCODE_UP, UP, false},        {SDL_SCANCODE_DOWN, DOWN, false},
    };
    const bool repeat = key.repeat != 0;
    for (const KeyFlag& k : order) {
        if (k.ignoresRepeat && repeat) continue;
        if (key.keysym.scancode == k.scancode) {
            keyboardHolds[k.flag] = key.type == SDL_KEYDOWN;
            refreshFlag(k.flag);
            return;
        }
    }
}

bool windowIsFullscreen() {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void toggleFullscreen() {
    const bool full = windowIsFullscreen();
    if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) == 0) rememberFullscreen(!full);
}

// F11 and Alt+Return belong to the window, not to the game: they never reach the held flags.
bool isFullscreenKey(const SDL_KeyboardEvent& key) {
    const SDL_Scancode code = key.keysym.scancode;
    return code == SDL_SCANCODE_F11 || ((key.keysym.mod & KMOD_ALT) != 0 && code == SDL_SCANCODE_RETURN);
}

bool inLevel() { return currentScene >= LEVEL1 && currentScene <= SURVIVAL; }

int buttonFlag(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return JUMP;
    case SDL_CONTROLLER_BUTTON_X: return SHOOT;
    case SDL_CONTROLLER_BUTTON_B: return SECONDARY;
    case SDL_CONTROLLER_BUTTON_BACK: return ESCAPE;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return LEFT;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return RIGHT;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return UP;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return DOWN;
    default: return FLAG_COUNT;
    }
}

void updatePadButton(const SDL_ControllerButtonEvent& button) {
    PadHolds& pad = pads[button.which];
    const bool down = button.type == SDL_CONTROLLERBUTTONDOWN;
    int flag = buttonFlag(button.button);
    if (button.button == SDL_CONTROLLER_BUTTON_START) {
        // Start pauses a level and confirms in a menu; its release lets go of what its press held.
        if (down) pad.startFlag = inLevel() ? ESCAPE : RETURN;
        flag = pad.startFlag;
    }
    if (flag == FLAG_COUNT) return;
    pad.buttons[flag] = down;
    refreshFlag(flag);
}

// A stick resting a little off centre must not walk the player: only a push past a quarter of its travel counts.
constexpr int stickDeadZone = 8192;

void updatePadStick(const SDL_ControllerAxisEvent& axis) {
    int negative = LEFT, positive = RIGHT;
    if (axis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
        negative = UP;
        positive = DOWN;
    } else if (axis.axis != SDL_CONTROLLER_AXIS_LEFTX) {
        return;
    }
    PadHolds& pad = pads[axis.which];
    pad.stick[negative] = axis.value < -stickDeadZone;
    pad.stick[positive] = axis.value > stickDeadZone;
    refreshFlag(negative);
    refreshFlag(positive);
}

// A pad pulled out lets go of what it held, and only that.
void removePad(SDL_JoystickID id) {
    const auto found = pads.find(id);
    if (SDL_GameController* controller = SDL_GameControllerFromInstanceID(id)) SDL_GameControllerClose(controller);
    if (found == pads.end()) return;
    const PadHolds held = found->second;
    pads.erase(found);
    for (int flag = 0; flag < FLAG_COUNT; ++flag)
        if (held.buttons[flag] || held.stick[flag]) refreshFlag(flag);
}

void handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_RESIZED:  // by the player or the window system; fullscreen's size is the desktop's
        if (!windowIsFullscreen()) rememberWindowSize(event.data1, event.data2);
        resizeWindow(event.data1, event.data2);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:  // the only one sent when the game itself changes the size (fullscreen)
        resizeWindow(event.data1, event.data2);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        focusLost = true;
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        presentArtFrameAgain();
        break;
    default:
        break;
    }
}

bool fromDevice(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN: return !isFullscreenKey(event.key);
    case SDL_KEYUP:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION: return true;
    default: return false;
    }
}

void dispatch(const SDL_Event& event) {
    if (devicesIgnored && fromDevice(event)) return;
    switch (event.type) {
    case SDL_QUIT:
        quitRequested = true;
        break;
    case SDL_WINDOWEVENT:
        handleWindowEvent(event.window);
        break;
    case SDL_KEYDOWN:
        // Like the fullscreen keys, F10 belongs to the window and holds nothing.
        if (event.key.keysym.scancode == SDL_SCANCODE_F10) {
            if (event.key.repeat == 0) {
                integerScaling = !integerScaling;
                rememberIntegerScale(integerScaling);
            }
            break;
        }
        if (isFullscreenKey(event.key)) {
            if (event.key.repeat == 0) toggleFullscreen();
            break;
        }
        if (rebindActive && captureBinding(event.key.keysym.scancode)) break;
        updateHeldFlag(event.key);
        break;
    case SDL_CONTROLLERDEVICEADDED:
        // Sent at start-up for every pad already plugged in, and later for each one plugged in during play.
        SDL_GameControllerOpen(event.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        removePad(event.cdevice.which);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        updatePadButton(event.cbutton);
        break;
    case SDL_CONTROLLERAXISMOTION:
        updatePadStick(event.caxis);
        break;
    case SDL_KEYUP:
        updateHeldFlag(event.key);
        break;
    default:
        break;
    }
}

}  // namespace

void pollInput() {
    focusLost = false;
    capturedBinding = -1;
    SDL_Event event;
    while (SDL_PollEvent(&event)) dispatch(event);
}

void resizeWindow(int width, int height) {
    // Some platforms report a zero-sized client area (a minimised window): keep the last real size.
    if (width <= 0 || height <= 0) return;
    windowWidth = width;
    windowHeight = height;
    camera.size = Vec2(viewWidth, viewWidth / aspectRatio());
    // The window's pixels may be new, even at the same address: the next frame goes whole.
    presentArtFrameAgain();
}

void releaseAllInput() {
    keyboardHolds = {};
    pads.clear();
    for (bool* flag : heldFlags) *flag = false;
    focusLost = false;
}

uint16_t heldFlagBits() {
    uint16_t bits = 0;
    for (int flag = 0; flag < FLAG_COUNT; ++flag)
        if (*heldFlags[flag]) bits |= static_cast<uint16_t>(1u << flag);
    return bits;
}

void setHeldFlagBits(uint16_t bits) {
    for (int flag = 0; flag < FLAG_COUNT; ++flag) *heldFlags[flag] = (bits >> flag & 1u) != 0;
}

bool reservedKey(int scancode) {
    constexpr std::array<int, 6> reservedKeys{SDL_SCANCODE_ESCAPE, SDL_SCANCODE_RETURN, SDL_SCANCODE_LEFT,
                                              SDL_SCANCODE_RIGHT,  SDL_SCANCODE_DOWN,   SDL_SCANCODE_UP};
    return std::find(reservedKeys.begin(), reservedKeys.end(), scancode) != reservedKeys.end();
}

void storeBinding(int scancode) {
    *rebindTarget = scancode;
    rebindActive = false;
}

bool justPressed(bool held, bool& latch) {
    if (!held) {
        latch = false;
        return false;
    }
    if (latch) return false;
    latch = true;
    return true;
}

std::string keyName(int scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return std::string(1, static_cast<char>(scancode + 61));
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return std::string(1, static_cast<char>(scancode + 19));
    switch (scancode) {
    case SDL_SCANCODE_0: return "0";
    case SDL_SCANCODE_TAB: return "TAB";
    case SDL_SCANCODE_SPACE: return "SPACE";
    case SDL_SCANCODE_LCTRL: return "CTRL";
    case SDL_SCANCODE_LSHIFT: return "SHIFT";
    case SDL_SCANCODE_LALT: return "ALT";
    default: return "???";
    }
}
