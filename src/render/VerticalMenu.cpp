// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/VerticalMenu.h"

#include "render/GlyphTable.h"
#include "render/UIScene.h"

#include <cstdio>

namespace {

// Builds its entries and arrow as labels in the UI scene and keeps only their ids, so uiScene must
// exist for the menu's whole life. Moving the highlight changes the entries' fonts and replaces
// the arrow with a new label.
constexpr double entrySpacing = 12.0;
// No screen builds more than six entries; the limit is the size the menu was designed for.
constexpr int entryLimit = 32;
const Vec2 centre(0.5f, 0.5f);
const Vec2 centredTop(0.5f, 0.0f);

}  // namespace

VerticalMenu::VerticalMenu(const std::vector<std::string>& entries, float y)
    : cursor(1, glyphs::menuArrow), baseY(static_cast<int>(y)), count(static_cast<int>(entries.size())) {
    for (int i = 0; i < count; ++i) {
        itemLengths.push_back(static_cast<int>(entries[i].size()));
        // With three entries and y 0 they land at 1.5, -10.5 and -22.5, since y grows upward.
        const double entryY = y + count / 2.0 - entrySpacing * i;
        itemIds.push_back(uiScene->addText(entries[i], Vec2(0, static_cast<float>(entryY)), centre, centredTop, true,
                                           i != selected));
    }
    addCursor(y);
}

// If the UI scene was cleared first, each id here would be reported as an error.
VerticalMenu::~VerticalMenu() {
    if (count >= entryLimit) std::printf("ERROR VALOR DE N: %i", count);
    // Whatever the count, the texts go: they would otherwise outlive the menu until the scene's clear.
    for (int id : itemIds) uiScene->removeText(id);
    uiScene->removeText(cursorId);
}

void VerticalMenu::next() {
    if (selected < count - 1) ++selected;
    refresh();
}

void VerticalMenu::previous() {
    if (selected > 0) --selected;
    refresh();
}

void VerticalMenu::setItems(const std::vector<std::string>& entries) {
    // Stops at the shorter list: surplus texts are ignored, and entries without a new text keep
    // the old one.
    for (int i = 0; i < count && i < static_cast<int>(entries.size()); ++i) {
        uiScene->setText(itemIds[i], entries[i]);
        itemLengths[i] = static_cast<int>(entries[i].size());
    }
    // The highlighted entry may have a new length, which moves the arrow.
    refresh();
}

void VerticalMenu::refresh() {
    for (int i = 0; i < count; ++i) uiScene->setTextFont(itemIds[i], i != selected);
    // The old arrow must go first, because addCursor overwrites its id.
    uiScene->removeText(cursorId);
    addCursor(baseY);
}

void VerticalMenu::addCursor(double y) {
    const int length = count > 0 ? itemLengths[selected] : 0;
    // A text of 10 characters reaches 40 left of the centre, so the 8-wide arrow is centred at -48
    // and ends 4 units short of it.
    const double x = -(8.0 * length) / 2 - 8;
    const double cursorY = y + (count / 2.0 - entrySpacing * selected);
    cursorId = uiScene->addText(cursor, Vec2(static_cast<float>(x), static_cast<float>(cursorY)), centre, centredTop,
                                true, false);
}
