// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenFixture.h"

#include "support/ByteFiles.h"

#include "core/Assets.h"
#include "core/Input.h"
#include "core/SaveData.h"
#include "core/SceneMachine.h"
#include "core/Sound.h"
#include "levels/LevelRun.h"
#include "render/GlyphTable.h"
#include "render/UIScene.h"
#include "screens/EndOfRun.h"
#include "screens/VictoryScreen.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace {

// Plays short runs through the running game and checks what follows them: the game-over, retry and
// victory screens, the leaderboard they can lead to, and the bytes written to the save file. Tests
// mostly begin with endRun, which enters a level, plants a time and score and raises an end flag,
// so that the following screen is already open when keys are tapped. Results are then read from
// the game's globals, the shown texts, the drawn pixels or the stored tables. Since the game state
// is global, tests that loop over cases carry it from one case to the next unless they reset it.
constexpr int DOWN = SDL_SCANCODE_DOWN, UP = SDL_SCANCODE_UP, RET = SDL_SCANCODE_RETURN, ESC = SDL_SCANCODE_ESCAPE;
constexpr int SHOOT = SDL_SCANCODE_Z;  // the default shoot key
const std::string above(1, glyphs::markerAbove), below(1, glyphs::markerBelow);

// Copies exactly three bytes, so `name` needs at least three; every other byte of the entry is
// zero from the initialiser.
LeaderboardEntry entry(const char* name, float value) {
    LeaderboardEntry e{};
    std::memcpy(e.name, name, 3);
    e.value = value;
    return e;
}

// The stored form of one row, eight bytes: three letters, a zero byte, then the float. "AAA" with
// 125.5 gives 'A' 'A' 'A' 0 and the four bytes of 125.5f.
Bytes entryBytes(const char* name, float value) {
    Bytes bytes(name, name + 3);
    bytes.push_back(0);
    appendFloat(bytes, value);
    return bytes;
}

// The running game with default tables, a white fade texture (the harness loads no pictures) and coded fonts.
class EndOfRunTest : public ScreenTest {
protected:
    void SetUp() override {
        // The base class sets up first and the texture is swapped afterwards; TearDown undoes this
        // in the reverse order.
        ScreenTest::SetUp();
        savedWhite = textures[TEX_WHITE];
        textures[TEX_WHITE] = solidTexture({255, 255, 255, 255});
    }
    void TearDown() override {
        // Frees only the texture made in SetUp. The saved pointer goes back before the base class
        // tears down, so nothing there meets a destroyed texture.
        SDL_DestroyTexture(textures[TEX_WHITE]);
        textures[TEX_WHITE] = savedWhite;
        ScreenTest::TearDown();
    }

    // Enters `level` the way its menu does, then ends the run after `seconds` with `flag` (gameOver or
    // levelCleared) and runs the first frame of the screen that follows.
    void endRun(int level, bool& flag, float seconds, int points = 0) {
        pendingScene = level;
        stepFrame();
        // Set only after the level's first frame, because starting a level puts the clock back and
        // would wipe the planted time.
        runTime = seconds;
        score = points;
        // `flag` refers to the game's own global, so the level sees it in the very next frame.
        flag = true;
        stepFrame();
        // Drops the sounds recorded so far, so that later questions about clicks or the theme
        // concern only what the test's own keys cause.
        audio->silence();
    }
    // The fade texture is plain white, so its colour modulation alone is the colour the fade draws
    // with.
    static SDL_Color fadeColour() {
        SDL_Color c{0, 0, 0, 255};
        SDL_GetTextureColorMod(textures[TEX_WHITE], &c.r, &c.g, &c.b);
        return c;
    }
    // The cast is unchecked and relies on the scene table holding a VictoryScreen in this slot.
    // Its letters belong to the current run only once the screen has been entered.
    static VictoryScreen& victory() { return *static_cast<VictoryScreen*>(sceneTable[VICTORY_SCREEN]); }
    // The first row of table `t`, or nothing while no file exists. A table takes 80 bytes, ten
    // rows of eight, so table 3 starts at byte 240. The file must reach at least to the end of
    // that row.
    std::optional<Bytes> storedTable(int t) const {
        const auto file = readBytes(folder->path() / dataPath());
        if (!file) return std::nullopt;
        return Bytes(file->begin() + 80 * t, file->begin() + 80 * t + 8);
    }

    // Constructed before SetUp runs and destroyed after TearDown, anew for each test, since every
    // test gets its own fixture object.
    DefaultTables tables;
    SDL_Texture* savedWhite = nullptr;
};

TEST_F(EndOfRunTest, LosingALevelOffersToRetryTheSameLevelAfresh) {
    for (int level : {LEVEL1, LEVEL1_HARD, LEVEL2}) {
        SCOPED_TRACE(level);
        endRun(level, gameOver, 42.0f);
        ASSERT_EQ(currentScene, GAME_OVER);
        EXPECT_EQ(shownTexts(), (std::vector<std::string>{"RETRY", "RETURN TO MENU"}));
        // Emptied so that the three lives below can only come from the retry.
        lives = 0;
        tap(SHOOT);
        EXPECT_EQ(currentScene, level);
        EXPECT_EQ(lastRequestedScene, level);
        EXPECT_EQ(lives, 3);
        EXPECT_FALSE(gameOver);
        // Not compared with zero, because the tap itself may run frames of the new level; it is
        // enough that the 42 seconds are gone.
        EXPECT_LT(runTime, 1.0f);
        EXPECT_FALSE(audio->clickHeard());
    }
}

// The run ends with a key still held from the fight: the screen that follows takes no choice from it, only
// from a press begun on the screen.
TEST_F(EndOfRunTest, AKeyHeldWhenTheRunEndsChoosesNothing) {
    // The last two fields are read for the victory screen only; the other rows hold fillers there.
    struct Case {
        const char* name;
        int level;
        bool cleared;
        int key;
        int screen;
        int afterAPress;
        const char* lettersAfter;  // the victory screen's name after that press
        int editingAfter;
    };
    const Case cases[] = {
        {"fire held into the game-over screen", LEVEL1, false, SHOOT, GAME_OVER, LEVEL1, "", 0},
        {"Return held into the game-over screen", LEVEL2, false, RET, GAME_OVER, LEVEL2, "", 0},
        {"fire held into the retry screen", SURVIVAL, false, SHOOT, RETRY, SURVIVAL, "", 0},
        {"fire held into the victory screen", LEVEL1, true, SHOOT, VICTORY_SCREEN, VICTORY_SCREEN, "AAA", 1},
        {"aim up held into the victory screen", LEVEL1, true, UP, VICTORY_SCREEN, VICTORY_SCREEN, "ZAA", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Pressed before the level is entered and not released, so the key is down throughout the
        // run and into the screen that follows.
        pushKey(c.key, true);
        // Both branches are variables of the same type, so the conditional yields the global
        // itself and endRun can set it through its reference.
        endRun(c.level, c.cleared ? levelCleared : gameOver, 30.0f);
        ASSERT_EQ(currentScene, c.screen);
        // A long hold must not count as a press either, so the screen gets sixty frames with the
        // key still down.
        stepFrames(60);
        EXPECT_EQ(currentScene, c.screen);
        if (c.screen == VICTORY_SCREEN) {
            EXPECT_EQ(victory().editIndex, 0);
            EXPECT_EQ(std::string(victory().letters, 3), "AAA");
        }
        // The release needs a frame of its own; without it the game would not see the key up
        // before the tap, and the tap would not be a new press.
        pushKey(c.key, false);
        stepFrame();
        tap(c.key);
        EXPECT_EQ(currentScene, c.afterAPress);
        if (c.screen == VICTORY_SCREEN) {
            EXPECT_EQ(std::string(victory().letters, 3), c.lettersAfter);
            EXPECT_EQ(victory().editIndex, c.editingAfter);
        }
        // The presses above leave the game in a level or on the victory screen; the next case
        // starts from the title instead.
        resetGameState(TITLE_SCREEN);
    }
}

TEST_F(EndOfRunTest, WaysBackToTheMenuAndTheirMusic) {
    struct Case {
        const char* name;
        int screen;
        std::vector<int> keys;
        int scene;
        bool themeStarted;
    };
    // The highlight stops at the last entry: on the two-entry game-over screen a second Down stays
    // on RETURN TO MENU, where wrapping would reach RETRY. The retry screen has three entries, so
    // two Downs are needed there. Escape leaves the game-over screen only; the retry and victory
    // screens ignore it.
    const Case cases[] = {
        {"game over, RETURN TO MENU", GAME_OVER, {DOWN, SHOOT}, MAIN_MENU, true},
        {"game over, Down past the end", GAME_OVER, {DOWN, DOWN, RET}, MAIN_MENU, true},
        {"game over, Escape", GAME_OVER, {ESC}, MAIN_MENU, false},
        {"retry, RETURN TO MENU", RETRY, {DOWN, DOWN, SHOOT}, MAIN_MENU, false},
        {"retry, Escape", RETRY, {ESC}, RETRY, false},
        {"victory, Escape", VICTORY_SCREEN, {ESC}, VICTORY_SCREEN, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.screen == RETRY) {
            endRun(SURVIVAL, gameOver, 10.0f);
        } else {
            endRun(LEVEL1, c.screen == GAME_OVER ? gameOver : levelCleared, 10.0f);
        }
        ASSERT_EQ(currentScene, c.screen);
        sound->musicPlaying = true;  // the game-over or stage-clear music of the run goes on
        tapAll(c.keys);
        EXPECT_EQ(currentScene, c.scene);
        EXPECT_EQ(audio->menuThemePlaying(), c.themeStarted);
        EXPECT_FALSE(audio->clickHeard());
        audio->silence();
    }
}

TEST_F(EndOfRunTest, EveryScreenBrightensFromBlackOverItsFirstSecondAndAnswersMeanwhile) {
    struct Case {
        const char* name;
        int level;
        // A pointer, so that a case can name the global flag which endRun then raises.
        bool* flag;
        int screen;
        int key;
    };
    const Case cases[] = {{"game over", LEVEL1, &gameOver, GAME_OVER, DOWN},
                          {"retry", SURVIVAL, &gameOver, RETRY, DOWN},
                          {"victory", LEVEL1, &levelCleared, VICTORY_SCREEN, UP}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        endRun(c.level, *c.flag, 30.0f);
        ASSERT_EQ(currentScene, c.screen);
        ASSERT_NE(uiScene->topElement, nullptr);
        EXPECT_EQ(uiScene->topElement->texture, textures[TEX_WHITE]);
        SDL_BlendMode blend;
        SDL_GetTextureBlendMode(textures[TEX_WHITE], &blend);
        // This mode multiplies the picture beneath by the texture's colour: black hides everything
        // and white changes nothing.
        EXPECT_EQ(blend, SDL_BLENDMODE_MOD);
        // The first frame has run: 1/60 s, 255/60 truncated.
        EXPECT_EQ(fadeColour(), (SDL_Color{4, 4, 4, 255}));
        const ScreenPixels dark = drawAndRead();
        // With a factor of 4/255 even a full channel of 255 comes out as 4, so no colour byte of
        // any pixel may exceed that.
        for (uint32_t pixel : dark.pixels) ASSERT_LE(std::max({pixel >> 16 & 0xff, pixel >> 8 & 0xff, pixel & 0xff}), 4u);
        // Together with the first frame this makes exactly half a second: 255 * 0.5 = 127.5,
        // truncated to 127.
        stepFrame(0.5f - 1.0f / 60);
        EXPECT_EQ(fadeColour(), (SDL_Color{127, 127, 127, 255}));
        tap(c.key);
        // A move during the fade: the highlight or the first letter has changed.
        if (c.screen == VICTORY_SCREEN) {
            EXPECT_EQ(victory().letters[0], 'Z');
        } else {
            // The highlighted entry uses the other font, so RETRY back in the primary font means
            // the highlight has moved off it.
            EXPECT_EQ(findText("RETRY")->primaryFont, true);
        }
        // More than 1.5 s have now passed; the colour has to stop at 255 rather than run on past
        // it.
        stepFrame(1.0f);
        EXPECT_EQ(fadeColour(), (SDL_Color{255, 255, 255, 255}));
    }
}

TEST_F(EndOfRunTest, SurvivalTimeCanBeSubmittedToTheSurvivalTable) {
    endRun(SURVIVAL, gameOver, 125.5f);
    ASSERT_EQ(currentScene, RETRY);
    // 125.5 s is two minutes and 5.5 seconds, hence 02:05.50.
    EXPECT_EQ(shownTexts(),
              (std::vector<std::string>{"RETRY", "SUBMIT CURRENT SCORE", "RETURN TO MENU", "TIME: 02:05.50"}));
    EXPECT_FLOAT_EQ(survivalTime, 125.5f);
    tapAll({DOWN, SHOOT});
    ASSERT_EQ(currentScene, VICTORY_SCREEN);
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"SURVIVAL", "SCORE: 0", "TIME: 02:05.50", "NAME", above, "A",
                                                      "A", "A", below}));
    tapAll({SHOOT, SHOOT, SHOOT});
    EXPECT_EQ(currentScene, LEADERBOARD);
    EXPECT_EQ(currentLeaderboard, 3);
    // A single row, because the nine placeholders left in the survival table are not shown.
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"SURVIVAL", "1: AAA  -  02:05.50"}));
    EXPECT_EQ(storedTable(3), entryBytes("AAA", 125.5f));
    // The whole file is written, not just the changed table: four tables of 80 bytes account for
    // 320 of the 324.
    EXPECT_EQ(readBytes(folder->path() / dataPath())->size(), 324u);
}

TEST_F(EndOfRunTest, RetryFromSurvivalStartsANewRun) {
    endRun(SURVIVAL, gameOver, 80.0f);
    tap(RET);
    EXPECT_EQ(currentScene, SURVIVAL);
    // A survival run starts with one life, where the levels start with three.
    EXPECT_EQ(lives, 1);
    EXPECT_FALSE(audio->clickHeard());
}

TEST_F(EndOfRunTest, AWonLevelIsStoredInItsOwnTableAndShown) {
    struct Case {
        int level;
        int table;
        const char* title;
    };
    const Case cases[] = {{LEVEL1, 0, "LEVEL 1 CLASSIC"}, {LEVEL1_HARD, 1, "LEVEL 1 HARD"}, {LEVEL2, 2, "LEVEL 2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        endRun(c.level, levelCleared, 125.5f, 300);
        ASSERT_EQ(currentScene, VICTORY_SCREEN);
        EXPECT_EQ(shownTexts(), (std::vector<std::string>{c.title, "SCORE: 300", "TIME: 02:05.50", "NAME", above, "A",
                                                          "A", "A", below}));
        tapAll({SHOOT, RET});
        // The first case finds no file at all. Later cases find the one written by the case
        // before, in which this table still begins with a placeholder, so both situations count as
        // not stored.
        EXPECT_FALSE(storedTable(c.table) && (*storedTable(c.table))[0] == 'A') << "stored before the third letter";
        tap(SHOOT);
        EXPECT_EQ(currentScene, LEADERBOARD);
        EXPECT_EQ(currentLeaderboard, c.table);
        EXPECT_EQ(shownTexts(), (std::vector<std::string>{c.title, "1: AAA  -  02:05.50"}));
        EXPECT_EQ(storedTable(c.table), entryBytes("AAA", 125.5f));
        // The other rows moved down; the score is not stored.
        const auto file = readBytes(folder->path() / dataPath());
        EXPECT_EQ(Bytes(file->begin() + 80 * c.table + 8, file->begin() + 80 * c.table + 16),
                  entryBytes("NUL", 3599.99f));
    }
}

TEST_F(EndOfRunTest, LettersTurnAroundTheAlphabetAndConfirmOneByOne) {
    struct Case {
        std::vector<int> keys;
        const char* name;
    };
    // Each letter starts at A; Down steps forward, Up steps back, and A and Z are neighbours. In
    // the fourth row two Downs give C, one Up gives Z and one Down gives B, so "CZB". In the last,
    // the third letter goes Z, Y and back to Z.
    const Case cases[] = {
        {{SHOOT, SHOOT, SHOOT}, "AAA"},
        {{UP, SHOOT, SHOOT, SHOOT}, "ZAA"},
        {{UP, DOWN, SHOOT, SHOOT, SHOOT}, "AAA"},
        {{DOWN, DOWN, SHOOT, UP, SHOOT, DOWN, RET}, "CZB"},
        {{SHOOT, SHOOT, UP, UP, DOWN, SHOOT}, "AAZ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case finishes in the same 200 s, so a name left by an earlier case would tie for
        // the first row, the only one storedTable reads.
        for (LeaderboardEntry& e : leaderboards[1]) e = placeholderEntry(1);
        endRun(LEVEL1_HARD, levelCleared, 200.0f);
        tapAll(c.keys);
        EXPECT_EQ(currentScene, LEADERBOARD);
        EXPECT_EQ(storedTable(1), entryBytes(c.name, 200.0f));
    }
}

TEST_F(EndOfRunTest, TheEditedLetterAndItsMarkersUseTheSecondSheet) {
    endRun(LEVEL1, levelCleared, 61.0f);
    tapAll({DOWN, SHOOT, DOWN, DOWN});
    // "B" confirmed and "C" being edited: three letters at -8, 0 and 8, the markers over and under the middle.
    struct Expected {
        std::string text;
        float x, y;
        bool primaryFont;
    };
    const VictoryScreen& screen = victory();
    const Expected expected[] = {{"B", -8, -22, true},  {"C", 0, -22, false},  {"A", 8, -22, true},
                                 {above, 0, -12, false}, {below, 0, -32, false}};
    // The ids are read after the keys, because changing a letter replaces its label and the old id
    // is no longer in the scene.
    const int ids[] = {screen.letterLabels[0], screen.letterLabels[1], screen.letterLabels[2], screen.markerAboveLabel,
                       screen.markerBelowLabel};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(expected[i].text);
        const TextLabel* label = uiScene->texts.at(ids[i]);
        EXPECT_EQ(label->text, expected[i].text);
        EXPECT_FLOAT_EQ(label->position.x, expected[i].x);
        EXPECT_FLOAT_EQ(label->position.y, expected[i].y);
        EXPECT_EQ(label->primaryFont, expected[i].primaryFont);
        EXPECT_TRUE(label->firstRowSet);
    }
    // Title, score, time and NAME, three letters and two markers make nine.
    EXPECT_EQ(uiScene->texts.size(), 9u) << "the replaced letters and markers are gone";

    stepFrame(1.0f);  // the fade is over
    const ScreenPixels pixels = drawAndRead();
    // The level moved the camera; the texts keep to the view.
    const auto seenAt = [&](Vec2 topLeft) { return glyphSeenAt(pixels, camera.position + topLeft); };
    // Centred on (x, -22): the glyphs' top edges 4 units above.
    EXPECT_EQ(seenAt(Vec2(-12, -18)), (GlyphSeen{1, glyphs::glyphCell('B', true).x, 1}));
    // Glyphs are 8 units wide, so a letter centred on x = 0 has its left edge at -4. The values
    // seen are the sheet, then the column and row in it; sheet 2 marks the letter being edited.
    EXPECT_EQ(seenAt(Vec2(-4, -18)), (GlyphSeen{2, glyphs::glyphCell('C', true).x, 1}));
    EXPECT_EQ(seenAt(Vec2(4, -18)), (GlyphSeen{1, 1, 1}));
    const GlyphCell up = glyphs::glyphCell(glyphs::markerAbove, true);
    EXPECT_EQ(seenAt(Vec2(-4, -8)), (GlyphSeen{2, up.x, up.y}));
    const std::string time = "TIME: 01:01.00";
    for (size_t i = 0; i < time.size(); ++i) {
        const GlyphCell cell = glyphs::glyphCell(time[i], false);
        // The 14 glyphs are 112 units wide, so a centred line starts at -56.
        EXPECT_EQ(seenAt(Vec2(-56 + 8.0f * i, 36)), (GlyphSeen{1, cell.x, cell.y})) << time[i];
    }
}

TEST_F(EndOfRunTest, ShootAndReturnTogetherConfirmOneLetter) {
    endRun(LEVEL1, levelCleared, 61.0f);
    pushKey(SHOOT, true);
    pushKey(RET, true);
    stepFrame();
    // Two confirmations in the same frame would have moved on to index 2.
    EXPECT_EQ(victory().editIndex, 1);
    EXPECT_FALSE(latchReturn) << "Return was not looked at";
}

TEST_F(EndOfRunTest, ATimeThatRanksNowhereIsDroppedAndTheTableStillOpens) {
    // Shorter times rank higher here, so ten rows of 100 s leave no place for 125.5 s.
    for (LeaderboardEntry& e : leaderboards[0]) e = entry("TOP", 100.0f);
    endRun(LEVEL1, levelCleared, 125.5f);
    tapAll({SHOOT, SHOOT, SHOOT});
    EXPECT_EQ(currentScene, LEADERBOARD);
    EXPECT_EQ(leaderboards[0][9].value, 100.0f);
    EXPECT_FALSE(readBytes(folder->path() / dataPath())) << "nothing was written";
}

TEST_F(EndOfRunTest, VictoryScreenNotReachedFromARunLeavesForTheMenu) {
    currentLeaderboard = 4;  // as the leaderboard selection's return entry leaves it
    enter(LEADERBOARD_SELECT);
    // Called directly, without a run before it. Index 4 belongs to no table, so the screen shows
    // an empty title and asks for the menu by itself; the request is carried out in the next
    // frame.
    switchScene(VICTORY_SCREEN);
    EXPECT_EQ(pendingScene, MAIN_MENU);
    EXPECT_EQ(uiScene->texts.begin()->second->text, "");
    stepFrame();
    EXPECT_EQ(currentScene, MAIN_MENU);
    EXPECT_FALSE(readBytes(folder->path() / dataPath()));
}

}  // namespace
