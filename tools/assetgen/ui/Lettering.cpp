// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Lettering.h"

#include "ui/BitmapText.h"

#include <algorithm>

namespace lettering {

namespace {

// Draws a string as slanted, ramp-filled letters with depth and an outline. mask() supplies the
// upright shape, and draw() reads it row by row to place the face pixels and, on a layer beneath
// them, the extrusion. The canvas size comes from width() and height(), which reserve the lean,
// the depth and a one-pixel margin around it, so a change to the offsets in draw() must be matched
// there.
int lean(const LetteringStyle& style) {
    return style.slant > 0 ? (bitmaptext::glyphSize * style.scale) / style.slant : 0;
}

// The letters' shape in one colour, upright.
Image mask(std::string_view text, const LetteringStyle& style) {
    const int advance = bitmaptext::glyphSize * style.scale + style.tracking;
    Image out(static_cast<int>(text.size()) * advance, bitmaptext::glyphSize * style.scale);
    const GlyphColours ink{pal::white, pal::white, bitmaptext::glyphSize, pal::clear};
    for (size_t i = 0; i < text.size(); ++i) {
        bitmaptext::drawGlyph(out, static_cast<int>(i) * advance, 0, glyphdesigns::displayFor(text[i]), ink, style.scale);
    }
    return out;
}

}  // namespace

int width(std::string_view text, const LetteringStyle& style) {
    return static_cast<int>(text.size()) * (bitmaptext::glyphSize * style.scale + style.tracking) + lean(style) + style.depth + 2;
}

int height(const LetteringStyle& style) { return bitmaptext::glyphSize * style.scale + style.depth + 2; }

void draw(Image& image, int centreX, int top, std::string_view text, const LetteringStyle& style) {
    const Image shape = mask(text, style);
    const int inkRows = (bitmaptext::glyphSize - 1) * style.scale;
    Image face(width(text, style), height(style));
    Image layer(face.width(), face.height());
    for (int y = 0; y < shape.height(); ++y) {
        // The bottom row stays put and higher rows move right: with slant 4, a shape 32 rows tall
        // shifts its top row by 31 / 4 = 7 pixels.
        const int shift = style.slant > 0 ? (shape.height() - 1 - y) / style.slant : 0;
        // The ramp is spread over all but the last glyph row; the clamp gives any rows past it the
        // last shade.
        const Rgba fill = style.face[std::min<size_t>(style.face.size() - 1, static_cast<size_t>(y) * style.face.size() / inkRows)];
        for (int x = 0; x < shape.width(); ++x) {
            if (!shape.opaqueAt(x, y)) continue;
            face.set(1 + x + shift, 1 + y, fill);
            for (int d = 1; d <= style.depth; ++d) layer.set(1 + x + shift + d, 1 + y + d, style.extrusion);
        }
    }
    face.rimShade(0, 0, face.width(), face.height(), style.light, style.dark);
    layer.blit(face, 0, 0);
    layer.outline(style.outline);
    image.blit(layer, centreX - layer.width() / 2, top);
}

}  // namespace lettering
