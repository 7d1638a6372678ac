// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/UIElement.h"

#include <string>
#include <vector>

// The 8 by 8 cell of a character in the font sheets, as a new rectangle the caller owns.
SDL_Rect* glyphRect(char character, bool firstRowSet);

// A line of bitmap text: one 8 by 8 UI element per character, touching, a space included.
class TextLabel {
public:
    // align: (0, 0) puts the text's left edge and the glyphs' top edge at position, (0.5, 0.5) centres it,
    // (1, 1) puts its right and bottom edges there. primaryFont picks text.bmp, otherwise text2.bmp.
    TextLabel(const std::string& text, Vec2 position, Vec2 anchor, Vec2 align, bool firstRowSet, bool primaryFont);
    ~TextLabel();
    TextLabel(const TextLabel&) = delete;
    TextLabel& operator=(const TextLabel&) = delete;

    void setText(const std::string& newText);
    // primaryFont picks text.bmp, otherwise text2.bmp.
    void setFont(bool primary);
    void draw();

    std::vector<UIElement*> glyphs;
    std::string text;
    Vec2 position;
    Vec2 anchor;
    Vec2 align;
    bool firstRowSet;
    bool primaryFont;

private:
    void buildGlyphs();
    void deleteGlyphs();
};
