// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CodedFont.h"
#include "support/GameHarness.h"
#include "support/StdoutCapture.h"

#include "render/GlyphTable.h"
#include "render/UIScene.h"
#include "render/VerticalMenu.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Checks a VerticalMenu through the labels it places in the shared uiScene: their positions, which
// one is highlighted, where the arrow stands and that they vanish with the menu. The menu exposes
// ids rather than labels, so the tests look each one up by id. Moving the highlight replaces the
// arrow's label, so cursorId has to be read again after each next or previous. A menu local to a
// test is destroyed before TearDown clears the scene.
class VerticalMenuTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        uiScene->clear();
    }
    void TearDown() override { uiScene->clear(); }

    // The lookup throws if the id has no label, which fails the test. The reference holds only
    // until that label is removed, so it must not be kept across a move of the cursor.
    static const TextLabel& label(int id) { return *uiScene->texts.at(id); }

    // Where the menu puts the arrow and which entry uses which sheet.
    static void expectHighlight(const VerticalMenu& menu, int selected, float firstY) {
        SCOPED_TRACE(::testing::Message() << "selected " << selected);
        EXPECT_EQ(menu.selected, selected);
        // The highlighted entry is the one drawn from the second sheet; the others must be back on
        // the primary one.
        for (int i = 0; i < menu.count; ++i) EXPECT_EQ(label(menu.itemIds[i]).primaryFont, i != selected) << "entry " << i;
        const TextLabel& arrow = label(menu.cursorId);
        EXPECT_EQ(arrow.text, std::string(1, glyphs::menuArrow));
        EXPECT_FALSE(arrow.primaryFont);
        // Entries are centred on x 0 with 8 units a character, so the left edge is 4 times the
        // length to the left, and the arrow's centre is 8 further. For "PLAY" that is -16 - 8 =
        // -24.
        EXPECT_FLOAT_EQ(arrow.position.x, -4.0f * menu.itemLengths[selected] - 8);
        EXPECT_FLOAT_EQ(arrow.position.y, firstY - 12.0f * selected);
    }
};

TEST_F(VerticalMenuTest, EntriesAreCentredTwelveUnitsApart) {
    struct Case {
        std::vector<std::string> entries;
        float y;
        std::vector<float> entryY;
    };
    // The first entry stands half a unit per entry above the given y, and each next one is 12
    // lower. Three entries at y 0 start at 1.5, so the halving must keep fractions; one entry at
    // -20.75 stands at -20.25.
    const Case cases[] = {
        {{"PLAY", "LEADERBOARDS", "OPTIONS", "CREDITS"}, 0, {2, -10, -22, -34}},
        {{"CLASSIC MODE", "HARD MODE", "RETURN TO LEVEL SELECT"}, 0, {1.5f, -10.5f, -22.5f}},
        {{"A", "B", "C", "D", "E"}, 0, {2.5f, -9.5f, -21.5f, -33.5f, -45.5f}},
        {{"ONLY"}, -20.75f, {-20.25f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries.front());
        VerticalMenu menu(c.entries, c.y);
        ASSERT_EQ(menu.count, static_cast<int>(c.entries.size()));
        for (int i = 0; i < menu.count; ++i) {
            const TextLabel& entry = label(menu.itemIds[i]);
            EXPECT_EQ(entry.text, c.entries[i]);
            EXPECT_FLOAT_EQ(entry.position.x, 0);
            EXPECT_FLOAT_EQ(entry.position.y, c.entryY[i]) << "entry " << i;
            EXPECT_FLOAT_EQ(entry.anchor.x, 0.5f);
            EXPECT_FLOAT_EQ(entry.anchor.y, 0.5f);
            EXPECT_FLOAT_EQ(entry.align.x, 0.5f);
            EXPECT_FLOAT_EQ(entry.align.y, 0);
            EXPECT_TRUE(entry.firstRowSet);
            EXPECT_EQ(menu.itemLengths[i], static_cast<int>(c.entries[i].size()));
        }
        expectHighlight(menu, 0, c.entryY[0]);
    }
}

TEST_F(VerticalMenuTest, HighlightStopsAtBothEndsButTheCursorIsRebuilt) {
    VerticalMenu menu({"PLAY", "LEADERBOARDS", "OPTIONS", "CREDITS", "QUIT"}, 0);
    const float firstY = 2.5f;
    struct Step {
        bool down;
        int selected;
    };
    // Starts with a step up from the first entry and tries a fifth step down from the last one,
    // index 4. The highlight stays at the end both times instead of wrapping round.
    const Step steps[] = {{false, 0}, {true, 1}, {true, 2}, {true, 3}, {true, 4}, {true, 4}, {false, 3}, {false, 2},
                          {false, 1}, {false, 0}, {false, 0}};
    for (const Step& s : steps) {
        // Ids only grow in the scene, so a larger cursorId afterwards shows a new label, even when
        // the highlight did not move.
        const int cursorBefore = menu.cursorId;
        s.down ? menu.next() : menu.previous();
        EXPECT_GT(menu.cursorId, cursorBefore) << "a new cursor text every time";
        EXPECT_EQ(uiScene->texts.count(cursorBefore), 0u);
        expectHighlight(menu, s.selected, firstY);
    }
    EXPECT_EQ(uiScene->texts.size(), 6u) << "five entries and one arrow, nothing left behind";
}

TEST_F(VerticalMenuTest, NewItemsMoveTheArrowWithTheEntryWidth) {
    VerticalMenu menu({"MUSIC: 100%", "BACK"}, 0);
    menu.setItems({"MUSIC: 5%", "BACK TO THE MENU"});
    EXPECT_EQ(label(menu.itemIds[0]).text, "MUSIC: 5%");
    EXPECT_EQ(label(menu.itemIds[1]).text, "BACK TO THE MENU");
    // setItems has to place the arrow itself, before any move: the first entry shrinks from 11 to
    // 9 characters, which takes the arrow from -52 to -44.
    expectHighlight(menu, 0, 1);
    menu.next();
    expectHighlight(menu, 1, 1);
    // "BACK TO THE MENU" has 16 characters, so the arrow stands at -64 - 8 = -72.
    EXPECT_FLOAT_EQ(label(menu.cursorId).position.x, -72);
}

TEST_F(VerticalMenuTest, DestroyingTheMenuTakesItsTextsAlong) {
    const int other = uiScene->addText("STAYS", Vec2(0, 0), Vec2(0, 0), Vec2(0, 0), true, true);
    {
        VerticalMenu menu({"ONE", "TWO", "THREE"}, 0);
        menu.next();
        // The foreign label, three entries and one arrow. Leaving the block destroys the menu, and
        // only the foreign label may remain.
        EXPECT_EQ(uiScene->texts.size(), 5u);
    }
    ASSERT_EQ(uiScene->texts.size(), 1u);
    EXPECT_EQ(uiScene->texts.count(other), 1u);
}

TEST_F(VerticalMenuTest, OversizedMenuIsReportedAndStillCleansUp) {
    std::vector<std::string> entries(32, "X");
    auto menu = std::make_unique<VerticalMenu>(entries, 0);
    // Started after the menu is built, so the message comes from its destructor. Held by a
    // unique_ptr, the menu can be destroyed at this exact point.
    StdoutCapture out;
    menu.reset();
    EXPECT_EQ(out.take(), "ERROR VALOR DE N: 32");
    EXPECT_TRUE(uiScene->texts.empty());
}

TEST_F(VerticalMenuTest, HighlightedEntryAndArrowComeFromTheSecondSheet) {
    // Declared before the menu, so the sheets are destroyed after it.
    const CodedFontSheets fonts;
    VerticalMenu menu({"PLAY", "QUIT"}, 0);
    menu.next();
    const ScreenPixels screen = drawAndRead();
    // "PLAY" at y 1 from the centre, "QUIT" at y -11, both 32 wide; the arrow 8 left of "QUIT".
    EXPECT_EQ(glyphSeenAt(screen, Vec2(-16, 1)), (GlyphSeen{1, 136, 1}));
    EXPECT_EQ(glyphSeenAt(screen, Vec2(-16, -11)), (GlyphSeen{2, 145, 1}));
    // The arrow's position is x -24, and as it is centred there and 8 wide, its glyph starts at
    // -28.
    EXPECT_EQ(glyphSeenAt(screen, Vec2(-28, -11)), (GlyphSeen{2, 46, 66}));
    EXPECT_EQ(glyphSeenAt(screen, Vec2(-28, 1)).sheet, 0) << "no arrow beside the other entry";
}

}  // namespace
