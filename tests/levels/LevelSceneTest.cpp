// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/GameHarness.h"
#include "support/StandInAudio.h"
#include "support/StdoutCapture.h"
#include "support/WorldFixture.h"

#include "core/Assets.h"
#include "core/FrameTimer.h"
#include "core/Input.h"
#include "core/SceneMachine.h"
#include "core/Settings.h"
#include "levels/LevelRun.h"
#include "levels/LevelScene.h"
#include "player/Player.h"
#include "render/UIScene.h"
#include "render/VerticalMenu.h"
#include "world/GameWorld.h"

#include <SDL.h>

#include <string>

namespace {

// Drives whole levels through the real frame loop with pushed key, pad and window events, then
// reads the global run state and the UI scene. It covers what a level resets when it loads, where
// the HUD stands and what it shows, and the ways into and out of the pause. The helpers decide how
// input is spread over frames, which matters because several tests depend on which frame, and
// which order within a frame, an event is handled in. World motion is observed through a falling
// body or the player.
class LevelSceneTest : public GameTest {
protected:
    void TearDown() override { resetGameState(TITLE_SCREEN); }

    // The cast is unchecked, so call this only while currentScene is a level. It follows
    // currentScene, so after a scene change it no longer gives the level that was left.
    static LevelScene& level() { return *static_cast<LevelScene*>(sceneTable[currentScene]); }

    // Steps one frame after loading, so the level has already run once when a test begins.
    static void enter(int scene) {
        resetGameState(scene);
        stepFrame();
    }
    // The press and the release get a frame each, so a tap costs two frames and a second tap of
    // the same key counts as a new press.
    static void tap(int scancode) {
        pushKey(scancode, true);
        stepFrame();
        pushKey(scancode, false);
        stepFrame();
    }
    // Unlike a row of taps, this puts all the presses into one frame, to test what happens when
    // keys compete.
    static void press(std::initializer_list<int> scancodes) {
        for (const int scancode : scancodes) pushKey(scancode, true);
        stepFrame();
        for (const int scancode : scancodes) pushKey(scancode, false);
        stepFrame();
    }
    // A missing label gives a text of its own instead of ending the test, so the comparison fails
    // with a readable message.
    static std::string textOf(int id) {
        const auto found = uiScene->texts.find(id);
        return found == uiScene->texts.end() ? "<none>" : found->second->text;
    }
    static bool showsText(const std::string& text) {
        for (const auto& [id, label] : uiScene->texts)
            if (label->text == text) return true;
        return false;
    }
    // A falling body dropped into the level: it shows whether the world moves.
    static Recorder* dropBody() {
        // Starts at height 150 and moves down at 30, so a running world lowers its y and a paused
        // one leaves it as it is.
        Recorder* body = new Recorder(Transform(200, 150, 10, 10, 0.5f, 1));
        body->addBodyBox(false, true);
        body->velocity = Vec2(0, -30);
        gameWorld->addObject(ENEMY, body);
        return body;
    }
};

TEST_F(LevelSceneTest, EveryLevelStartsAFreshRunWithItsHud) {
    struct Case {
        int scene;
        const char* title;
        int lives;
        int followMode;
        bool scoreAndLives;
    };
    const Case cases[] = {
        {LEVEL1, "LEVEL-1", 3, 0, true},
        {LEVEL1_HARD, "LEVEL-1", 3, 0, true},
        {LEVEL2, "LEVEL-2", 3, 0, true},
        {SURVIVAL, "SURVIVE", 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The state is spoiled first with values that differ from the expected ones, so the checks
        // below pass only if loading the level really sets them again.
        score = 77;
        lives = 0;
        grenades = 2;
        ammo = 5;
        paused = playerHit = cameraLocked = true;
        camera.position = cameraTarget.position = Vec2(900, 500);
        resetGameState(c.scene);
        EXPECT_EQ(score, 0);
        EXPECT_EQ(lives, c.lives);
        EXPECT_EQ(grenades, 10);
        EXPECT_EQ(ammo, 0);
        EXPECT_FALSE(paused);
        EXPECT_FALSE(playerHit);
        EXPECT_FALSE(cameraLocked);
        EXPECT_EQ(cameraFollowMode, c.followMode);
        EXPECT_FLOAT_EQ(camera.position.x, 152);
        EXPECT_FLOAT_EQ(cameraTarget.position.y, 112);
        EXPECT_EQ(level().pauseMenu, nullptr);
        ASSERT_EQ(gameWorld->screenEdgeBoxes.size(), 3u);
        // Placed from the start camera: the right wall 5 units past x 304.
        EXPECT_FLOAT_EQ(gameWorld->screenEdgeBoxes[RIGHT_WALL].transform.position.x, 309);

        stepFrame();
        EXPECT_TRUE(showsText(c.title));
        // An ammo count of 0 is shown as a pair of brackets and not as a digit.
        EXPECT_EQ(textOf(level().ammoLabel), "[]");
        EXPECT_EQ(textOf(level().grenadesLabel), "10");
        // One frame is a sixtieth of a second, 0.0166, and the hundredths are cut off, not
        // rounded.
        EXPECT_EQ(textOf(level().timeLabel), "00:00.01");
        // Compared with the flag instead of expected to be true, so in SURVIVAL the same line
        // proves that the label is absent.
        EXPECT_EQ(showsText("SCORE:0"), c.scoreAndLives);
        EXPECT_EQ(showsText("LIVES:3"), c.scoreAndLives);
        // The time stands where the score would: on the top row at the right.
        const TextLabel* time = uiScene->texts.at(level().timeLabel);
        EXPECT_FLOAT_EQ(time->position.y, c.scoreAndLives ? -16 : -4);
        ASSERT_NE(uiScene->topElement, nullptr);
        EXPECT_FLOAT_EQ(uiScene->topElement->transform->size.x, 304);
        EXPECT_FLOAT_EQ(uiScene->topElement->transform->size.y, 225);
    }
}

TEST_F(LevelSceneTest, TheHudAndThePauseWindowStandWhereTheyBelong) {
    enter(LEVEL1);
    tap(SDL_SCANCODE_ESCAPE);
    struct Label {
        const char* what;
        int id;
        Vec2 position, anchor, align;
        bool primaryFont;
    };
    const Vec2 topLeft(0, 0), topRight(1, 0), centre(0.5f, 0.5f);
    // The title is found by its text. If no label matches, -1 stays and is left for the count
    // check below to reject.
    int title = -1;
    for (const auto& [id, label] : uiScene->texts)
        if (label->text == "LEVEL-1") title = id;
    // Anchors count downwards from the top-left corner, but offsets count upwards. So {-4, -4} at
    // the top right means 4 units left and 4 down, and {0, 4} at anchor y 1 lifts the title 4
    // units off the bottom edge.
    const Label labels[] = {
        {"score", level().scoreLabel, {-4, -4}, topRight, topRight, true},
        {"time", level().timeLabel, {-4, -16}, topRight, topRight, true},
        {"ammunition", level().ammoLabel, {20, -17}, topLeft, centre, false},
        {"grenades", level().grenadesLabel, {51, -17}, topLeft, centre, false},
        {"lives", level().livesLabel, {4, -27}, topLeft, topLeft, true},
        {"title", title, {0, 4}, {0.5f, 1}, {0.5f, 1}, true},
        {"pause title", level().pauseTitleLabel, {0, 29}, centre, {0.5f, 0}, false},
    };
    for (const Label& l : labels) {
        SCOPED_TRACE(l.what);
        // Ends the test when the label is missing, before at() would throw for the same id.
        ASSERT_EQ(uiScene->texts.count(l.id), 1u);
        const TextLabel& label = *uiScene->texts.at(l.id);
        EXPECT_FLOAT_EQ(label.position.x, l.position.x);
        EXPECT_FLOAT_EQ(label.position.y, l.position.y);
        EXPECT_FLOAT_EQ(label.anchor.x, l.anchor.x);
        EXPECT_FLOAT_EQ(label.anchor.y, l.anchor.y);
        EXPECT_FLOAT_EQ(label.align.x, l.align.x);
        EXPECT_FLOAT_EQ(label.align.y, l.align.y);
        EXPECT_TRUE(label.firstRowSet);
        EXPECT_EQ(label.primaryFont, l.primaryFont);
    }
    struct Picture {
        const char* what;
        int id;
        int texture;
        Transform transform;
        Vec2 anchor;
    };
    // The weapon panel is the first picture the level puts on the screen.
    const Picture pictures[] = {
        {"weapon panel", uiScene->elements.begin()->first, TEX_AMMO, Transform(4, -4, 62, 19, 0, 0), topLeft},
        {"pause window", level().pausePanel, TEX_WINDOW, Transform(0, 0, 160, 68, 0.5f, 0.5f), centre},
    };
    for (const Picture& p : pictures) {
        SCOPED_TRACE(p.what);
        ASSERT_EQ(uiScene->elements.count(p.id), 1u);
        const UIElement* found = uiScene->elements.at(p.id);
        EXPECT_EQ(found->texture, textures[p.texture]);
        // The offset is compared with basePosition, while size and pivot are read from the
        // element's own transform.
        EXPECT_FLOAT_EQ(found->basePosition.x, p.transform.position.x);
        EXPECT_FLOAT_EQ(found->basePosition.y, p.transform.position.y);
        EXPECT_FLOAT_EQ(found->ownedTransform->size.x, p.transform.size.x);
        EXPECT_FLOAT_EQ(found->ownedTransform->size.y, p.transform.size.y);
        EXPECT_FLOAT_EQ(found->ownedTransform->pivot.x, p.transform.pivot.x);
        EXPECT_FLOAT_EQ(found->ownedTransform->pivot.y, p.transform.pivot.y);
        EXPECT_FLOAT_EQ(found->anchor.x, p.anchor.x);
        EXPECT_FLOAT_EQ(found->anchor.y, p.anchor.y);
        EXPECT_EQ(found->sourceRect, nullptr) << "the whole texture";
    }
}

TEST_F(LevelSceneTest, TheHudFollowsTheRunEveryFrameAlsoWhilePaused) {
    enter(LEVEL1);
    tap(SDL_SCANCODE_ESCAPE);
    ASSERT_TRUE(paused);
    // Set directly while the world stands still, so the labels can change only if the HUD is
    // refreshed during a pause too.
    score = 1200;
    lives = 2;
    ammo = 25;
    grenades = 7;
    runTime = 61.257f;
    timerRunning = false;
    stepFrame();
    EXPECT_EQ(textOf(level().scoreLabel), "SCORE:1200");
    EXPECT_EQ(textOf(level().livesLabel), "LIVES:2");
    EXPECT_EQ(textOf(level().ammoLabel), "25");
    EXPECT_EQ(textOf(level().grenadesLabel), "7");
    // 61.257 seconds are one minute and 1.257 seconds, and the last digit is cut off.
    EXPECT_EQ(textOf(level().timeLabel), "01:01.25");
}

TEST_F(LevelSceneTest, RunTimesReadAsMinutesSecondsAndHundredths) {
    // The rows cover the edges of the format: 0.999 must not round up to a full second, 599.5 is
    // the last half second before ten minutes, and 6000.25 shows that the minutes may grow to
    // three digits.
    const std::pair<float, const char*> cases[] = {
        {0, "00:00.00"}, {0.999f, "00:00.99"}, {61.257f, "01:01.25"}, {599.5f, "09:59.50"}, {6000.25f, "100:00.25"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(formatRunTime(seconds), text) << seconds;
}

TEST_F(LevelSceneTest, EscapePausesTheWorldAndTheTimerAndEscapeAgainResumes) {
    enter(LEVEL1);
    Recorder* body = dropBody();
    stepFrames(10);
    const float timeBefore = runTime;
    pushKey(SDL_SCANCODE_ESCAPE, true);
    stepFrame();  // the frame that pauses still runs at full speed
    const float y = body->transform.position.y;
    const float pausedAt = runTime;
    // The clock still moved in the pausing frame, so the standstill below is measured from the
    // values read after it, not from timeBefore.
    EXPECT_GT(pausedAt, timeBefore);
    EXPECT_TRUE(paused);
    EXPECT_EQ(timeScale, 0.0f);
    EXPECT_TRUE(showsText("PAUSE"));
    EXPECT_TRUE(showsText("CONTINUE"));
    EXPECT_TRUE(showsText("RETURN TO MENU"));
    pushKey(SDL_SCANCODE_ESCAPE, false);
    stepFrames(30);
    EXPECT_FLOAT_EQ(body->transform.position.y, y);
    EXPECT_FLOAT_EQ(runTime, pausedAt);

    tap(SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(paused);
    EXPECT_EQ(timeScale, 1.0f);
    EXPECT_EQ(level().pauseMenu, nullptr);
    EXPECT_FALSE(showsText("PAUSE"));
    stepFrames(10);
    // The body falls on from the height where it was held, and the clock goes on from pausedAt.
    EXPECT_LT(body->transform.position.y, y);
    EXPECT_GT(runTime, pausedAt);
}

TEST_F(LevelSceneTest, LosingTheWindowPausesAsEscapeWouldAndNeverResumes) {
    struct Case {
        const char* what;
        int windowEvent;
        bool pausedBefore;
        bool escapeToo;  // Escape pressed in the same frame
    };
    const Case cases[] = {
        {"focus lost", SDL_WINDOWEVENT_FOCUS_LOST, false, false},
        {"minimised", SDL_WINDOWEVENT_MINIMIZED, false, false},
        {"focus lost while paused", SDL_WINDOWEVENT_FOCUS_LOST, true, false},
        {"minimised while paused", SDL_WINDOWEVENT_MINIMIZED, true, false},
        {"focus lost with Escape", SDL_WINDOWEVENT_FOCUS_LOST, false, true},
        {"focus lost with Escape while paused", SDL_WINDOWEVENT_FOCUS_LOST, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enter(LEVEL1);
        stepFrames(5);
        if (c.pausedBefore) tap(SDL_SCANCODE_ESCAPE);
        pushWindowEvent(c.windowEvent);
        // Escape alone would resume a paused level. In the last row it meets the lost focus in one
        // frame, and the level has to end up paused all the same.
        if (c.escapeToo) pushKey(SDL_SCANCODE_ESCAPE, true);
        stepFrame();
        EXPECT_TRUE(paused);
        EXPECT_EQ(timeScale, 0.0f);
        ASSERT_NE(level().pauseMenu, nullptr);
        EXPECT_TRUE(showsText("PAUSE"));
        // Released before the tap further down, so that the tap is a new press and not a key still
        // held.
        pushKey(SDL_SCANCODE_ESCAPE, false);
        pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
        stepFrames(3);
        EXPECT_TRUE(paused) << "coming back does not resume";
        tap(SDL_SCANCODE_ESCAPE);
        EXPECT_FALSE(paused) << "one Escape resumes";
    }
}

TEST_F(LevelSceneTest, LosingTheWindowOutsideALevelChangesNothing) {
    // One scene of each kind without a pause; both window events arrive in the same frame, and
    // neither the scene nor the time scale may react.
    for (const int scene : {TITLE_SCREEN, MAIN_MENU, OPTIONS, GAME_OVER}) {
        SCOPED_TRACE(scene);
        resetGameState(scene);
        stepFrame();
        pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
        pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        stepFrames(2);
        EXPECT_EQ(currentScene, scene);
        EXPECT_FALSE(paused);
        EXPECT_EQ(timeScale, 1.0f);
    }
}

TEST_F(LevelSceneTest, TheStartButtonPausesAndResumesALevel) {
    enter(LEVEL1);
    // The same press is made twice: the first has to pause and the second has to resume. The
    // release gets its own frame, so the second one counts as new.
    for (const bool pausedAfter : {true, false}) {
        pushPadButton(0, SDL_CONTROLLER_BUTTON_START, true);
        stepFrame();
        pushPadButton(0, SDL_CONTROLLER_BUTTON_START, false);
        stepFrame();
        EXPECT_EQ(paused, pausedAfter);
        EXPECT_EQ(currentScene, LEVEL1);
    }
}

TEST_F(LevelSceneTest, ContinueResumesAndEndsASlowMotion) {
    struct Case {
        const char* what;
        std::initializer_list<int> keys;
    };
    const Case cases[] = {
        {"shoot", {static_cast<int>(defaultSettings.shootKey)}},
        {"return", {SDL_SCANCODE_RETURN}},
        {"down, up, return", {SDL_SCANCODE_DOWN, SDL_SCANCODE_UP, SDL_SCANCODE_RETURN}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enter(LEVEL1);
        timeScale = 1.0f / 3;  // the last life's slow motion
        tap(SDL_SCANCODE_ESCAPE);
        for (const int key : c.keys) tap(key);
        EXPECT_FALSE(paused);
        // Resuming sets full speed and does not bring back the third that was in force before the
        // pause.
        EXPECT_EQ(timeScale, 1.0f);
        EXPECT_EQ(level().pauseMenu, nullptr);
        EXPECT_FALSE(showsText("PAUSE"));
        EXPECT_EQ(currentScene, LEVEL1);
    }
}

TEST_F(LevelSceneTest, ContinueChosenWithTheShootKeyAlsoFiresOnceWhenPlayResumes) {
    enter(LEVEL1);
    stepFrames(10);
    tap(SDL_SCANCODE_ESCAPE);
    pushKey(settings.shootKey, true);
    // Single steps instead of a tap, because the frame that closes the menu and the frame that
    // fires are checked separately while the key stays down.
    stepFrame();
    ASSERT_FALSE(paused);
    EXPECT_TRUE(gameWorld->objects[PLAYER_SHOT].empty()) << "the player was still paused in that frame";
    stepFrame();
    ASSERT_EQ(gameWorld->objects[PLAYER_SHOT].size(), 1u);
    // The id is kept because a count of one would also fit a first bullet that had gone and a
    // second one fired in its place.
    const uint32_t bullet = gameWorld->objects[PLAYER_SHOT].begin()->first;
    stepFrames(10);  // the key is still held
    ASSERT_EQ(gameWorld->objects[PLAYER_SHOT].size(), 1u);
    EXPECT_EQ(gameWorld->objects[PLAYER_SHOT].begin()->first, bullet);
    pushKey(settings.shootKey, false);
}

TEST_F(LevelSceneTest, ShootAndReturnTogetherActOnceAndOnlyShootsLatchIsTaken) {
    enter(LEVEL1);
    tap(SDL_SCANCODE_ESCAPE);
    pushKey(settings.shootKey, true);
    pushKey(SDL_SCANCODE_RETURN, true);
    stepFrame();
    EXPECT_FALSE(paused);
    // Both keys confirm, but the menu acts once and marks only the shoot key as used; the press of
    // Return stays unmarked.
    EXPECT_TRUE(latchShoot);
    EXPECT_FALSE(latchReturn);
}

TEST_F(LevelSceneTest, ContinueAndEscapeInOneFramePauseAgainAtOnce) {
    enter(LEVEL1);
    tap(SDL_SCANCODE_ESCAPE);
    // CONTINUE is handled before Escape: it closes the window, and Escape then finds a running
    // level and opens a new one. In the other order the level would end up running.
    press({SDL_SCANCODE_RETURN, SDL_SCANCODE_ESCAPE});
    EXPECT_TRUE(paused);
    EXPECT_EQ(timeScale, 0.0f);
    ASSERT_NE(level().pauseMenu, nullptr);
    EXPECT_TRUE(showsText("PAUSE"));
}

TEST_F(LevelSceneTest, ReturnToMenuStartsTheMenuThemeAndLeavesNextFrame) {
    StandInAudio audio;
    enter(LEVEL1);
    tap(SDL_SCANCODE_ESCAPE);
    tap(SDL_SCANCODE_DOWN);
    // Silenced after the level has loaded, so a menu theme heard below can only come from choosing
    // RETURN TO MENU.
    audio.silence();
    pushKey(SDL_SCANCODE_RETURN, true);
    stepFrame();
    EXPECT_TRUE(audio.menuThemePlaying());
    // The choice only asks for the scene; the change itself happens in the next frame, so the
    // level is still current here.
    EXPECT_EQ(pendingScene, MAIN_MENU);
    EXPECT_EQ(currentScene, LEVEL1);
    EXPECT_EQ(level().pauseMenu, nullptr);
    EXPECT_FALSE(showsText("PAUSE"));
    stepFrame();
    EXPECT_EQ(currentScene, MAIN_MENU);
    EXPECT_EQ(timeScale, 1.0f);  // reset by the main menu's load
    EXPECT_EQ(gameWorld->screenEdgeBoxes.size(), 0u);
}

TEST_F(LevelSceneTest, ReturnToMenuWithEscapeInTheSameFrameReportsTheTwiceRemovedPauseWindow) {
    enter(LEVEL1);
    tap(SDL_SCANCODE_ESCAPE);
    // Read now because the expected output carries this id and the label is gone by then.
    const int title = level().pauseTitleLabel;
    tap(SDL_SCANCODE_DOWN);
    StdoutCapture out;
    pushKey(SDL_SCANCODE_RETURN, true);
    pushKey(SDL_SCANCODE_ESCAPE, true);
    stepFrame();
    EXPECT_EQ(out.take(), "REMOVE ELEMENT ERROR\nREMOVE TEXT ERROR: " + std::to_string(title) + "\n");
    EXPECT_FALSE(paused);
    EXPECT_EQ(pendingScene, MAIN_MENU);
}

TEST_F(LevelSceneTest, OnlyLevel1TimersHeedTheStoppedTimer) {
    // The flag says whether the clock goes on after timerRunning is cleared: both versions of
    // level 1 stop, while LEVEL2 and SURVIVAL run on.
    const std::pair<int, bool> cases[] = {{LEVEL1, false}, {LEVEL1_HARD, false}, {LEVEL2, true}, {SURVIVAL, true}};
    for (const auto& [scene, runs] : cases) {
        SCOPED_TRACE(scene);
        enter(scene);
        timerRunning = false;
        const float before = runTime;
        stepFrames(6);
        EXPECT_EQ(runTime > before, runs);
    }
}

TEST_F(LevelSceneTest, LeavingWhilePausedFreesThePauseMenu) {
    enter(LEVEL2);
    tap(SDL_SCANCODE_ESCAPE);
    ASSERT_NE(level().pauseMenu, nullptr);
    // Taken before the switch, because level() would afterwards cast the main menu's scene.
    LevelScene& left = level();
    switchScene(MAIN_MENU);
    EXPECT_EQ(left.pauseMenu, nullptr);
    EXPECT_FALSE(showsText("CONTINUE"));
}

TEST_F(LevelSceneTest, APauseInTheMiddleOfARunHoldsThePlayerAndTheClockUntilContinue) {
    enter(LEVEL1);
    const GameObject& player = *gameWorld->player;
    pushKey(SDL_SCANCODE_RIGHT, true);
    // A second of running first, so the distance measured next starts from a player already on the
    // move.
    stepFrames(60);
    const float runningFrom = player.transform.position.x;
    stepFrames(30);
    EXPECT_GT(player.transform.position.x, runningFrom + 30);

    tap(SDL_SCANCODE_ESCAPE);
    const float x = player.transform.position.x;
    const float cameraX = camera.position.x;
    const float time = runTime;
    // Two seconds with the key held: neither the player, the camera nor the clock may take up the
    // input.
    stepFrames(120);  // Right is still held
    EXPECT_FLOAT_EQ(player.transform.position.x, x);
    EXPECT_FLOAT_EQ(camera.position.x, cameraX);
    EXPECT_FLOAT_EQ(runTime, time);
    EXPECT_EQ(textOf(level().timeLabel), formatRunTime(time));

    tap(SDL_SCANCODE_RETURN);  // CONTINUE
    stepFrames(30);
    EXPECT_GT(player.transform.position.x, x + 30);
    // Thirty frames are exactly half a second, so the check needs the tap's second frame, which
    // already runs, to get past 0.5.
    EXPECT_GT(runTime, time + 0.5f);
    pushKey(SDL_SCANCODE_RIGHT, false);
}

}  // namespace
