// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CodedFont.h"
#include "support/GameHarness.h"
#include "support/ScreenPixels.h"
#include "support/StdoutCapture.h"

#include "core/Application.h"
#include "render/GlyphTable.h"
#include "render/TextLabel.h"
#include "render/UIScene.h"

#include <memory>
#include <string>

namespace {

// Name bytes come straight from the data file: bytes of 0x80 and above are no letters, whatever the locale.
TEST(GlyphRectTest, HighBytesShowTheFallbackCell) {
    // Where char is signed these bytes become negative. In Latin-1, 0xC1, 0xC9 and 0xE1 are
    // accented letters, which a locale-aware letter test could accept.
    for (int byte : {0x80, 0xC1, 0xC9, 0xE1, 0xFF}) {
        SCOPED_TRACE(byte);
        for (bool firstRowSet : {true, false}) {
            // glyphRect hands over a new rectangle, which the caller has to delete.
            const std::unique_ptr<SDL_Rect> r(glyphRect(static_cast<char>(byte), firstRowSet));
            EXPECT_EQ(r->x, 1);
            EXPECT_EQ(r->y, 57);
            EXPECT_EQ(r->w, 8);
            EXPECT_EQ(r->h, 8);
        }
    }
}

// Gives each test an empty UI scene and font sheets whose glyphs can be told apart in a drawn
// frame. glyphSeenAt then names the sheet (1 primary, 2 the other, 0 for no glyph) and the cell
// drawn at a world point, so tests can check text by what appears on screen.
class TextTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        uiScene->clear();
        fonts = std::make_unique<CodedFontSheets>();
    }
    void TearDown() override {
        // Labels go before the sheets, so none is left that would need them.
        uiScene->clear();
        fonts.reset();
    }

    std::unique_ptr<CodedFontSheets> fonts;  // made once the renderer exists
};

// The view's top-left corner; the camera is centred on (0, 0) in these tests.
const Vec2 viewTopLeft(-152, 110);

TEST_F(TextTest, LabelsAreLaidOutFromTheirAnchorAndAlignment) {
    struct Case {
        const char* text;
        Vec2 position, anchor, align;
        bool firstRowSet, primaryFont;
        Vec2 firstTopLeft;  // of the first glyph, from the view's top-left corner, y up
    };
    // The anchor picks a point of the view, with (0, 0) its top-left and (1, 1) its bottom-right
    // corner; position is added to it with y up, and align says which point of the text lands
    // there. "Videojuegos - 2022" has 18 glyphs of 8 units, 144 wide. Its right edge is 4 from the
    // view's right, so it starts at 304 - 4 - 144 = 156, and its top is 4 + 8 = 12 above the
    // bottom.
    const Case cases[] = {
        // Centred on the bottom edge, 20 units up: spans x -88..88 around the centre and 20..28 units above the bottom.
        {"PRESS <ENTER> TO START", {0, 20}, {0.5f, 1}, {0.5f, 1}, true, true, {152 - 88, -(220 - 28)}},
        {"Videojuegos - 2022", {-4, 4}, {1, 1}, {1, 1}, false, true, {304 - 4 - 144, -(220 - 12)}},
        {"LEFT", {10, -10}, {0, 0}, {0, 0}, true, true, {10, -10}},
        {"MID", {0, 0}, {0.5f, 0.5f}, {0.5f, 0.5f}, true, false, {152 - 12, -110 + 4}},
        {"TOP", {0, -30}, {0.5f, 0}, {0.5f, 0.5f}, true, false, {152 - 12, -30 + 4}},
        {"R", {-3, -5}, {1, 0}, {1, 0}, false, false, {304 - 3 - 8, -5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        uiScene->addText(c.text, c.position, c.anchor, c.align, c.firstRowSet, c.primaryFont);
        const ScreenPixels screen = drawAndRead();
        const std::string text = c.text;
        const Vec2 first = viewTopLeft + c.firstTopLeft;
        for (size_t i = 0; i < text.size(); ++i) {
            // The expected cell comes from the glyph table itself, so this test is about placing
            // and sheet choice, not about the table's contents.
            const GlyphCell cell = glyphs::glyphCell(text[i], c.firstRowSet);
            const GlyphSeen expected{c.primaryFont ? 1 : 2, cell.x, cell.y};
            EXPECT_EQ(glyphSeenAt(screen, first + Vec2(8.0f * i, 0)), expected) << "glyph " << i;
        }
        // Probes one cell, 8 units, beyond the text on each side. A missing, extra or shifted
        // glyph would show in one of these or in the loop above.
        EXPECT_EQ(glyphSeenAt(screen, first - Vec2(8, 0)).sheet, 0) << "nothing left of the text";
        EXPECT_EQ(glyphSeenAt(screen, first + Vec2(8.0f * text.size(), 0)).sheet, 0) << "nothing right of it";
        EXPECT_EQ(glyphSeenAt(screen, first + Vec2(0, 8)).sheet, 0) << "nothing above it";
        EXPECT_EQ(glyphSeenAt(screen, first + Vec2(0, -8)).sheet, 0) << "nothing below it";
        uiScene->clear();
    }
}

TEST_F(TextTest, NewTextKeepsTheLabelOnItsPoint) {
    const int id = uiScene->addText("AB", Vec2(0, 0), Vec2(0.5f, 0.5f), Vec2(0.5f, 0), true, true);
    // Fetched once and used to the end, so setText has to rebuild the glyphs inside the same label
    // instead of replacing it.
    const TextLabel* label = uiScene->texts.at(id);
    ASSERT_EQ(label->glyphs.size(), 2u);
    EXPECT_FLOAT_EQ(label->glyphs.front()->basePosition.x, -8);
    uiScene->setText(id, "ABCDEF");
    ASSERT_EQ(label->glyphs.size(), 6u);
    // Six glyphs are 48 wide, so centring starts them at -24. The last one starts at 16, and
    // adding its width of 8 gives the right edge at 24.
    EXPECT_FLOAT_EQ(label->glyphs.front()->basePosition.x, -24);
    EXPECT_FLOAT_EQ(label->glyphs.back()->basePosition.x + 8, 24);
    // An empty text leaves a label without glyphs, but its id stays in use and the next setText
    // fills it again.
    uiScene->setText(id, "");
    EXPECT_TRUE(label->glyphs.empty());
    uiScene->setText(id, "Q");
    const ScreenPixels screen = drawAndRead();
    // One glyph 8 wide, centred on x 0, starts at -4. The vertical alignment of 0 puts its top
    // edge on the point.
    EXPECT_EQ(glyphSeenAt(screen, Vec2(-4, 0)), (GlyphSeen{1, 145, 1}));
}

TEST_F(TextTest, FontChangeRedrawsFromTheOtherSheet) {
    const int id = uiScene->addText("Z9", Vec2(0, 0), Vec2(0.5f, 0.5f), Vec2(0, 0), true, true);
    // Drawn once before the change, so the second picture shows that the sheet really switched.
    // The cell (226, 1) stays the same and only the sheet number differs.
    EXPECT_EQ(glyphSeenAt(drawAndRead(), Vec2(0, 0)), (GlyphSeen{1, 226, 1}));
    uiScene->setTextFont(id, false);
    const ScreenPixels screen = drawAndRead();
    EXPECT_EQ(glyphSeenAt(screen, Vec2(0, 0)), (GlyphSeen{2, 226, 1}));
    EXPECT_EQ(glyphSeenAt(screen, Vec2(8, 0)), (GlyphSeen{2, 82, 19}));
    EXPECT_EQ(uiScene->texts.at(id)->text, "Z9");
}

TEST_F(TextTest, TextIsDrawnOverElementsAndTheTopElementOverAll) {
    struct TextureDeleter {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    const std::unique_ptr<SDL_Texture, TextureDeleter> red(solidTexture({255, 0, 0, 255}));
    const std::unique_ptr<SDL_Texture, TextureDeleter> green(solidTexture({0, 255, 0, 255}));
    // Reaches 20 units each way from the centre, so it covers the whole glyph, which spans x 0 to
    // 8 and y 0 to -8.
    const Transform cover(Vec2(0, 0), Vec2(40, 40), Vec2(0.5f, 0.5f));
    const int textId = uiScene->addText("W", Vec2(0, 0), Vec2(0.5f, 0.5f), Vec2(0, 0), true, true);
    const int elementId = uiScene->addElement(cover, Vec2(0.5f, 0.5f), red.get(), nullptr);
    EXPECT_GT(elementId, textId) << "one counter for both";
    ScreenPixels screen = drawAndRead();
    EXPECT_EQ(glyphSeenAt(screen, Vec2(0, 0)), (GlyphSeen{1, 199, 1})) << "the later element does not hide the text";
    // Inside the cover but beside the glyph: red here shows that the element was drawn at all, so
    // the text is seen over it and not in its absence.
    const SDL_Point corner = screenPoint(Vec2(-10, 10));
    EXPECT_TRUE(screen.at(corner.x, corner.y) == (SDL_Color{255, 0, 0, 255}));

    uiScene->setTopElement(cover, Vec2(0.5f, 0.5f), green.get(), nullptr);
    screen = drawAndRead();
    EXPECT_EQ(glyphSeenAt(screen, Vec2(0, 0)).sheet, 0);
    // Window pixel (456, 330) is the world point (0, 0), where the glyph's corner showed before
    // the top element covered it.
    EXPECT_TRUE(screen.at(456, 330) == (SDL_Color{0, 255, 0, 255}));
}

TEST_F(TextTest, ElementsStayOnTheirAnchorWhereverTheCameraIs) {
    const int id = uiScene->addText("K", Vec2(10, -10), Vec2(0, 0), Vec2(0, 0), true, true);
    camera.position = Vec2(1234.5f, 112);
    const ScreenPixels screen = drawAndRead();
    // The label moves with the camera: x is 1234.5 - 152 + 10 = 1092.5 and y is 112 + 110 - 10 =
    // 212.
    EXPECT_EQ(glyphSeenAt(screen, camera.position + viewTopLeft + Vec2(10, -10)), (GlyphSeen{1, 91, 1}));
    EXPECT_FLOAT_EQ(uiScene->texts.at(id)->glyphs[0]->basePosition.x, 10) << "the offset itself is kept";
}

TEST_F(TextTest, MissingIdsAreReported) {
    StdoutCapture out;
    uiScene->removeText(99);
    uiScene->removeElement(42);
    EXPECT_EQ(out.take(), "REMOVE TEXT ERROR: 99\nREMOVE ELEMENT ERROR\n");
    // Neither call may create a label for the unknown id, as a lookup with operator[] on a map
    // would.
    uiScene->setText(99, "ignored");
    uiScene->setTextFont(99, false);
    EXPECT_TRUE(uiScene->texts.empty());
}

TEST_F(TextTest, ClearEmptiesEverythingAndReportsHoles) {
    uiScene->addText("A", Vec2(0, 0), Vec2(0, 0), Vec2(0, 0), true, true);
    uiScene->addElement(Transform(0, 0, 1, 1, 0, 0), Vec2(0, 0), nullptr, nullptr);
    uiScene->setTopElement(Transform(0, 0, 1, 1, 0, 0), Vec2(0, 0), nullptr, nullptr);
    // Null entries put in directly stand for holes. Their ids are far above those handed out in
    // this test, because emplace would leave an existing entry as it is.
    uiScene->elements.emplace(1000001, nullptr);
    uiScene->texts.emplace(1000002, nullptr);
    StdoutCapture out;
    uiScene->clear();
    // Elements are cleared before texts, and neither message ends its line, so the two run
    // together. The real label, element and top element go without a word.
    EXPECT_EQ(out.take(), "ERROR CLEARING UI SCENE ELEMENTS: 1000001ERROR CLEARING UI SCENE TEXTS: 1000002");
    EXPECT_TRUE(uiScene->elements.empty());
    EXPECT_TRUE(uiScene->texts.empty());
    EXPECT_EQ(uiScene->topElement, nullptr);
}

}  // namespace
