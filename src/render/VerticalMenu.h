// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// A centred list of text entries, 12 units apart from the top, with an arrow left of the highlighted one.
// The highlighted entry and the arrow use the second font sheet, the others the first.
class VerticalMenu {
public:
    // y: the vertical offset of the list from the view's centre.
    VerticalMenu(const std::vector<std::string>& entries, float y);
    ~VerticalMenu();
    VerticalMenu(const VerticalMenu&) = delete;
    VerticalMenu& operator=(const VerticalMenu&) = delete;

    // Move the highlight; at either end it stays, but the menu is still redrawn.
    void next();
    void previous();
    // New texts for the same number of entries.
    void setItems(const std::vector<std::string>& entries);
    void refresh();

    std::string cursor;
    int selected = 0;
    int baseY;
    int count;
    std::vector<int> itemIds;
    std::vector<int> itemLengths;
    int cursorId = -1;

private:
    void addCursor(double y);
};
