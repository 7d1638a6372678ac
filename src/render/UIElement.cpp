// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/UIElement.h"

#include "core/Application.h"

UIElement::UIElement(const Transform& transform, Vec2 anchor, SDL_Texture* texture, SDL_Rect* sourceRect)
    : ownedTransform(new Transform(transform)), anchor(anchor), basePosition(transform.position) {
    this->transform = ownedTransform;
    this->texture = texture;
    this->sourceRect = sourceRect;
}

UIElement::~UIElement() { delete ownedTransform; }

void UIElement::draw() {
    // Anchors are corners of the letterboxed view, so the nominal size is used, not the camera's.
    const Vec2 halfView(viewWidth / 2.0f, viewHeight / 2.0f);
    const Vec2 anchorPoint = camera.position + lerp(Vec2(-halfView.x, halfView.y), Vec2(halfView.x, -halfView.y), anchor);
    ownedTransform->position = basePosition + anchorPoint;
    RenderObject::draw();
}
