// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenFixture.h"
#include "support/ByteFiles.h"

#include "core/Input.h"
#include "core/RecordedRun.h"
#include "core/SceneMachine.h"
#include "core/Settings.h"

#include <SDL.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace {

constexpr int DOWN = SDL_SCANCODE_DOWN, LEFT = SDL_SCANCODE_LEFT, RET = SDL_SCANCODE_RETURN, Q = SDL_SCANCODE_Q;

class MenuReplayTest : public ScreenTest {
protected:
    // What a frame of the front end shows and keeps: the scene, every text on screen and the settings.
    static std::string frameState() {
        std::string state = std::to_string(currentScene) + (rebindActive ? " waiting" : "");
        for (const std::string& text : shownTexts()) state += "|" + text;
        char raw[sizeof settings];
        std::memcpy(raw, &settings, sizeof settings);
        return state + "|" + std::string(raw, sizeof raw);
    }
};

// Into the options, Q bound to fire, the music a step down, and back to the main menu, which saves.
const std::vector<int> optionsVisit = {RET, DOWN, DOWN, RET, RET, Q, DOWN, DOWN, DOWN, LEFT, DOWN, DOWN, RET};

// The menus, the press latches and a rebind replay from the file alone: the replay starts from its own copy
// of the settings, not the ones in memory, keys pressed meanwhile neither move a menu nor get bound, and the
// settings file the options screen saves on leaving is left alone, since what the replay plays with is the
// recording's.
TEST_F(MenuReplayTest, MenusAndARebindReplayFromTheFileAndLeaveTheSettingsFileAlone) {
    const auto file = folder->path() / "menus.kvxr";
    const auto settingsFile = folder->path() / settingsPath();
    ASSERT_EQ(startRecording(file), "");
    beginRecordedRun();
    std::vector<std::string> recorded;
    for (int scancode : optionsVisit) {
        for (bool down : {true, false}) {
            pushKey(scancode, down);
            stepFrame();
            recorded.push_back(frameState());
        }
    }
    finishRecordedRun();
    ASSERT_EQ(currentScene, MAIN_MENU);
    ASSERT_EQ(shootKey, Q);
    ASSERT_EQ(musicVolume, 40);
    ASSERT_TRUE(std::filesystem::exists(settingsFile));
    std::filesystem::remove(settingsFile);

    resetGameState(TITLE_SCREEN);
    settings = {SDL_SCANCODE_A, SDL_SCANCODE_B, SDL_SCANCODE_C, 90, 90};
    auto read = readRecording(file);
    ASSERT_TRUE(std::holds_alternative<Recording>(read)) << std::get<std::string>(read);
    startReplay(std::move(std::get<Recording>(read)));
    beginRecordedRun();
    for (size_t frame = 0; frame < recorded.size(); ++frame) {
        for (int noise : {SDL_SCANCODE_W, SDL_SCANCODE_ESCAPE, SDL_SCANCODE_UP}) pushKey(noise, frame % 2 == 0);
        stepFrame();
        ASSERT_EQ(frameState(), recorded[frame]) << "frame " << frame;
    }
    EXPECT_EQ(shootKey, Q);
    EXPECT_EQ(musicVolume, 40);
    EXPECT_FALSE(std::filesystem::exists(settingsFile));
}

}  // namespace
