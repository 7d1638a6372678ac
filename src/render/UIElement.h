// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/RenderObject.h"

// A picture fixed on the screen: its position is an offset from an anchor point of the nominal view,
// re-derived from the camera at every draw.
class UIElement : public RenderObject {
public:
    // anchor: (0, 0) the view's top-left corner, (1, 1) its bottom-right. The transform is copied.
    UIElement(const Transform& transform, Vec2 anchor, SDL_Texture* texture, SDL_Rect* sourceRect);
    ~UIElement() override;

    void draw() override;

    Transform* ownedTransform;
    Vec2 anchor;
    Vec2 basePosition;
};
