// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenFixture.h"

#include "core/SaveData.h"
#include "core/SceneMachine.h"
#include "core/Sound.h"
#include "render/GlyphTable.h"
#include "render/UIScene.h"
#include "screens/Leaderboard.h"

#include <SDL.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace {

// Checks how stored times become leaderboard rows, and how the table screen and its selection menu
// behave. The row text is tested on its own through leaderboardRow; the other tests fill the
// global tables, choose one with currentLeaderboard and enter the scene, in that order. They then
// compare texts, positions, pixels and the music.
constexpr int DOWN = SDL_SCANCODE_DOWN, RET = SDL_SCANCODE_RETURN, ESC = SDL_SCANCODE_ESCAPE, SHOOT = SDL_SCANCODE_Z;

LeaderboardEntry entry(const char* name, float value) {
    LeaderboardEntry e{};
    // Copies three bytes whatever they are, so names containing zero bytes reach the entry
    // unchanged.
    std::memcpy(e.name, name, 3);
    e.value = value;
    return e;
}

TEST(LeaderboardRowTest, TimesAreShownOnlyWhenARunCanHaveMadeThem) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        // Counted from zero; the row shows k + 1.
        int k;
        const char* name;
        float value;
        std::optional<std::string> row;
    };
    // Hundredths are cut off, not rounded: 59.999 gives 00:59.99, not 01:00.00. Both limits are
    // exclusive: 0.001 is shown and 0 is not, 3598.99 is shown and 3599 is not. NaN and the
    // infinities have to fall outside as well.
    const Case cases[] = {
        {0, "ABC", 83.456f, "1: ABC  -  01:23.45"},
        {9, "ZED", 3598.99f, "10: ZED  -  59:58.99"},
        {4, "AAA", 59.999f, "5: AAA  -  00:59.99"},
        {1, "BOB", 600.0f, "2: BOB  -  10:00.00"},
        {2, "TOM", 0.001f, "3: TOM  -  00:00.00"},
        // Name bytes from a damaged file: a zero byte ends the name, and the time is still shown.
        {0, "A\0B", 83.456f, "1: A  -  01:23.45"},
        {6, "\0\0\0", 95.5f, "7:   -  01:35.50"},
        {3, "NUL", 3599.99f, std::nullopt},  // the placeholder of the timed tables
        {3, "NUL", 0.0f, std::nullopt},      // the placeholder of the survival table
        {0, "OLD", 3599.0f, std::nullopt},
        {0, "OLD", 7200.5f, std::nullopt},
        {0, "BAD", nan, std::nullopt},
        {0, "BAD", inf, std::nullopt},
        {0, "BAD", -inf, std::nullopt},
        {0, "BAD", -12.5f, std::nullopt},
        {0, "BAD", -0.0f, std::nullopt},
        {0, "BAD", -3e38f, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.value);
        EXPECT_EQ(leaderboardRow(c.k, entry(c.name, c.value)), c.row);
    }
}

class LeaderboardTest : public ScreenTest {
protected:
    DefaultTables tables;
};

TEST_F(LeaderboardTest, RowsKeepTheirLineWhenOthersAreHidden) {
    currentLeaderboard = 2;
    leaderboards[2][0] = entry("ABC", 83.456f);
    leaderboards[2][2] = entry("XYZ", 95.5f);
    // A NaN and a negative time stand among the placeholders; both rows must be left out without
    // disturbing the others.
    leaderboards[2][4] = entry("NaN", std::nanf(""));
    leaderboards[2][5] = entry("NEG", -3.0f);
    enter(LEADERBOARD);
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"LEVEL 2", "1: ABC  -  01:23.45", "3: XYZ  -  01:35.50"}));
    // Row k sits at 56 - 16 * k, counted from zero. The third entry is therefore at 24 and keeps
    // its number 3 although the second is hidden.
    EXPECT_FLOAT_EQ(findText("1: ABC  -  01:23.45")->position.y, 56);
    EXPECT_FLOAT_EQ(findText("3: XYZ  -  01:35.50")->position.y, 24);

    const ScreenPixels screen = drawAndRead();
    // The title centred on a line 30 units below the top, from the second sheet; rows centred, first sheet.
    const std::string title = "LEVEL 2", row = "1: ABC  -  01:23.45";
    for (size_t i = 0; i < title.size(); ++i) {
        const GlyphCell cell = glyphs::glyphCell(title[i], true);
        EXPECT_EQ(glyphSeenAt(screen, Vec2(-28 + 8.0f * i, 110 - 30 + 4)), (GlyphSeen{2, cell.x, cell.y}));
    }
    // 19 glyphs of 8 units make 152, so the centred row starts at -76; its top edge lies 4 units
    // above its centre line.
    for (size_t i = 0; i < row.size(); ++i) {
        const GlyphCell cell = glyphs::glyphCell(row[i], true);
        EXPECT_EQ(glyphSeenAt(screen, Vec2(-76 + 8.0f * i, 56 + 4)), (GlyphSeen{1, cell.x, cell.y}));
    }
    EXPECT_EQ(glyphSeenAt(screen, Vec2(-76, 56 - 16 + 4)).sheet, 0) << "the hidden second row stays empty";
}

TEST_F(LeaderboardTest, EachTableHasItsTitle) {
    struct Case {
        int table;
        const char* title;
    };
    const Case cases[] = {{0, "LEVEL 1 CLASSIC"}, {1, "LEVEL 1 HARD"}, {2, "LEVEL 2"}, {3, "SURVIVAL"}, {4, ""}, {-1, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        currentLeaderboard = c.table;
        enter(LEADERBOARD);
        // Empty tables show only their title; an index outside the four shows nothing at all.
        EXPECT_EQ(shownTexts(), std::vector<std::string>{c.title});
        // The title label exists even for the indices 4 and -1, only with empty text, so there is
        // a first label to look at.
        EXPECT_FALSE(uiScene->texts.begin()->second->primaryFont);
    }
}

TEST_F(LeaderboardTest, ChoosingATableOpensIt) {
    struct Case {
        int downs;
        int table;
        int scene;
        const char* title;
    };
    const Case cases[] = {
        {0, 0, LEADERBOARD, "LEVEL 1 CLASSIC"}, {1, 1, LEADERBOARD, "LEVEL 1 HARD"}, {2, 2, LEADERBOARD, "LEVEL 2"},
        {3, 3, LEADERBOARD, "SURVIVAL"},        {4, 4, MAIN_MENU, "Videojuegos - 2022"},
    };
    leaderboards[3][0] = entry("SUR", 130.25f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // An index no entry sets, so the value checked below must come from the choice just made.
        currentLeaderboard = -1;
        enter(LEADERBOARD_SELECT);
        EXPECT_EQ(shownTexts(), (std::vector<std::string>{"LEVEL 1 - CLASSIC MODE", "LEVEL 1 - HARD MODE", "LEVEL 2",
                                                          "SURVIVAL", "RETURN TO MAIN MENU"}));
        for (int i = 0; i < c.downs; ++i) tap(DOWN);
        tap(SHOOT);
        EXPECT_TRUE(audio->clickHeard());
        EXPECT_EQ(currentLeaderboard, c.table);
        EXPECT_EQ(currentScene, c.scene);
        EXPECT_EQ(shownTexts().front(), c.title);
    }
    // The loop ended on the return entry, which leaves the index at 4, so the survival table is
    // chosen again by hand. 130.25 s reads as 02:10.25.
    currentLeaderboard = 3;
    enter(LEADERBOARD);
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"SURVIVAL", "1: SUR  -  02:10.25"}));
}

TEST_F(LeaderboardTest, ReturnRestartsTheMenuThemeAndEscapeKeepsTheMusic) {
    struct Case {
        int key;
        bool themeStarted;
    };
    // Return starts the theme over even though music is playing; Escape leaves whatever is playing
    // alone.
    for (const Case& c : {Case{RET, true}, Case{ESC, false}}) {
        SCOPED_TRACE(c.key == RET ? "Return" : "Escape");
        enter(LEADERBOARD);
        sound->musicPlaying = true;  // say the stage-clear jingle of a won run is playing
        tap(c.key);
        EXPECT_EQ(currentScene, MAIN_MENU);
        EXPECT_EQ(audio->menuThemePlaying(), c.themeStarted);
        EXPECT_FALSE(audio->clickHeard());
    }
}

TEST_F(LeaderboardTest, SelectionStartsTheThemeOnlyWhenNoneIsPlaying) {
    for (bool playing : {true, false}) {
        SCOPED_TRACE(playing);
        enter(MAIN_MENU);
        // Set after the menu has been entered, because entering it can start the theme itself and
        // change the flag.
        sound->musicPlaying = playing;
        switchScene(LEADERBOARD_SELECT);
        EXPECT_EQ(audio->menuThemePlaying(), !playing);
        // Clears the record so that the next round judges only its own switch.
        audio->silence();
    }
}

}  // namespace
