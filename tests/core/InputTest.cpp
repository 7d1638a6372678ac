// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/GameHarness.h"

#include "core/Application.h"
#include "core/Input.h"
#include "core/SceneMachine.h"
#include "core/Settings.h"
#include "render/ArtFrame.h"
#include "render/Geometry.h"

#include <SDL.h>

#include <vector>

namespace {

// Checks how queued SDL events become the game's global input state. Most tests push key, gamepad
// or window events, call pollInput or stepFrame to have the whole queue handled, then compare the
// global held flags, bindings, window size or scene with what they expect. Because that state is
// global, the table tests call resetGameState before each case, and a case's own settings go in
// after that call. The first tests need no events: they call justPressed and keyName directly.
TEST(JustPressedTest, FiresOncePerPress) {
    // The held flag over successive calls, and what each call returns.
    const std::vector<bool> held{false, true, true, true, false, true, false, false, true};
    // Call 1 sees the press and sets the latch, so calls 2 and 3 return false although the key is
    // still held. The release at call 4 clears the latch, which lets call 5 fire again, and the
    // release at calls 6 and 7 does the same for call 8.
    const std::vector<bool> expected{false, true, false, false, false, true, false, false, true};
    bool latch = false;
    for (size_t i = 0; i < held.size(); ++i) EXPECT_EQ(justPressed(held[i], latch), expected[i]) << "call " << i;
}

// The caller owns the latch and may set it in advance, which swallows a press that is still down.
// Only a call with the key released clears it, so the key has to come up once before another press
// counts.
TEST(JustPressedTest, LatchOnlyResetsWhileReleased) {
    bool latch = true;  // a press consumed elsewhere, key still held
    EXPECT_FALSE(justPressed(true, latch));
    EXPECT_TRUE(latch);
    EXPECT_FALSE(justPressed(false, latch));
    EXPECT_FALSE(latch);
    EXPECT_TRUE(justPressed(true, latch));
}

TEST(KeyNameTest, Names) {
    struct Case {
        int scancode;
        const char* name;
    };
    const Case cases[] = {
        {SDL_SCANCODE_A, "A"},     {SDL_SCANCODE_Q, "Q"},         {SDL_SCANCODE_Z, "Z"},
        {SDL_SCANCODE_1, "1"},     {SDL_SCANCODE_9, "9"},         {SDL_SCANCODE_0, "0"},
        {SDL_SCANCODE_TAB, "TAB"}, {SDL_SCANCODE_SPACE, "SPACE"}, {SDL_SCANCODE_LCTRL, "CTRL"},
        {SDL_SCANCODE_LSHIFT, "SHIFT"}, {SDL_SCANCODE_LALT, "ALT"}, {SDL_SCANCODE_RCTRL, "???"},
        {SDL_SCANCODE_RALT, "???"}, {SDL_SCANCODE_F1, "???"},     {SDL_SCANCODE_RETURN, "???"},
        {3, "???"},                {0, "???"},                    {SDL_SCANCODE_KP_1, "???"},
    };
    for (const Case& c : cases) EXPECT_EQ(keyName(c.scancode), c.name) << "scancode " << c.scancode;
}

// `repeat` is SDL's mark for the key-downs sent while a key stays held. It is kept apart from
// `down` because the bound keys and Return ignore repeats while the arrows accept them.
struct KeyEvent {
    int scancode;
    bool down;
    bool repeat;
};

// The tables fill this by position, so the order of the members is part of every expected row:
// {false, true, false, false, false, false, false, false, false} means jump alone.
struct Flags {
    bool shoot, jump, secondary, left, right, up, down, ret, escape;
};

// Copies the globals at the moment of the call, so it has to follow pollInput. The list must keep
// the order of the members of Flags, since all of them are bool and a swap would still compile.
Flags heldFlags() { return {keyShoot, keyJump, keySecondary, keyLeft, keyRight, keyUp, keyDown, keyReturn, keyEscape}; }

// Each member has to be compared here. One that was added to Flags and forgotten in this list
// could differ without failing a test.
bool operator==(const Flags& a, const Flags& b) {
    return a.shoot == b.shoot && a.jump == b.jump && a.secondary == b.secondary && a.left == b.left &&
           a.right == b.right && a.up == b.up && a.down == b.down && a.ret == b.ret && a.escape == b.escape;
}

// GoogleTest finds this through the namespace of Flags and uses it to print both sides of a failed
// comparison by name; without it the message would show only raw bytes.
std::ostream& operator<<(std::ostream& out, const Flags& f) {
    return out << "shoot " << f.shoot << " jump " << f.jump << " secondary " << f.secondary << " left " << f.left
               << " right " << f.right << " up " << f.up << " down " << f.down << " return " << f.ret
               << " escape " << f.escape;
}

// Adds nothing to GameTest, but gives these tests a suite name of their own.
class InputTest : public GameTest {};

TEST_F(InputTest, EventsSetHeldFlagsInDispatchOrder) {
    constexpr int Z = SDL_SCANCODE_Z, X = SDL_SCANCODE_X, C = SDL_SCANCODE_C, W = SDL_SCANCODE_W;
    constexpr int LEFT = SDL_SCANCODE_LEFT, RET = SDL_SCANCODE_RETURN, ESC = SDL_SCANCODE_ESCAPE;
    struct Case {
        const char* what;
        // Filled by position: the shoot, jump and secondary keys come first. {Z, W, W, 50, 50}
        // therefore binds W to both jump and secondary, and the other two values are the same in
        // each custom row.
        Settings bindings;
        std::vector<KeyEvent> events;  // all polled in one frame
        Flags expected;
    };
    const Settings standard = defaultSettings;
    // The rows fix the order in which a key is matched: Return before the bindings, then shoot,
    // jump and secondary, then the arrows. With Left bound to shoot, the first press stops at
    // shoot and sets only that flag. Its repeat is ignored by the bindings, so it reaches the
    // arrows and sets left as well, and both flags end up true.
    const Case cases[] = {
        {"default bindings", standard, {{Z, true, false}, {X, true, false}, {C, true, false}},
         {true, true, true, false, false, false, false, false, false}},
        {"arrows, Return and Escape", standard,
         {{LEFT, true, false}, {SDL_SCANCODE_RIGHT, true, false}, {SDL_SCANCODE_UP, true, false},
          {SDL_SCANCODE_DOWN, true, false}, {RET, true, false}, {ESC, true, false}},
         {false, false, false, true, true, true, true, true, true}},
        {"a tap within one frame is lost", standard, {{Z, true, false}, {Z, false, false}},
         {false, false, false, false, false, false, false, false, false}},
        {"a repeat of Return changes nothing", standard, {{RET, true, false}, {RET, false, false}, {RET, true, true}},
         {false, false, false, false, false, false, false, false, false}},
        {"a repeat of a bound key changes nothing", standard, {{Z, true, true}},
         {false, false, false, false, false, false, false, false, false}},
        {"a repeat of an arrow sets it again", standard, {{LEFT, true, false}, {LEFT, false, false}, {LEFT, true, true}},
         {false, false, false, true, false, false, false, false, false}},
        {"duplicate binding: shoot wins over jump", {Z, Z, C, 50, 50}, {{Z, true, false}},
         {true, false, false, false, false, false, false, false, false}},
        {"duplicate binding: jump wins over secondary", {Z, W, W, 50, 50}, {{W, true, false}},
         {false, true, false, false, false, false, false, false, false}},
        {"binding Return leaves it to keyReturn", {RET, X, C, 50, 50}, {{RET, true, false}},
         {false, false, false, false, false, false, false, true, false}},
        {"a key bound over an arrow: press shoots, repeat steers", {LEFT, X, C, 50, 50},
         {{LEFT, true, false}, {LEFT, true, true}}, {true, false, false, true, false, false, false, false, false}},
        {"an unbound key does nothing", standard, {{SDL_SCANCODE_F5, true, false}},
         {false, false, false, false, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        resetGameState(TITLE_SCREEN);
        // Assigned after the reset, so that the case's bindings are the ones in force when the
        // events are handled.
        settings = c.bindings;
        for (const KeyEvent& e : c.events) pushKey(e.scancode, e.down, e.repeat);
        // All the case's events are handled in this one call, so only the final state of a key can
        // be seen. That is why Z down followed by Z up leaves shoot false.
        pollInput();
        EXPECT_EQ(heldFlags(), c.expected) << c.what;
    }
}

TEST_F(InputTest, CaptureBindsTheFirstAcceptableKey) {
    struct Case {
        const char* what;
        std::vector<KeyEvent> events;
        // 27 is SDL_SCANCODE_X, the default jump key, so a row that expects 27 says that the
        // binding was left alone.
        int32_t expectedJumpKey;
        bool stillCapturing;
        Flags expected;
    };
    // A key that gets bound is used up and sets no flag, while a refused key goes on to set its
    // usual one. In the last row the first C becomes the jump key and ends the capture. The second
    // C is then an ordinary press that matches both jump and secondary, and jump wins because it
    // is tried first.
    const Case cases[] = {
        {"F1 binds and sets no flag", {{SDL_SCANCODE_F1, true, false}}, SDL_SCANCODE_F1, false,
         {false, false, false, false, false, false, false, false, false}},
        {"Escape is refused but still held", {{SDL_SCANCODE_ESCAPE, true, false}}, 27, true,
         {false, false, false, false, false, false, false, false, true}},
        {"Return and the arrows are refused",
         {{SDL_SCANCODE_RETURN, true, false}, {SDL_SCANCODE_LEFT, true, false}, {SDL_SCANCODE_RIGHT, true, false},
          {SDL_SCANCODE_UP, true, false}, {SDL_SCANCODE_DOWN, true, false}},
         27, true, {false, false, false, true, true, true, true, true, false}},
        {"a refused key, then an accepted one", {{SDL_SCANCODE_ESCAPE, true, false}, {SDL_SCANCODE_W, true, false}},
         SDL_SCANCODE_W, false, {false, false, false, false, false, false, false, false, true}},
        {"the shoot key is accepted as a duplicate", {{SDL_SCANCODE_Z, true, false}}, SDL_SCANCODE_Z, false,
         {false, false, false, false, false, false, false, false, false}},
        {"a repeat event is accepted", {{SDL_SCANCODE_P, true, true}}, SDL_SCANCODE_P, false,
         {false, false, false, false, false, false, false, false, false}},
        {"a key-up does not bind", {{SDL_SCANCODE_P, false, false}}, 27, true,
         {false, false, false, false, false, false, false, false, false}},
        {"only the first key binds; the next press is jump's, ahead of secondary's",
         {{SDL_SCANCODE_C, true, false}, {SDL_SCANCODE_C, true, false}}, SDL_SCANCODE_C, false,
         {false, true, false, false, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        resetGameState(TITLE_SCREEN);
        rebindActive = true;
        // The capture writes the accepted scancode through this pointer, so it has to be set
        // before the events are polled.
        rebindTarget = &jumpKey;
        for (const KeyEvent& e : c.events) pushKey(e.scancode, e.down, e.repeat);
        pollInput();
        EXPECT_EQ(jumpKey, c.expectedJumpKey) << c.what;
        EXPECT_EQ(rebindActive, c.stillCapturing) << c.what;
        // 29 is SDL_SCANCODE_Z. Shoot keeps it even in the row that gives Z to jump as well: a
        // duplicate is allowed and does not take the key from its other action.
        EXPECT_EQ(shootKey, 29) << c.what;
        EXPECT_EQ(heldFlags(), c.expected) << c.what;
    }
}

TEST_F(InputTest, ResizeFollowsTheWindowAndIgnoresEmptySizes) {
    struct Case {
        int width, height;
        int expectedWidth, expectedHeight;
        float cameraHeight;
    };
    // The camera stays 304 wide and its height follows the window's shape: 304 * 660 / 1216 = 165,
    // and 304 * 912 / 912 = 304. A size with a zero or negative side is ignored whole, even if the
    // other side is usable, so those rows keep the starting 912 by 660 and its height of 220.
    const Case cases[] = {
        {1216, 660, 1216, 660, 165.0f},
        {912, 912, 912, 912, 304.0f},
        {0, 500, 912, 660, 220.0f},
        {500, 0, 912, 660, 220.0f},
        {-3, -3, 912, 660, 220.0f},
    };
    for (const Case& c : cases) {
        resetGameState(TITLE_SCREEN);
        pushResize(c.width, c.height);
        pollInput();
        EXPECT_EQ(windowWidth, c.expectedWidth) << c.width << "x" << c.height;
        EXPECT_EQ(windowHeight, c.expectedHeight) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(camera.size.x, 304.0f);
        EXPECT_FLOAT_EQ(camera.size.y, c.cameraHeight) << c.width << "x" << c.height;
    }
}

TEST_F(InputTest, CloseRequestQuits) {
    pushQuit();
    pollInput();
    EXPECT_TRUE(quitRequested);
}

TEST_F(InputTest, HeldReturnIsOnePressAcrossFrames) {
    pushKey(SDL_SCANCODE_RETURN, true);
    pollInput();
    EXPECT_TRUE(justPressed(keyReturn, latchReturn));
    for (int frame = 0; frame < 3; ++frame) {
        // A repeat neither clears the held flag nor counts as a new press. Since justPressed sees
        // the key held on each frame, the latch stays set and the one press is not reported again.
        pushKey(SDL_SCANCODE_RETURN, true, true);
        pollInput();
        EXPECT_TRUE(keyReturn);
        EXPECT_FALSE(justPressed(keyReturn, latchReturn)) << "frame " << frame;
    }
}

// One event of a mixed stream: a key, a pad's button or stick, or a pad pulled out.
struct DeviceEvent {
    enum Kind { key, button, axis, removed } kind;
    int pad;    // instance id; unused for keys
    int code;   // scancode, button or axis
    int value;  // 1 down / 0 up for keys and buttons, the position for an axis
};

TEST_F(InputTest, GamepadsSetTheSameFlagsAsTheKeys) {
    using E = DeviceEvent;
    // In this test X is the pad's button, not the keyboard's X; of these short names only Z is a
    // scancode.
    constexpr int A = SDL_CONTROLLER_BUTTON_A, B = SDL_CONTROLLER_BUTTON_B, X = SDL_CONTROLLER_BUTTON_X;
    constexpr int LX = SDL_CONTROLLER_AXIS_LEFTX, LY = SDL_CONTROLLER_AXIS_LEFTY;
    constexpr int DLEFT = SDL_CONTROLLER_BUTTON_DPAD_LEFT, START = SDL_CONTROLLER_BUTTON_START;
    constexpr int Z = SDL_SCANCODE_Z;
    const Flags none{false, false, false, false, false, false, false, false, false};
    const Flags shootOnly{true, false, false, false, false, false, false, false, false};
    const Flags leftOnly{false, false, false, true, false, false, false, false, false};
    struct Case {
        const char* what;
        // Needed because Start depends on the scene: it acts as Return in a menu and as Escape in
        // a level.
        int scene;
        std::vector<DeviceEvent> events;  // all polled in one frame
        Flags expected;
    };
    // A flag stays true while at least one source holds it, with keys, buttons, the stick and each
    // pad counted separately. In the last row pad 0 is pulled out, yet Z still holds shoot and pad
    // 1's d-pad still holds left. On the axes, 8192 either way is still inside the dead zone and
    // 20000 is outside it; negative means left or up. The -32768 row covers the one position whose
    // magnitude does not fit in a signed 16-bit value.
    const Case cases[] = {
        {"south jumps, west shoots, east throws", MAIN_MENU,
         {{E::button, 0, A, 1}, {E::button, 0, X, 1}, {E::button, 0, B, 1}},
         {true, true, true, false, false, false, false, false, false}},
        {"the d-pad is the arrows", MAIN_MENU,
         {{E::button, 0, DLEFT, 1}, {E::button, 0, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1},
          {E::button, 0, SDL_CONTROLLER_BUTTON_DPAD_UP, 1}, {E::button, 0, SDL_CONTROLLER_BUTTON_DPAD_DOWN, 1}},
         {false, false, false, true, true, true, true, false, false}},
        {"Back is Escape", MAIN_MENU, {{E::button, 0, SDL_CONTROLLER_BUTTON_BACK, 1}},
         {false, false, false, false, false, false, false, false, true}},
        {"Start is Return in a menu", MAIN_MENU, {{E::button, 0, START, 1}},
         {false, false, false, false, false, false, false, true, false}},
        {"Start is Escape in a level", LEVEL1, {{E::button, 0, START, 1}},
         {false, false, false, false, false, false, false, false, true}},
        {"a released button lets go", MAIN_MENU, {{E::button, 0, X, 1}, {E::button, 0, X, 0}}, none},
        {"other buttons do nothing", MAIN_MENU,
         {{E::button, 0, SDL_CONTROLLER_BUTTON_Y, 1}, {E::button, 0, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 1}}, none},
        {"the stick pushed left and down", MAIN_MENU, {{E::axis, 0, LX, -20000}, {E::axis, 0, LY, 20000}},
         {false, false, false, true, false, false, true, false, false}},
        {"the stick pushed right and up to the end", MAIN_MENU, {{E::axis, 0, LX, 32767}, {E::axis, 0, LY, -32768}},
         {false, false, false, false, true, true, false, false, false}},
        {"a stick inside the dead zone sets nothing", MAIN_MENU,
         {{E::axis, 0, LX, -8000}, {E::axis, 0, LY, 8000}, {E::axis, 1, LX, 8192}, {E::axis, 1, LY, -8192}}, none},
        {"the stick back in the middle lets go", MAIN_MENU, {{E::axis, 0, LX, -20000}, {E::axis, 0, LX, 100}}, none},
        {"the stick swung across lets go of the other side", MAIN_MENU,
         {{E::axis, 0, LX, 20000}, {E::axis, 0, LX, -20000}}, leftOnly},
        {"the right stick and the triggers steer nothing", MAIN_MENU,
         {{E::axis, 0, SDL_CONTROLLER_AXIS_RIGHTX, -30000}, {E::axis, 0, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 30000}},
         none},
        {"the stick centred keeps the d-pad's hold", MAIN_MENU,
         {{E::button, 0, DLEFT, 1}, {E::axis, 0, LX, -20000}, {E::axis, 0, LX, 0}}, leftOnly},
        {"a button let go keeps the key's hold", MAIN_MENU,
         {{E::key, 0, Z, 1}, {E::button, 0, X, 1}, {E::button, 0, X, 0}}, shootOnly},
        {"a key let go keeps the button's hold", MAIN_MENU,
         {{E::button, 0, X, 1}, {E::key, 0, Z, 1}, {E::key, 0, Z, 0}}, shootOnly},
        {"one pad let go keeps the other's hold", MAIN_MENU,
         {{E::button, 0, X, 1}, {E::button, 1, X, 1}, {E::button, 0, X, 0}}, shootOnly},
        {"a pad pulled out lets go of what it held", MAIN_MENU,
         {{E::button, 0, A, 1}, {E::axis, 0, LX, -20000}, {E::removed, 0, 0, 0}}, none},
        {"a pad pulled out leaves the keys' and other pads' holds", MAIN_MENU,
         {{E::key, 0, Z, 1}, {E::button, 0, X, 1}, {E::button, 0, DLEFT, 1}, {E::button, 1, DLEFT, 1},
          {E::removed, 0, 0, 0}},
         {true, false, false, true, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        // The scene has to be in place before pollInput, which is where a press of Start is given
        // its meaning.
        resetGameState(c.scene);
        for (const DeviceEvent& e : c.events) {
            switch (e.kind) {
            case E::key: pushKey(e.code, e.value != 0); break;
            case E::button: pushPadButton(e.pad, e.code, e.value != 0); break;
            case E::axis: pushPadAxis(e.pad, e.code, e.value); break;
            case E::removed: pushPadRemoved(e.pad); break;
            }
        }
        pollInput();
        EXPECT_EQ(heldFlags(), c.expected) << c.what;
    }
}

// Start is pressed in a menu, where it holds Return, and released in a level, where it would mean
// Escape. A release that went by the current scene alone would let go of Escape and leave Return
// stuck.
TEST_F(InputTest, StartLetsGoOfWhatItsPressHeldAfterTheSceneChanges) {
    resetGameState(MAIN_MENU);
    pushPadButton(0, SDL_CONTROLLER_BUTTON_START, true);
    pollInput();
    // An assertion rather than an expectation: if the press had held nothing, the checks after the
    // release would prove nothing.
    ASSERT_TRUE(keyReturn);
    currentScene = LEVEL1;  // the press started a level
    pushPadButton(0, SDL_CONTROLLER_BUTTON_START, false);
    pollInput();
    EXPECT_FALSE(keyReturn);
    EXPECT_FALSE(keyEscape);
    currentScene = MAIN_MENU;
}

// Uses SDL's virtual joystick rather than pushed button events, so that detecting, opening,
// reading and closing the pad are all exercised.
TEST_F(InputTest, APadPluggedInDuringPlayIsOpenedAndDrivesTheFlagsUntilPulledOut) {
    // SDL drops pad input while no window of ours has the focus, and the dummy driver's window never has it.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_VirtualJoystickDesc pad{};
    // SDL checks this field when the pad is attached and refuses a description without the right
    // version.
    pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    // With as many axes and buttons as SDL's controller enums have, the virtual pad's indices can
    // be given below as SDL_CONTROLLER_ constants.
    pad.naxes = SDL_CONTROLLER_AXIS_MAX;
    pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    const int device = SDL_JoystickAttachVirtualEx(&pad);
    ASSERT_GE(device, 0) << SDL_GetError();
    ASSERT_TRUE(SDL_IsGameController(device));
    // The device index may shift as pads come and go, while the instance id stays with this pad,
    // so later lookups use the id.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device);
    pollInput();  // the added event opens it
    // SDL finds a joystick by instance id only once it has been opened. The test does not open it,
    // so a result here shows that pollInput did.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(id);
    ASSERT_NE(joystick, nullptr) << "the game did not open the pad";
    ASSERT_NE(SDL_GameControllerFromInstanceID(id), nullptr);

    // This and the axis call only store the new state. SDL turns it into events when it next
    // updates its joysticks, which happens during the poll below.
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 30000);
    pollInput();
    EXPECT_TRUE(keyJump);
    EXPECT_TRUE(keyRight);

    SDL_JoystickDetachVirtual(device);
    pollInput();
    EXPECT_FALSE(keyJump);
    EXPECT_FALSE(keyRight);
    // The lookup finds only open controllers, so null shows that the game closed its handle as
    // well as letting go of the flags.
    EXPECT_EQ(SDL_GameControllerFromInstanceID(id), nullptr);
    // Hints apply to the whole process, so this one is put back for the tests that follow.
    SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
}

// The modifiers travel inside the event. Pushing it does not change SDL's own modifier state, so
// Alt counts only for code that reads keysym.mod. SDL_PushEvent copies the event, so the local may
// go out of scope.
void pushKeyWithModifiers(int scancode, bool down, bool repeat, Uint16 modifiers) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.scancode = static_cast<SDL_Scancode>(scancode);
    event.key.keysym.mod = modifiers;
    SDL_PushEvent(&event);
}

bool fullscreen() {
    // SDL_WINDOW_FULLSCREEN_DESKTOP is more than one bit and includes the bit of plain
    // SDL_WINDOW_FULLSCREEN. Comparing with the whole mask keeps exclusive fullscreen from passing
    // as desktop fullscreen.
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

TEST_F(InputTest, F11AndAltReturnToggleFullscreenAndHoldNothing) {
    constexpr int F11 = SDL_SCANCODE_F11, RET = SDL_SCANCODE_RETURN;
    struct Case {
        const char* what;
        int scancode;
        bool repeat;
        Uint16 modifiers;
        bool toggles;
    };
    const Case cases[] = {
        {"F11", F11, false, KMOD_NONE, true},
        {"F11 with Alt", F11, false, KMOD_LALT, true},
        {"left Alt and Return", RET, false, KMOD_LALT, true},
        {"right Alt and Return", RET, false, KMOD_RALT, true},
        {"a repeat of F11", F11, true, KMOD_NONE, false},
        {"a repeat of Alt and Return", RET, true, KMOD_LALT, false},
        {"Ctrl and Return", RET, false, KMOD_LCTRL, false},
    };
    for (const Case& c : cases) {
        resetGameState(MAIN_MENU);
        // Each case is judged against the state it starts from, so it does not matter whether an
        // earlier toggle left the window fullscreen.
        const bool before = fullscreen();
        pushKeyWithModifiers(c.scancode, true, c.repeat, c.modifiers);
        pollInput();
        EXPECT_EQ(fullscreen(), c.toggles ? !before : before) << c.what;
        // Only the row with Ctrl and Return makes this true: a Return that toggles is used up, and
        // a repeat of Return sets nothing.
        EXPECT_EQ(keyReturn, c.scancode == RET && !c.toggles && !c.repeat) << c.what;
        pushKeyWithModifiers(c.scancode, false, false, c.modifiers);
        pollInput();
        EXPECT_FALSE(keyReturn) << c.what;
    }
    // Ends the test windowed even if the number of toggling rows becomes odd.
    if (fullscreen()) SDL_SetWindowFullscreen(window, 0);
}

// F10 switches whole-multiple scaling on and off in menus, in a level and while a rebind waits for its key;
// it never holds a flag nor becomes a binding.
TEST_F(InputTest, F10TogglesWholeMultipleScalingAtAnyTimeAndHoldsNothing) {
    struct Case {
        const char* what;
        int scene;
        bool rebinding;
    };
    const Case cases[] = {{"main menu", MAIN_MENU, false}, {"level 1", LEVEL1, false}, {"a rebind", OPTIONS, true}};
    // The rebind points at this local, so a wrongly captured F10 would show as a changed value
    // without touching a real binding.
    int32_t binding = SDL_SCANCODE_Z;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetGameState(c.scene);
        rebindActive = c.rebinding;
        rebindTarget = &binding;
        // The steps below need scaling off at the start. Each case toggles it twice, so it ends
        // off again for the next one.
        ASSERT_FALSE(integerScaling);
        pushKey(SDL_SCANCODE_F10, true);
        stepFrame();
        EXPECT_TRUE(integerScaling);
        // The repeat and the release share a frame; if either of them toggled alone, scaling would
        // be off at the next check.
        pushKey(SDL_SCANCODE_F10, true, true);
        pushKey(SDL_SCANCODE_F10, false);
        stepFrame();
        EXPECT_TRUE(integerScaling) << "neither its repeat nor its release toggles";
        pushKey(SDL_SCANCODE_F10, true);
        stepFrame();
        EXPECT_FALSE(integerScaling);
        pushKey(SDL_SCANCODE_F10, false);
        stepFrame();
        for (const bool held : {keyShoot, keyJump, keySecondary, keyLeft, keyRight, keyUp, keyDown, keyReturn, keyEscape})
            EXPECT_FALSE(held);
        // F10 must not end the capture either: a waiting rebind is still waiting afterwards.
        EXPECT_EQ(rebindActive, c.rebinding);
        EXPECT_EQ(binding, SDL_SCANCODE_Z);
        EXPECT_EQ(currentScene, c.scene);
    }
}

TEST_F(InputTest, FullscreenFitsTheCameraToTheDesktopsSize) {
    resetGameState(MAIN_MENU);
    pushKey(SDL_SCANCODE_F11, true);
    pollInput();
    pollInput();  // the window's new size is announced after the toggle
    ASSERT_TRUE(fullscreen());
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    EXPECT_EQ(windowWidth, width);
    EXPECT_EQ(windowHeight, height);
    // The product is a float before the division, so nothing is cut off. A desktop of 1024 by 768
    // would give 304 * 768 / 1024 = 228.
    EXPECT_FLOAT_EQ(camera.size.y, 304.0f * height / width);
    // The key comes up before it goes down again, and the second press is not marked as a repeat,
    // so it toggles back to a window.
    pushKey(SDL_SCANCODE_F11, false);
    pushKey(SDL_SCANCODE_F11, true);
    pollInput();
    pollInput();
    // The dummy driver keeps the desktop's size when leaving; a real window's return is an e2e matter.
    EXPECT_FALSE(fullscreen());
}

// Follows a pad press through whole frames: in this scene Start has to act as Return for the title
// screen to move on. The new scene is checked only after the release and two more frames.
TEST_F(InputTest, TheStartButtonLeavesTheTitleScreen) {
    ASSERT_EQ(currentScene, TITLE_SCREEN);
    pushPadButton(0, SDL_CONTROLLER_BUTTON_START, true);
    stepFrame();
    pushPadButton(0, SDL_CONTROLLER_BUTTON_START, false);
    stepFrames(2);
    EXPECT_EQ(currentScene, MAIN_MENU);
}

}  // namespace
