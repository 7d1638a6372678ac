// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/Output.h"
#include "render/GlyphTable.h"
#include "ui/BitmapText.h"

#include <stdexcept>
#include <string>

namespace {

bool isFallbackCell(const GlyphCell& cell) {
    return cell.x == glyphs::fallbackCell.x && cell.y == glyphs::fallbackCell.y;
}

// Every cell the glyph table can hand out gets its glyph, walked through the table itself so the sheet and
// the text renderer cannot disagree.
Image fontSheet(const GlyphColours& colours) {
    Image sheet(glyphs::sheetWidth, glyphs::sheetHeight);
    bitmaptext::drawGlyph(sheet, glyphs::fallbackCell.x, glyphs::fallbackCell.y, glyphdesigns::fallback(), colours);
    for (bool firstRowSet : {true, false}) {
        for (int code = 0; code < 256; ++code) {
            const char character = static_cast<char>(code);
            const GlyphCell cell = glyphs::glyphCell(character, firstRowSet);
            if (isFallbackCell(cell)) {
                continue;
            }
            const auto design = glyphdesigns::designFor(character, firstRowSet);
            if (!design) {
                throw std::runtime_error("no glyph design for character code " + std::to_string(code));
            }
            bitmaptext::drawGlyph(sheet, cell.x, cell.y, *design, colours);
        }
    }
    return sheet;
}

const GroupRegistration fonts("ui.fonts", [](const Output& out) {
    out.texture("text.bmp", fontSheet(bitmaptext::normalColours));
    out.texture("text2.bmp", fontSheet(bitmaptext::highlightColours));
});

}  // namespace
