#include "core/Input.h"

#include "core/Application.h"
#include "core/Settings.h"
#include "render/Geometry.h"

#include <SDL_events.h>

#include <array>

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

namespace {

// Keys the capture refuses: they keep their menu meaning while a rebind waits.
constexpr std::array<int, 6> reservedKeys{SDL_SCANCODE_ESCAPE, SDL_SCANCODE_RETURN, SDL_SCANCODE_LEFT,
                                          SDL_SCANCODE_RIGHT,  SDL_SCANCODE_DOWN,   SDL_SCANCODE_UP};

bool captureBinding(int scancode) {
    for (int reserved : reservedKeys)
        if (scancode == reserved) return false;
    *rebindTarget = scancode;
    rebindActive = false;
    return true;
}

struct KeyFlag {
    int scancode;
    bool* flag;
    bool ignoresRepeat;
};

// Only the first match changes, so with duplicate bindings the earlier key wins; a repeat of one of the
// first five keys falls through to the arrows and so changes nothing.
void updateHeldFlag(const SDL_KeyboardEvent& key) {
    const KeyFlag order[] = {
        {SDL_SCANCODE_ESCAPE, &keyEscape, true}, {SDL_SCANCODE_RETURN, &keyReturn, true},
        {shootKey, &keyShoot, true},             {jumpKey, &keyJump, true},
        {secondaryKey, &keySecondary, true},     {SDL_SCANCODE_LEFT, &keyLeft, false},
        {SDL_SCANCODE_RIGHT, &keyRight, false},  {SDL_SCANCODE_UP, &keyUp, false},
        {SDL_SCANCODE_DOWN, &keyDown, false},
    };
    const bool repeat = key.repeat != 0;
    for (const KeyFlag& k : order) {
        if (k.ignoresRepeat && repeat) continue;
        if (key.keysym.scancode == k.scancode) {
            *k.flag = key.type == SDL_KEYDOWN;
            return;
        }
    }
}

void resizeWindow(int width, int height) {
    // Some platforms report a zero-sized client area (a minimised window): keep the last real size.
    if (width <= 0 || height <= 0) return;
    windowWidth = width;
    windowHeight = height;
    camera.size = Vec2(viewWidth, viewWidth / aspectRatio());
}

void dispatch(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        quitRequested = true;
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_RESIZED) resizeWindow(event.window.data1, event.window.data2);
        break;
    case SDL_KEYDOWN:
        if (rebindActive && captureBinding(event.key.keysym.scancode)) break;
        updateHeldFlag(event.key);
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
    SDL_Event event;
    while (SDL_PollEvent(&event)) dispatch(event);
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
