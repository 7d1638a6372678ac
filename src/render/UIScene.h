#pragma once

#include "render/UIElement.h"

#include <map>

// Everything fixed on the screen. Drawn after the world; cleared at every scene change.
class UIScene {
public:
    // Copies the transform and takes ownership of sourceRect (null: whole texture). Returns the new UI id.
    int addElement(const Transform& transform, Vec2 anchor, SDL_Texture* texture, SDL_Rect* sourceRect);
    // The one element drawn over everything else (the fades and flashes).
    void setTopElement(const Transform& transform, Vec2 anchor, SDL_Texture* texture, SDL_Rect* sourceRect);
    void removeElement(int id);
    void clear();
    // Elements in ascending id, then the top element.
    void draw();

    std::map<int, UIElement*> elements;
    UIElement* topElement = nullptr;
};

extern UIScene* uiScene;
