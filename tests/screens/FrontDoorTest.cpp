// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenFixture.h"

#include "core/Application.h"
#include "core/Input.h"
#include "core/SaveData.h"
#include "core/SceneMachine.h"
#include "core/Sound.h"
#include "render/GlyphTable.h"
#include "render/UIScene.h"

#include <SDL.h>

namespace {

// Checks the screens a player meets before a run: title, main menu, level and difficulty
// selection, and credits. Tests open a scene, feed it key presses, and compare the scene requested
// or reached, the recorded sounds and the glyphs in the drawn picture. Choosing an entry takes two
// frames, since the press only fills pendingScene and the following frame performs the switch. The
// prompts blink by the real clock rather than by the stepped frame time, so tests of them have to
// wait.
constexpr int DOWN = SDL_SCANCODE_DOWN, UP = SDL_SCANCODE_UP, RET = SDL_SCANCODE_RETURN, ESC = SDL_SCANCODE_ESCAPE;
constexpr int SHOOT = SDL_SCANCODE_Z;  // the default shoot key

// The glyphs of `text`, each 8 units wide, drawn from `sheet` with its left top corner at `topLeft`.
void expectGlyphs(const ScreenPixels& screen, const std::string& text, Vec2 topLeft, int sheet, bool firstRowSet) {
    for (size_t i = 0; i < text.size(); ++i) {
        const GlyphCell cell = glyphs::glyphCell(text[i], firstRowSet);
        EXPECT_EQ(glyphSeenAt(screen, topLeft + Vec2(8.0f * i, 0)), (GlyphSeen{sheet, cell.x, cell.y}))
            << "'" << text[i] << "' of " << text;
    }
}

class FrontDoorTest : public ScreenTest {
protected:
    // Runs frames (in real time, for the blink) until the label reads `wanted`; false after 2 s.
    static bool waitForText(const TextLabel* label, const std::string& wanted) {
        // The blink follows SDL's clock, so stepping frames alone would not advance it. 200 rounds
        // with a 10 ms pause take at least 2 s, enough for two full blinks.
        for (int i = 0; i < 200; ++i) {
            stepFrame();
            if (label->text == wanted) return true;
            SDL_Delay(10);
        }
        return false;
    }
};

TEST_F(FrontDoorTest, TitlePromptIsCentredTwentyUnitsAboveTheBottom) {
    const TextLabel* prompt = uiScene->texts.begin()->second;
    ASSERT_TRUE(waitForText(prompt, "PRESS <ENTER> TO START"));
    // Read straight after the wait, while the label still holds the text; another frame could
    // blank it.
    const ScreenPixels screen = drawAndRead();
    // 22 glyphs, 176 units wide: x from -88 to 88, the bottom edge 20 units above the view's bottom (-110).
    expectGlyphs(screen, "PRESS <ENTER> TO START", Vec2(-88, -82), 1, true);
    // Sheet 0 means that no glyph was found. One cell to the left, right and below must be empty,
    // which fixes the extent of the text.
    EXPECT_EQ(glyphSeenAt(screen, Vec2(-96, -82)).sheet, 0);
    EXPECT_EQ(glyphSeenAt(screen, Vec2(88, -82)).sheet, 0);
    EXPECT_EQ(glyphSeenAt(screen, Vec2(-88, -90)).sheet, 0);
}

TEST_F(FrontDoorTest, PromptsBlinkEveryHalfSecond) {
    struct Case {
        int scene;
        std::string text;
        bool primaryFont;
    };
    const Case cases[] = {{TITLE_SCREEN, "PRESS <ENTER> TO START", true}, {CREDITS_SCREEN, "THANKS FOR PLAYING!", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        enter(c.scene);
        ASSERT_EQ(uiScene->texts.size(), 1u);
        const TextLabel* prompt = uiScene->texts.begin()->second;
        EXPECT_EQ(prompt->primaryFont, c.primaryFont);
        // Seeing both the text and the blank proves that the label really alternates before the
        // exact timing is checked.
        EXPECT_TRUE(waitForText(prompt, c.text));
        EXPECT_TRUE(waitForText(prompt, ""));
        // Shown exactly while the half-second count is odd.
        for (int i = 0; i < 10; ++i) {
            const Uint32 before = SDL_GetTicks();
            stepFrame();
            const Uint32 after = SDL_GetTicks();
            // The frame reads the clock somewhere between the two readings, so its half-second is
            // known only if both agree. From 1498 to 1501 ms the count goes from 2 to 3 and the
            // frame is skipped; from 1510 to 1512 ms it is 3, odd, and the text must show.
            if (before / 500 == after / 500) {
                EXPECT_EQ(prompt->text, before / 500 % 2 == 1 ? c.text : "");
            }
            // Ten pauses of 60 ms cover more than half a second, so the loop runs across at least
            // one change.
            SDL_Delay(60);
        }
    }
}

TEST_F(FrontDoorTest, MainMenuListsItsEntriesWithTheFirstHighlighted) {
    enter(MAIN_MENU);
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"Videojuegos - 2022", "PLAY", "LEADERBOARDS", "OPTIONS",
                                                      "CREDITS", "QUIT"}));
    const ScreenPixels screen = drawAndRead();
    // Five entries from y 2.5 down, 12 apart; the highlighted one from the second sheet, the arrow 8 units left.
    expectGlyphs(screen, "PLAY", Vec2(-16, 2.5f), 2, true);
    expectGlyphs(screen, "LEADERBOARDS", Vec2(-48, -9.5f), 1, true);
    // The fifth entry: 2.5 - 4 * 12 = -45.5. Each entry is centred, so its left edge depends on
    // its length.
    expectGlyphs(screen, "QUIT", Vec2(-16, -45.5f), 1, true);
    expectGlyphs(screen, std::string(1, glyphs::menuArrow), Vec2(-28, 2.5f), 2, true);
    // The corner text in the second style, 4 units in from the bottom-right corner.
    expectGlyphs(screen, "Videojuegos - 2022", Vec2(152 - 4 - 144, -110 + 12), 1, false);

    tap(DOWN);
    tap(DOWN);
    const ScreenPixels moved = drawAndRead();
    expectGlyphs(moved, "PLAY", Vec2(-16, 2.5f), 1, true);
    // Two entries down, 2.5 - 24 = -21.5. Seven glyphs start at -28, and the arrow, centred 8
    // units further left at -36, starts at -40.
    expectGlyphs(moved, "OPTIONS", Vec2(-28, -21.5f), 2, true);
    expectGlyphs(moved, std::string(1, glyphs::menuArrow), Vec2(-40, -21.5f), 2, true);
}

TEST_F(FrontDoorTest, MedalsStandSideBySideWithoutGaps) {
    struct Case {
        std::vector<uint8_t> flags;
        std::vector<int> sheetX;  // of each medal shown, left to right
    };
    // Medal i has its picture at x = 13 * i, and those shown are packed to the left: {1, 0, 1, 0}
    // takes the pictures at 0 and 26 and puts them at x 7 and 20. Only a flag of exactly 1 counts,
    // so 2 and 255 show nothing.
    const Case cases[] = {
        {{0, 0, 0, 0}, {}},          {{1, 0, 1, 0}, {0, 26}},       {{1, 1, 1, 1}, {0, 13, 26, 39}},
        {{0, 0, 0, 1}, {39}},        {{2, 1, 255, 0}, {13}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "medals " << int(c.flags[0]) << int(c.flags[1]) << int(c.flags[2])
                                          << int(c.flags[3]));
        std::copy(c.flags.begin(), c.flags.end(), medals);
        enter(MAIN_MENU);
        std::vector<const UIElement*> shown;
        for (const auto& [id, element] : uiScene->elements)
            if (element->texture == textures[TEX_MEDALS] && element->sourceRect != nullptr) shown.push_back(element);
        // Stops here on a mismatch, because the loop indexes both lists together. It also pairs
        // them by position, so the scene's elements have to come in order from left to right.
        ASSERT_EQ(shown.size(), c.sheetX.size());
        for (size_t m = 0; m < shown.size(); ++m) {
            EXPECT_EQ(shown[m]->sourceRect->x, c.sheetX[m]);
            EXPECT_EQ(shown[m]->sourceRect->w, 13);
            EXPECT_EQ(shown[m]->sourceRect->h, 24);
            EXPECT_FLOAT_EQ(shown[m]->basePosition.x, 7.0f + 13 * m);
            EXPECT_FLOAT_EQ(shown[m]->basePosition.y, -193);
            EXPECT_FLOAT_EQ(shown[m]->anchor.x, 0);
            EXPECT_FLOAT_EQ(shown[m]->anchor.y, 0);
        }
    }
    // The flags are global and would otherwise put medals into the menus of later tests.
    std::fill(medals, medals + leaderboardCount, 0);
}

TEST_F(FrontDoorTest, ConfirmingAnEntryOpensItsScene) {
    struct Case {
        int menu;
        int downs;
        int confirmKey;
        int scene;
    };
    // Counts of 9 and 5 go past the end of their lists and still land on the last entry, so the
    // highlight stops there instead of wrapping.
    const Case cases[] = {
        {MAIN_MENU, 0, SHOOT, LEVEL_SELECT},          {MAIN_MENU, 1, RET, LEADERBOARD_SELECT},
        {MAIN_MENU, 2, SHOOT, OPTIONS},               {MAIN_MENU, 3, RET, CREDITS_SCREEN},
        {LEVEL_SELECT, 0, RET, DIFFICULTY_SELECT},    {LEVEL_SELECT, 1, SHOOT, LEVEL2},
        {LEVEL_SELECT, 2, RET, SURVIVAL},             {LEVEL_SELECT, 3, SHOOT, MAIN_MENU},
        {LEVEL_SELECT, 9, RET, MAIN_MENU},            {DIFFICULTY_SELECT, 0, SHOOT, LEVEL1},
        {DIFFICULTY_SELECT, 1, RET, LEVEL1_HARD},     {DIFFICULTY_SELECT, 2, SHOOT, LEVEL_SELECT},
        {DIFFICULTY_SELECT, 5, SHOOT, LEVEL_SELECT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "scene " << c.menu << ", " << c.downs << " down");
        enter(c.menu);
        for (int i = 0; i < c.downs; ++i) tap(DOWN);
        EXPECT_FALSE(audio->clickHeard()) << "moving the highlight is silent";
        // Press and release are stepped separately here, so that the request can be seen before
        // the next frame carries it out.
        pushKey(c.confirmKey, true);
        stepFrame();
        EXPECT_EQ(pendingScene, c.scene);
        EXPECT_TRUE(audio->clickHeard());
        pushKey(c.confirmKey, false);
        stepFrame();
        EXPECT_EQ(currentScene, c.scene);
        EXPECT_FALSE(quitRequested);
    }
}

// The highlighted entry's text: the one entry drawn from the second sheet.
std::string highlighted() {
    // The arrow comes from the second sheet as well and has to be passed over by its text. The
    // result is empty if nothing is highlighted.
    for (const auto& [id, label] : uiScene->texts)
        if (!label->primaryFont && label->text != std::string(1, glyphs::menuArrow)) return label->text;
    return "";
}

TEST_F(FrontDoorTest, AMoveAndAConfirmInOneFrameOnlyMove) {
    struct Case {
        int menu;
        std::vector<int> before;  // taps first
        std::vector<int> together;
        std::string nowHighlighted;
    };
    // The second row moves onto QUIT while Return goes down; a confirmation taken after the move
    // would end the game.
    const Case cases[] = {
        {MAIN_MENU, {}, {DOWN, RET}, "LEADERBOARDS"},
        {MAIN_MENU, {DOWN, DOWN, DOWN}, {DOWN, RET}, "QUIT"},
        {LEVEL_SELECT, {DOWN}, {UP, SHOOT}, "LEVEL 1"},
        {DIFFICULTY_SELECT, {}, {DOWN, SHOOT, RET}, "HARD MODE"},
        {LEADERBOARD_SELECT, {DOWN, DOWN}, {UP, RET}, "LEVEL 1 - HARD MODE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "scene " << c.menu << " to " << c.nowHighlighted);
        enter(c.menu);
        tapAll(c.before);
        // All keys go down before a single frame is run, so the menu sees them at the same time.
        for (int key : c.together) pushKey(key, true);
        stepFrame();
        EXPECT_EQ(highlighted(), c.nowHighlighted);
        // -1 means that no scene has been requested.
        EXPECT_EQ(pendingScene, -1);
        EXPECT_FALSE(quitRequested);
        EXPECT_FALSE(audio->clickHeard());
        for (int key : c.together) pushKey(key, false);
        stepFrame();
        // The frame with the releases must not make up for the ignored confirmation.
        EXPECT_EQ(currentScene, c.menu);
    }
}

TEST_F(FrontDoorTest, UpMovesBackAndStopsAtTheTop) {
    enter(LEVEL_SELECT);
    // The index runs 1, 2, 1, 0, 0, 1, which is LEVEL 2. Had the third Up wrapped to the last
    // entry, the final Down would have ended on LEVEL 1.
    tapAll({DOWN, DOWN, UP, UP, UP, DOWN});
    tap(RET);
    EXPECT_EQ(currentScene, LEVEL2);
}

TEST_F(FrontDoorTest, QuitEndsTheGameWithoutAClick) {
    enter(MAIN_MENU);
    tapAll({DOWN, DOWN, DOWN, DOWN});
    pushKey(RET, true);
    // Quitting only raises the flag: no scene is requested and no click is played.
    stepFrame();
    EXPECT_TRUE(quitRequested);
    EXPECT_FALSE(audio->clickHeard());
    EXPECT_EQ(pendingScene, -1);
}

TEST_F(FrontDoorTest, ShootAndReturnTogetherConfirmOnce) {
    enter(MAIN_MENU);
    pushKey(SHOOT, true);
    pushKey(RET, true);
    stepFrame();
    EXPECT_EQ(pendingScene, LEVEL_SELECT);
    // The latches tell which keys the menu examined. Shoot comes first and already confirms, so
    // Return is never reached and its latch stays clear.
    EXPECT_FALSE(latchReturn) << "Return was not looked at";
    EXPECT_TRUE(latchShoot);
}

TEST_F(FrontDoorTest, MenuThemeRestartsOnlyWhenItIsNotPlaying) {
    struct Case {
        const char* what;
        int from;
        std::vector<int> keys;
        int to;
        bool themeStarted;
    };
    const Case cases[] = {
        {"back from the options", OPTIONS, {ESC}, MAIN_MENU, false},
        {"back from the level choice", LEVEL_SELECT, {ESC}, MAIN_MENU, false},
        {"back from the credits, which muted it", CREDITS_SCREEN, {ESC}, MAIN_MENU, true},
        {"Return on the credits", CREDITS_SCREEN, {RET}, MAIN_MENU, true},
        {"Escape on the main menu: the title starts it over", MAIN_MENU, {ESC}, TITLE_SCREEN, true},
        {"into the leaderboard choice", MAIN_MENU, {DOWN, RET}, LEADERBOARD_SELECT, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        switchScene(TITLE_SCREEN);  // the theme is running, as after the title screen
        enter(c.from);
        // The title has just started the theme; that start must be gone from the record, or the
        // check after the keys would count it.
        ASSERT_FALSE(audio->menuThemePlaying());
        tapAll(c.keys);
        EXPECT_EQ(currentScene, c.to);
        EXPECT_EQ(audio->menuThemePlaying(), c.themeStarted);
        // In all cases some music is on at the end, whether it was restarted or simply ran on.
        EXPECT_TRUE(sound->musicPlaying);
    }
}

TEST_F(FrontDoorTest, EscapeOnTheTitleQuits) {
    // Nothing is entered first, because the fixture starts on the title screen.
    tap(ESC);
    EXPECT_TRUE(quitRequested);
}

}  // namespace
