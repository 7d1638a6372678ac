// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/GameHarness.h"

#include "core/Application.h"
#include "core/Input.h"
#include "core/Scene.h"
#include "core/SceneMachine.h"
#include "core/Sound.h"

#include <SDL_scancode.h>

#include <optional>
#include <string>
#include <vector>

namespace {

std::vector<std::string> calls;
std::optional<bool> musicPlayingAtLoad;

// Stands in for a real scene and writes down what the machine asks of it.
class RecordingScene final : public Scene {
public:
    explicit RecordingScene(int id) : id(id) {}
    void load() override {
        calls.push_back("load " + std::to_string(id));
        // Read before the base class loads, so it shows the state the machine left and not one set
        // by loading.
        musicPlayingAtLoad = sound->musicPlaying;
        Scene::load();
    }
    // Does not call the base class: only the fact and order of updates matter here.
    void update() override { calls.push_back("update " + std::to_string(id)); }
    void unload() override {
        calls.push_back("unload " + std::to_string(id));
        Scene::unload();
    }

private:
    int id;
};

class SceneMachineTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        for (int id = 0; id < sceneCount; ++id) {
            recorders.emplace_back(id);
            realScenes[id] = sceneTable[id];
        }
        for (int id = 0; id < sceneCount; ++id) sceneTable[id] = &recorders[id];
    }
    void TearDown() override {
        for (int id = 0; id < sceneCount; ++id) sceneTable[id] = realScenes[id];
    }

    std::vector<RecordingScene> recorders;
    Scene* realScenes[sceneCount]{};
};

// The defaults describe a quiet frame: no request (-1), no key down and nothing won or lost.
struct Start {
    int scene;
    int pending = -1;
    bool escape = false, ret = false;
    bool latchEscape = false, latchReturn = false;
    bool gameOver = false, levelCleared = false;
};

// The cases fill this by position: calls, quit, last requested scene, then the two latches.
// Whatever is left out must still have its default after the step.
struct Outcome {
    std::vector<std::string> calls;
    bool quit = false;
    int lastRequested = MAIN_MENU;
    bool latchEscape = false, latchReturn = false;
};

TEST_F(SceneMachineTest, TransitionRules) {
    struct Case {
        const char* what;
        Start start;
        Outcome outcome;
    };
    // Only a request changes lastRequestedScene. Escape in the main menu loads scene 0, yet the
    // value stays at the MAIN_MENU set before the step. A latch is set when a rule uses the key,
    // which is why Escape during a level or a requested switch leaves it false. On the title
    // screen both keys are handled in one frame, while in the credits Escape comes first and
    // Return's latch stays clear.
    const Case cases[] = {
        {"a request switches and the new scene updates in the same frame", {.scene = TITLE_SCREEN, .pending = OPTIONS},
         {{"unload 0", "load 5", "update 5"}, false, OPTIONS}},
        {"a request for the current scene reloads it", {.scene = MAIN_MENU, .pending = MAIN_MENU},
         {{"unload 1", "load 1", "update 1"}, false, MAIN_MENU}},
        {"a request skips the key rules of that frame", {.scene = TITLE_SCREEN, .pending = CREDITS_SCREEN, .escape = true},
         {{"unload 0", "load 14", "update 14"}, false, CREDITS_SCREEN}},
        {"title: Escape quits", {.scene = TITLE_SCREEN, .escape = true}, {{"update 0"}, true, MAIN_MENU, true}},
        {"title: Return opens the main menu and consumes the press", {.scene = TITLE_SCREEN, .ret = true},
         {{"unload 0", "load 1", "update 1"}, false, MAIN_MENU, false, true}},
        {"title: Escape and Return together quit and open the menu", {.scene = TITLE_SCREEN, .escape = true, .ret = true},
         {{"unload 0", "load 1", "update 1"}, true, MAIN_MENU, true, true}},
        {"title: a held Escape already seen does not quit",
         {.scene = TITLE_SCREEN, .escape = true, .latchEscape = true}, {{"update 0"}, false, MAIN_MENU, true}},
        {"main menu: Escape to the title", {.scene = MAIN_MENU, .escape = true},
         {{"unload 1", "load 0", "update 0"}, false, MAIN_MENU, true}},
        {"main menu: Return is the menu's own", {.scene = MAIN_MENU, .ret = true}, {{"update 1"}}},
        {"level select: Escape to the main menu", {.scene = LEVEL_SELECT, .escape = true},
         {{"unload 2", "load 1", "update 1"}, false, MAIN_MENU, true}},
        {"difficulty select: Escape to the level select", {.scene = DIFFICULTY_SELECT, .escape = true},
         {{"unload 3", "load 2", "update 2"}, false, MAIN_MENU, true}},
        {"leaderboard select: Escape to the main menu", {.scene = LEADERBOARD_SELECT, .escape = true},
         {{"unload 4", "load 1", "update 1"}, false, MAIN_MENU, true}},
        {"options: Escape to the main menu", {.scene = OPTIONS, .escape = true},
         {{"unload 5", "load 1", "update 1"}, false, MAIN_MENU, true}},
        {"game over: Escape to the main menu", {.scene = GAME_OVER, .escape = true},
         {{"unload 10", "load 1", "update 1"}, false, MAIN_MENU, true}},
        {"leaderboard: Escape to the main menu", {.scene = LEADERBOARD, .escape = true},
         {{"unload 12", "load 1", "update 1"}, false, MAIN_MENU, true}},
        {"victory: no rule", {.scene = VICTORY_SCREEN, .escape = true, .ret = true}, {{"update 11"}}},
        {"retry: no rule", {.scene = RETRY, .escape = true, .gameOver = true}, {{"update 13"}}},
        {"level: Escape belongs to the pause menu", {.scene = LEVEL1, .escape = true}, {{"update 6"}}},
        {"level 1: game over", {.scene = LEVEL1, .gameOver = true}, {{"unload 6", "load 10", "update 10"}}},
        {"level 1 hard: cleared", {.scene = LEVEL1_HARD, .levelCleared = true},
         {{"unload 7", "load 11", "update 11"}}},
        {"level 2: game over wins over cleared", {.scene = LEVEL2, .gameOver = true, .levelCleared = true},
         {{"unload 8", "load 10", "update 10"}}},
        {"survival: game over to retry", {.scene = SURVIVAL, .gameOver = true}, {{"unload 9", "load 13", "update 13"}}},
        {"survival: cleared means nothing", {.scene = SURVIVAL, .levelCleared = true}, {{"update 9"}}},
        {"credits: Escape to the main menu", {.scene = CREDITS_SCREEN, .escape = true},
         {{"unload 14", "load 1", "update 1"}, false, MAIN_MENU, true}},
        {"credits: Return to the main menu", {.scene = CREDITS_SCREEN, .ret = true},
         {{"unload 14", "load 1", "update 1"}, false, MAIN_MENU, false, true}},
        {"credits: with both, only Escape's latch is used", {.scene = CREDITS_SCREEN, .escape = true, .ret = true},
         {{"unload 14", "load 1", "update 1"}, false, MAIN_MENU, true, false}},
    };
    for (const Case& c : cases) {
        // Every global the rules read is set again, since the previous case's step has changed
        // some of them.
        currentScene = c.start.scene;
        pendingScene = c.start.pending;
        lastRequestedScene = MAIN_MENU;
        quitRequested = false;
        keyEscape = c.start.escape;
        keyReturn = c.start.ret;
        latchEscape = c.start.latchEscape;
        latchReturn = c.start.latchReturn;
        gameOver = c.start.gameOver;
        levelCleared = c.start.levelCleared;
        calls.clear();

        sceneStep();
        EXPECT_EQ(calls, c.outcome.calls) << c.what;
        EXPECT_EQ(quitRequested, c.outcome.quit) << c.what;
        EXPECT_EQ(lastRequestedScene, c.outcome.lastRequested) << c.what;
        // A request lasts for one step and is gone afterwards, whether or not there was one.
        EXPECT_EQ(pendingScene, -1) << c.what;
        EXPECT_EQ(latchEscape, c.outcome.latchEscape) << c.what;
        EXPECT_EQ(latchReturn, c.outcome.latchReturn) << c.what;
    }
}

// Like the victory screen entered from a scene that is no game mode: it asks to leave while loading.
class LeavingScene : public Scene {
public:
    // Notes the last requested scene before the machine updates it, then makes its own request
    // from inside the load.
    void load() override {
        lastRequestedAtLoad = lastRequestedScene;
        pendingScene = MAIN_MENU;
        Scene::load();
    }
    int lastRequestedAtLoad = -1;
};

TEST_F(SceneMachineTest, ARequestMadeWhileLoadingIsAppliedNextFrame) {
    LeavingScene leaving;
    sceneTable[VICTORY_SCREEN] = &leaving;
    currentScene = OPTIONS;
    lastRequestedScene = OPTIONS;
    pendingScene = VICTORY_SCREEN;
    // For the request made in load() to survive this step, the machine must clear the old one
    // before loading. It must also update lastRequestedScene only after the load, or the new scene
    // would see itself there.
    sceneStep();
    EXPECT_EQ(currentScene, VICTORY_SCREEN);
    EXPECT_EQ(leaving.lastRequestedAtLoad, OPTIONS) << "the new scene still sees the mode it came from";
    EXPECT_EQ(lastRequestedScene, VICTORY_SCREEN);
    EXPECT_EQ(pendingScene, MAIN_MENU);
    // The second step finds MAIN_MENU pending and switches like for any other request, so one step
    // never goes through two requested scenes.
    sceneStep();
    EXPECT_EQ(currentScene, MAIN_MENU);
    EXPECT_EQ(lastRequestedScene, MAIN_MENU);
    EXPECT_EQ(pendingScene, -1);
}

TEST_F(SceneMachineTest, LeavingTheCreditsMutesTheMusicBeforeTheMenuLoads) {
    currentScene = CREDITS_SCREEN;
    sound->musicPlaying = true;
    keyReturn = true;
    sceneStep();
    EXPECT_EQ(currentScene, MAIN_MENU);
    // Checks the value seen during the load; one read after the step could not tell whether the
    // music was stopped before or after it.
    EXPECT_EQ(musicPlayingAtLoad, false);
}

TEST_F(SceneMachineTest, HeldEscapeBacksOutOnceUntilReleased) {
    currentScene = MAIN_MENU;
    keyEscape = true;
    sceneStep();
    EXPECT_EQ(currentScene, TITLE_SCREEN);
    // The key stays down, so these steps run the title's Escape rule with the latch already set.
    for (int frame = 0; frame < 3; ++frame) sceneStep();
    EXPECT_FALSE(quitRequested) << "the press that left the menu must not also quit";
    keyEscape = false;
    // The machine needs a step with the key up to clear the latch. Without it, the next press
    // would look like the same one still held.
    sceneStep();
    keyEscape = true;
    sceneStep();
    EXPECT_TRUE(quitRequested);
}

TEST_F(SceneMachineTest, KeyPressesReachTheMachineThroughTheFrameLoop) {
    // Goes through the event queue instead of setting keyReturn, so the input handling is tested
    // along with the machine.
    pushKey(SDL_SCANCODE_RETURN, true);
    // Drops what earlier tests logged, leaving only the calls of the single frame below.
    calls.clear();
    stepFrame();
    EXPECT_EQ(currentScene, MAIN_MENU);
    EXPECT_EQ(calls, (std::vector<std::string>{"unload 0", "load 1", "update 1"}));
}

}  // namespace
