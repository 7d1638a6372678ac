// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/TextLabel.h"

#include "core/Assets.h"
#include "render/GlyphTable.h"

namespace {

// Turns a string into a row of UI elements, one per character, and rebuilds the whole row when the
// text or font changes. Pointers taken from glyphs are therefore invalid after such a change.
constexpr float glyphSize = glyphs::cellSize;

}  // namespace

SDL_Rect* glyphRect(char character, bool firstRowSet) {
    const GlyphCell cell = glyphs::glyphCell(character, firstRowSet);
    return toRect(cell.x, cell.y, cell.w, cell.h);
}

TextLabel::TextLabel(const std::string& text, Vec2 position, Vec2 anchor, Vec2 align, bool firstRowSet,
                     bool primaryFont)
    : text(text), position(position), anchor(anchor), align(align), firstRowSet(firstRowSet), primaryFont(primaryFont) {
    buildGlyphs();
}

TextLabel::~TextLabel() { deleteGlyphs(); }

void TextLabel::setText(const std::string& newText) {
    // Blinking prompts set their text every frame.
    if (newText == text) return;
    text = newText;
    deleteGlyphs();
    buildGlyphs();
}

// Unlike setText, this rebuilds even when the font stays the same.
void TextLabel::setFont(bool primary) {
    primaryFont = primary;
    deleteGlyphs();
    buildGlyphs();
}

void TextLabel::draw() {
    for (UIElement* glyph : glyphs) glyph->draw();
}

void TextLabel::buildGlyphs() {
    const float width = glyphSize * static_cast<float>(text.size());
    SDL_Texture* texture = textures[primaryFont ? TEX_TEXT : TEX_TEXT2];
    for (size_t i = 0; i < text.size(); ++i) {
        // Five characters of 8 units are 40 wide: with align.x 0.5 they start at -20, -12, -4, 4
        // and 12 from position. World y grows upward, so align.y 1 lifts the row by one cell.
        const Vec2 at = position + Vec2(glyphSize * static_cast<float>(i) - align.x * width, align.y * glyphSize);
        // Each glyph gets its own new rectangle, which the RenderObject destructor deletes.
        glyphs.push_back(new UIElement(Transform(at, Vec2(glyphSize, glyphSize), Vec2(0, 0)), anchor, texture,
                                       glyphRect(text[i], firstRowSet)));
    }
}

void TextLabel::deleteGlyphs() {
    for (UIElement* glyph : glyphs) delete glyph;
    glyphs.clear();
}
