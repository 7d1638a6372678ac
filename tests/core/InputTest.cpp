#include "support/GameHarness.h"

#include "core/Application.h"
#include "core/Input.h"
#include "core/SceneMachine.h"
#include "core/Settings.h"
#include "render/Geometry.h"

#include <SDL_scancode.h>

#include <vector>

namespace {

TEST(JustPressedTest, FiresOncePerPress) {
    // The held flag over successive calls, and what each call returns.
    const std::vector<bool> held{false, true, true, true, false, true, false, false, true};
    const std::vector<bool> expected{false, true, false, false, false, true, false, false, true};
    bool latch = false;
    for (size_t i = 0; i < held.size(); ++i) EXPECT_EQ(justPressed(held[i], latch), expected[i]) << "call " << i;
}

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

struct KeyEvent {
    int scancode;
    bool down;
    bool repeat;
};

struct Flags {
    bool shoot, jump, secondary, left, right, up, down, ret, escape;
};

Flags heldFlags() { return {keyShoot, keyJump, keySecondary, keyLeft, keyRight, keyUp, keyDown, keyReturn, keyEscape}; }

bool operator==(const Flags& a, const Flags& b) {
    return a.shoot == b.shoot && a.jump == b.jump && a.secondary == b.secondary && a.left == b.left &&
           a.right == b.right && a.up == b.up && a.down == b.down && a.ret == b.ret && a.escape == b.escape;
}

std::ostream& operator<<(std::ostream& out, const Flags& f) {
    return out << "shoot " << f.shoot << " jump " << f.jump << " secondary " << f.secondary << " left " << f.left
               << " right " << f.right << " up " << f.up << " down " << f.down << " return " << f.ret
               << " escape " << f.escape;
}

class InputTest : public GameTest {};

TEST_F(InputTest, EventsSetHeldFlagsInDispatchOrder) {
    constexpr int Z = SDL_SCANCODE_Z, X = SDL_SCANCODE_X, C = SDL_SCANCODE_C, W = SDL_SCANCODE_W;
    constexpr int LEFT = SDL_SCANCODE_LEFT, RET = SDL_SCANCODE_RETURN, ESC = SDL_SCANCODE_ESCAPE;
    struct Case {
        const char* what;
        Settings bindings;
        std::vector<KeyEvent> events;  // all polled in one frame
        Flags expected;
    };
    const Settings standard = defaultSettings;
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
        settings = c.bindings;
        for (const KeyEvent& e : c.events) pushKey(e.scancode, e.down, e.repeat);
        pollInput();
        EXPECT_EQ(heldFlags(), c.expected) << c.what;
    }
}

TEST_F(InputTest, CaptureBindsTheFirstAcceptableKey) {
    struct Case {
        const char* what;
        std::vector<KeyEvent> events;
        int32_t expectedJumpKey;
        bool stillCapturing;
        Flags expected;
    };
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
        rebindTarget = &jumpKey;
        for (const KeyEvent& e : c.events) pushKey(e.scancode, e.down, e.repeat);
        pollInput();
        EXPECT_EQ(jumpKey, c.expectedJumpKey) << c.what;
        EXPECT_EQ(rebindActive, c.stillCapturing) << c.what;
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
        pushKey(SDL_SCANCODE_RETURN, true, true);
        pollInput();
        EXPECT_TRUE(keyReturn);
        EXPECT_FALSE(justPressed(keyReturn, latchReturn)) << "frame " << frame;
    }
}

}  // namespace
