// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/TextLabel.h"
#include "render/UIElement.h"

#include <map>
#include <string>

// Everything fixed on the screen. Drawn after the world; cleared at every scene change. Elements and texts
// take their ids from one counter, so ids are unique across both and grow with creation order.
class UIScene {
public:
    // Copies the transform and takes ownership of sourceRect (null: whole texture). Returns the new UI id.
    int addElement(const Transform& transform, Vec2 anchor, SDL_Texture* texture, SDL_Rect* sourceRect);
    // The one element drawn over everything else (the fades and flashes).
    void setTopElement(const Transform& transform, Vec2 anchor, SDL_Texture* texture, SDL_Rect* sourceRect);
    void removeElement(int id);

    int addText(const std::string& text, Vec2 position, Vec2 anchor, Vec2 align, bool firstRowSet, bool primaryFont);
    // Both rebuild the label's glyphs; an id that is not a live text is ignored.
    void setText(int id, const std::string& text);
    void setTextFont(int id, bool primaryFont);
    void removeText(int id);

    void clear();
    // Elements in ascending id, then every text over them, then the top element.
    void draw();

    std::map<int, UIElement*> elements;
    std::map<int, TextLabel*> texts;
    UIElement* topElement = nullptr;

private:
    TextLabel* findText(int id) const;
};

extern UIScene* uiScene;
