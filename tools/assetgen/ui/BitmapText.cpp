// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BitmapText.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The design's rows, checked to fit the cell with room for the shadow column.
std::vector<std::string_view> rowsOf(const GlyphDesign& design) {
    std::vector<std::string_view> rows;
    // The rows are views into the design's text, so that text must outlive them.
    std::string_view rest = design.rows;
    while (!rest.empty()) {
        const size_t end = rest.find(' ');
        rows.push_back(rest.substr(0, end));
        // Without another space the last row was just taken, and an empty rest ends the loop. Two
        // spaces in a row give a blank row.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    for (std::string_view row : rows) {
        // Six columns from left 1 end at 7 and pass; seven reach 8 and throw, since the last
        // column is kept for the shadow.
        if (design.left + static_cast<int>(row.size()) >= bitmaptext::glyphSize) {
            throw std::runtime_error("glyph row too wide: " + std::string(design.rows));
        }
    }
    // Unlike the columns, rows may fill the cell to its last one; ink there has its shadow cut
    // off.
    if (design.top + rows.size() > static_cast<size_t>(bitmaptext::glyphSize)) {
        throw std::runtime_error("glyph too tall: " + std::string(design.rows));
    }
    return rows;
}

// Positions outside the design count as empty, so callers may probe past its edges and rows may
// differ in length.
bool inkAt(const std::vector<std::string_view>& rows, int column, int row) {
    return row >= 0 && row < static_cast<int>(rows.size()) && column >= 0 &&
           column < static_cast<int>(rows[row].size()) && rows[row][column] == '#';
}

bool touchesInk(const std::vector<std::string_view>& rows, int column, int row) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (inkAt(rows, column + dx, row + dy)) return true;
    return false;
}

}  // namespace

namespace bitmaptext {

void drawGlyph(Image& image, int x, int y, const GlyphDesign& design, const GlyphColours& colours, int scale) {
    const std::vector<std::string_view> rows = rowsOf(design);
    for (int cellY = 0; cellY < glyphSize; ++cellY) {
        for (int cellX = 0; cellX < glyphSize; ++cellX) {
            const int column = cellX - design.left;
            const int row = cellY - design.top;
            Rgba c = pal::clear;
            if (inkAt(rows, column, row)) {
                // Counted from the design's first row, not the cell's: with lowerFromRow 5, a
                // six-row glyph has only its last row in the lower colour.
                c = row < colours.lowerFromRow ? colours.upper : colours.lower;
            } else if (inkAt(rows, column - 1, row - 1)) {
                // Must be tested before the outline, because a pixel diagonally below ink also
                // touches it and would never become shadow.
                c = colours.shadow;
            } else if (touchesInk(rows, column, row)) {
                c = colours.outline;
            }
            image.fillRect(x + cellX * scale, y + cellY * scale, scale, scale, c);
        }
    }
}

void drawCentredText(Image& image, int centreX, int y, std::string_view text, bool firstRowSet,
                     const GlyphColours& colours, int scale) {
    // Three characters at scale 2 are 48 pixels wide, so the line starts 24 left of the centre.
    int x = centreX - static_cast<int>(text.size()) * glyphSize * scale / 2;
    for (char c : text) {
        // A character without a design still takes up a cell, which keeps the width computed above
        // right.
        drawGlyph(image, x, y, glyphdesigns::designFor(c, firstRowSet).value_or(glyphdesigns::fallback()), colours,
                  scale);
        x += glyphSize * scale;
    }
}

}  // namespace bitmaptext
