// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenFixture.h"
#include "support/ByteFiles.h"

#include "core/Input.h"
#include "core/SceneMachine.h"
#include "core/Settings.h"
#include "render/UIScene.h"
#include "render/VerticalMenu.h"
#include "screens/Options.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace {

constexpr int DOWN = SDL_SCANCODE_DOWN, UP = SDL_SCANCODE_UP, LEFT = SDL_SCANCODE_LEFT, RIGHT = SDL_SCANCODE_RIGHT;
constexpr int RET = SDL_SCANCODE_RETURN, ESC = SDL_SCANCODE_ESCAPE, SHOOT = SDL_SCANCODE_Z;

class OptionsTest : public ScreenTest {
protected:
    // The cast is unchecked; it relies on the OPTIONS slot of the scene table holding an Options
    // object.
    static Options& screen() { return *static_cast<Options*>(sceneTable[OPTIONS]); }
};

// Builds the expected settings file: five little-endian 32-bit values, 20 bytes in all, the three
// keys before the two volumes. The order has to match what the game writes, because the tests
// compare whole files.
Bytes settingsImage(const Settings& s) {
    Bytes bytes;
    for (int32_t v : {s.shootKey, s.jumpKey, s.secondaryKey, s.musicVolume, s.effectsVolume}) appendInt32(bytes, v);
    return bytes;
}

TEST_F(OptionsTest, EntriesShowTheCurrentValuesFromTheFirstFrame) {
    // Switches directly instead of through enter(), which would run the first frame and so hide
    // the placeholder texts.
    switchScene(OPTIONS);
    EXPECT_EQ(shownTexts()[3], "MUSIC: 100%") << "the placeholder, before the first update";
    EXPECT_EQ(shownTexts()[4], "SOUND EFFECTS: 100%");
    stepFrame();
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"SHOOT KEY: <Z>", "JUMP KEY: <X>", "SECONDARY KEY: <C>",
                                                      "MUSIC: 50%", "SOUND EFFECTS: 50%", "RETURN TO MAIN MENU"}));
    // The arrow follows the real width of the highlighted entry ("SHOOT KEY: <Z>", 14 characters).
    const VerticalMenu& menu = *screen().menu;
    EXPECT_FLOAT_EQ(uiScene->texts.at(menu.cursorId)->position.x, -64);
}

// Starting values that are not multiples of ten show that a step adds or takes ten and then
// clamps, without rounding to a multiple: 55 goes 65, 75, 85, 95 and then 100, and 5 goes straight
// to 0.
TEST_F(OptionsTest, VolumesStepByTenWithinZeroAndHundred) {
    struct Case {
        const char* what;
        int entry;  // 3 music, 4 effects
        int start;
        std::vector<int> keys;
        std::vector<int> values;  // after each key
    };
    const Case cases[] = {
        {"up from the default", 3, 50, {RIGHT, RIGHT, RIGHT, RIGHT, RIGHT, RIGHT}, {60, 70, 80, 90, 100, 100}},
        {"an edited 55 stops at 100", 3, 55, {RIGHT, RIGHT, RIGHT, RIGHT, RIGHT}, {65, 75, 85, 95, 100}},
        {"down from 5", 3, 5, {LEFT, LEFT}, {0, 0}},
        {"effects both ways", 4, 50, {LEFT, LEFT, RIGHT, LEFT, LEFT, LEFT, LEFT, LEFT}, {40, 30, 40, 30, 20, 10, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings = defaultSettings;
        (c.entry == 3 ? musicVolume : effectsVolume) = c.start;
        enter(OPTIONS);
        // Relies on entering the screen putting the highlight back on entry 0, even when the
        // previous case ended on this same screen.
        for (int i = 0; i < c.entry; ++i) tap(DOWN);
        for (size_t i = 0; i < c.keys.size(); ++i) {
            tap(c.keys[i]);
            const int volume = c.entry == 3 ? musicVolume : effectsVolume;
            EXPECT_EQ(volume, c.values[i]) << "after key " << i;
            const char* label = c.entry == 3 ? "MUSIC: " : "SOUND EFFECTS: ";
            EXPECT_EQ(shownTexts()[c.entry], label + std::to_string(c.values[i]) + "%");
            // Applied to the mixer at once, on its 0..128 scale.
            const int mixer = c.entry == 3 ? Mix_VolumeMusic(-1) : Mix_Volume(0, -1);
            // Passing -1 to the mixer calls queries the volume without changing it. The division
            // truncates, so 70% is expected as 70 * 128 / 100 = 89.
            EXPECT_EQ(mixer, c.values[i] * 128 / 100);
        }
        EXPECT_FALSE(audio->clickHeard()) << "volume steps are silent";
    }
}

TEST_F(OptionsTest, EachKeyActsOnlyOnTheEntriesItBelongsTo) {
    enter(OPTIONS);
    // The taps are deliberately unbalanced: if they did reach a volume it would go 40, 50, 60 and
    // end away from 50, while one Left and one Right would cancel out and hide the mistake.
    tapAll({LEFT, RIGHT, RIGHT});
    EXPECT_EQ(musicVolume, 50) << "Left and Right on a key entry";
    EXPECT_EQ(effectsVolume, 50);
    tapAll({DOWN, DOWN, DOWN, RET});
    EXPECT_FALSE(rebindActive) << "confirm on a volume entry";
    EXPECT_FALSE(audio->clickHeard());
    EXPECT_EQ(pendingScene, -1);
    // Down moves from the music to the effects entry, where the shoot key, which also confirms,
    // must start no capture either.
    tapAll({DOWN, SHOOT, UP});
    EXPECT_FALSE(rebindActive);
    EXPECT_EQ(currentScene, OPTIONS);
}

TEST_F(OptionsTest, VolumeKeysActOnTheEntryHighlightedInTheSameFrame) {
    struct Case {
        const char* what;
        int downs;  // taps first
        std::vector<int> together;
        int music, effects;
    };
    // Each case starts on entry `downs` and presses its keys together. In the first, two taps
    // reach the secondary key entry, then Down and Right in one frame must land on the music and
    // raise it from 50 to 60. In the last, Down leaves the effects for the return entry, so Right
    // must change nothing.
    const Case cases[] = {
        {"Down onto the music and Right", 2, {DOWN, RIGHT}, 60, 50},
        {"Up onto the music and Left", 4, {UP, LEFT}, 40, 50},
        {"Down onto the effects, Left and Right", 3, {DOWN, LEFT, RIGHT}, 50, 50},
        {"confirm on the music and Right", 3, {RET, RIGHT}, 60, 50},
        {"Down off the effects and Right", 4, {DOWN, RIGHT}, 50, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings = defaultSettings;
        enter(OPTIONS);
        for (int i = 0; i < c.downs; ++i) tap(DOWN);
        // All presses are queued before a single step so that one frame sees them together; tap()
        // would spread them over several frames.
        for (int key : c.together) pushKey(key, true);
        stepFrame();
        for (int key : c.together) pushKey(key, false);
        stepFrame();
        EXPECT_EQ(musicVolume, c.music);
        EXPECT_EQ(effectsVolume, c.effects);
        EXPECT_FALSE(rebindActive);
        EXPECT_EQ(currentScene, OPTIONS);
    }
}

TEST_F(OptionsTest, ConfirmedKeyEntryTakesTheNextKeyPressed) {
    struct Case {
        int downs;
        int confirmKey;
        int newKey;
        // A pointer to member lets one loop check whichever binding the case is about.
        int32_t Settings::*binding;
        std::string shown;
    };
    // F5 is bound although the screen has no name for it and shows question marks. They are
    // escaped in the literal because two question marks followed by > form a trigraph, which some
    // language modes turn into a brace.
    const Case cases[] = {
        {0, RET, SDL_SCANCODE_SPACE, &Settings::shootKey, "SHOOT KEY: <SPACE>"},
        {1, SHOOT, SDL_SCANCODE_W, &Settings::jumpKey, "JUMP KEY: <W>"},
        {2, RET, SDL_SCANCODE_LSHIFT, &Settings::secondaryKey, "SECONDARY KEY: <SHIFT>"},
        {2, SHOOT, SDL_SCANCODE_F5, &Settings::secondaryKey, "SECONDARY KEY: <\?\?\?>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        settings = defaultSettings;
        enter(OPTIONS);
        for (int i = 0; i < c.downs; ++i) tap(DOWN);
        pushKey(c.confirmKey, true);
        stepFrame();
        // The capture must still be waiting after this frame, which shows that the press that
        // confirmed the entry is not itself taken as the new key.
        EXPECT_TRUE(rebindActive);
        EXPECT_TRUE(audio->clickHeard());
        // No step follows here, so the release is handled in the first frame of the next tap.
        pushKey(c.confirmKey, false);
        // The arrows still work while the capture waits, and it still goes to the entry confirmed.
        tapAll({DOWN, UP});
        tap(c.newKey);
        EXPECT_FALSE(rebindActive);
        EXPECT_EQ(settings.*c.binding, c.newKey);
        EXPECT_EQ(shownTexts()[c.downs], c.shown);
    }
}

// Leaving the screen ends a capture that still waits: a letter pressed on the main menu, or on the options
// screen entered again, binds nothing.
TEST_F(OptionsTest, LeavingDuringACaptureEndsItAndKeepsEveryBinding) {
    struct Case {
        const char* what;
        std::vector<int> leave;
    };
    // Both ways out use keys pressed while the capture waits, so neither Escape nor the confirming
    // Return may be bound. Five Downs lead from entry 0 to the return entry.
    const Case cases[] = {
        {"Escape", {ESC}},
        {"the return entry", {DOWN, DOWN, DOWN, DOWN, DOWN, RET}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings = defaultSettings;
        enter(OPTIONS);
        tap(RET);
        ASSERT_TRUE(rebindActive);
        tapAll(c.leave);
        EXPECT_EQ(currentScene, MAIN_MENU);
        EXPECT_FALSE(rebindActive);
        tap(SDL_SCANCODE_Q);
        EXPECT_EQ(currentScene, MAIN_MENU);
        enter(OPTIONS);
        tap(SDL_SCANCODE_V);
        tap(ESC);
        // The file is read after the second visit, so a late capture of Q or V would show up in
        // it. A missing file fails as well, since an empty optional never equals a byte image.
        EXPECT_EQ(readBytes(settingsPath()), settingsImage(defaultSettings));
        EXPECT_EQ(settings.shootKey, defaultSettings.shootKey);
        EXPECT_EQ(settings.jumpKey, defaultSettings.jumpKey);
        EXPECT_EQ(settings.secondaryKey, defaultSettings.secondaryKey);
    }
}

TEST_F(OptionsTest, LeavingAlwaysWritesTheSettings) {
    struct Case {
        const char* what;
        std::vector<int> keys;
        Settings saved;
    };
    // In the last case Return and W rebind shoot to scancode 26, jump and secondary keep 27 and 6,
    // one Left takes the music from 50 to 40, and two Rights take the effects from 50 to 70.
    const Case cases[] = {
        {"Escape, nothing changed", {ESC}, defaultSettings},
        {"the return entry", {DOWN, DOWN, DOWN, DOWN, DOWN, RET}, defaultSettings},
        {"after changes", {RET, SDL_SCANCODE_W, DOWN, DOWN, DOWN, LEFT, DOWN, RIGHT, RIGHT, ESC}, {26, 27, 6, 40, 70}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings = defaultSettings;
        // Without the removal, a file left by the previous case could satisfy the check even if
        // this exit wrote nothing. Removing a file that does not exist is not an error.
        std::filesystem::remove("assets/data/settings.zelk");
        enter(OPTIONS);
        tapAll(c.keys);
        EXPECT_EQ(currentScene, MAIN_MENU);
        EXPECT_EQ(readBytes("assets/data/settings.zelk"), settingsImage(c.saved));
    }
}

}  // namespace
