// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where each character's 8x8 glyph lies in the font sheets text.bmp and text2.bmp (both share this layout).
// The text renderer cuts its source rectangles from here and the asset generator draws the sheets from it,
// so a glyph can never be drawn in one cell and read from another.

struct GlyphCell {
    int x;
    int y;
    int w;
    int h;
};

namespace glyphs {

constexpr int cellSize = 8;
constexpr int pitch = 9;  // one pixel of gap between neighbouring cells
constexpr int sheetWidth = 243;
constexpr int sheetHeight = 74;

// Special character codes with glyphs of their own.
constexpr char markerAbove = 4;  // above the initial being edited
constexpr char spareMarker = 5;
constexpr char markerBelow = 6;  // below the initial being edited
constexpr char menuArrow = 7;    // the menu cursor

constexpr int column(int k) { return 1 + pitch * k; }

// Rows of the two styles: letters and digits exist twice, everything else once for both.
constexpr int upperRow(bool firstRowSet) { return firstRowSet ? 1 : 28; }
constexpr int lowerRow(bool firstRowSet) { return firstRowSet ? 11 : 38; }
constexpr int digitRow(bool firstRowSet) { return firstRowSet ? 19 : 47; }

struct SharedCell {
    char character;
    int x;
    int y;
};

constexpr SharedCell sharedCells[] = {
    {' ', 235, 1},         {'!', 73, 57},  {'&', 91, 57},  {':', 10, 57},  {'-', 19, 57},  {'+', 28, 57},
    {'*', 37, 57},         {'/', 46, 57},  {'(', 55, 57},  {')', 64, 57},  {'?', 82, 57},  {',', 100, 57},
    {'.', 109, 57},        {'\'', 118, 57}, {'"', 127, 57}, {'<', 136, 57}, {'>', 145, 57}, {'=', 154, 57},
    {'#', 163, 57},        {'$', 172, 57}, {'%', 181, 57}, {'^', 190, 57}, {'_', 199, 57}, {'{', 208, 57},
    {'}', 217, 57},        {'~', 226, 57}, {'[', 55, 66},  {']', 64, 66},  {markerAbove, 19, 66},
    {spareMarker, 28, 66}, {markerBelow, 37, 66},          {menuArrow, 46, 66},
};

// Every character without a cell of its own shows this one.
constexpr GlyphCell fallbackCell{1, 57, cellSize, cellSize};

constexpr GlyphCell cellAt(int x, int y) { return {x, y, cellSize, cellSize}; }

// Plain range tests rather than the locale's character classes: name bytes from the data file may be >= 0x80.
constexpr GlyphCell glyphCell(char character, bool firstRowSet) {
    if (character >= 'A' && character <= 'Z') {
        return cellAt(column(character - 'A'), upperRow(firstRowSet));
    }
    if (character >= 'a' && character <= 'z') {
        return cellAt(column(character - 'a'), lowerRow(firstRowSet));
    }
    if (character >= '0' && character <= '9') {
        return cellAt(column(character - '0'), digitRow(firstRowSet));
    }
    for (const SharedCell& cell : sharedCells) {
        if (cell.character == character) {
            return cellAt(cell.x, cell.y);
        }
    }
    return fallbackCell;
}

}  // namespace glyphs
