// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/UIScene.h"

#include "core/Application.h"
#include "core/Assets.h"

#include <SDL.h>

#include <cstdio>

// Owns the screen's pictures and text labels and hands out integer ids for them, so callers need
// not hold pointers. Changing a text through an unknown id does nothing, while removing one prints
// an error. The top element has no id: it is replaced or cleared, never removed singly.
UIScene* uiScene = nullptr;

int UIScene::addElement(const Transform& transform, Vec2 anchor, SDL_Texture* texture, SDL_Rect* sourceRect) {
    UIElement* element = new UIElement(transform, anchor, texture, sourceRect);
    const int id = newUiId();
    elements.emplace(id, element);
    return id;
}

void UIScene::setTopElement(const Transform& transform, Vec2 anchor, SDL_Texture* texture, SDL_Rect* sourceRect) {
    // Deleting null is harmless, so the first call needs no test. The new element takes its place
    // at once, and draw never meets the deleted one.
    delete topElement;
    topElement = new UIElement(transform, anchor, texture, sourceRect);
}

void UIScene::removeElement(int id) {
    const auto found = elements.find(id);
    if (found == elements.end()) {
        std::printf("REMOVE ELEMENT ERROR\n");
        return;
    }
    // Deleted through the iterator before erase makes that iterator invalid.
    delete found->second;
    elements.erase(found);
}

int UIScene::addText(const std::string& text, Vec2 position, Vec2 anchor, Vec2 align, bool firstRowSet,
                     bool primaryFont) {
    TextLabel* label = new TextLabel(text, position, anchor, align, firstRowSet, primaryFont);
    const int id = newUiId();
    texts.emplace(id, label);
    return id;
}

// Gives null for an id that is gone, which is what lets setText and setTextFont ignore it.
TextLabel* UIScene::findText(int id) const {
    const auto found = texts.find(id);
    return found == texts.end() ? nullptr : found->second;
}

void UIScene::setText(int id, const std::string& text) {
    if (TextLabel* label = findText(id)) label->setText(text);
}

void UIScene::setTextFont(int id, bool primaryFont) {
    if (TextLabel* label = findText(id)) label->setFont(primaryFont);
}

void UIScene::removeText(int id) {
    const auto found = texts.find(id);
    if (found == texts.end()) {
        std::printf("REMOVE TEXT ERROR: %i\n", id);
        return;
    }
    delete found->second;
    texts.erase(found);
}

// Deletes what it holds, unlike RenderScene::clear. Ids given out earlier are unknown afterwards,
// so a later removeText with one prints an error.
void UIScene::clear() {
    for (const auto& [id, element] : elements) {
        if (element == nullptr)
            std::printf("ERROR CLEARING UI SCENE ELEMENTS: %u", static_cast<unsigned>(id));
        else
            delete element;
    }
    for (const auto& [id, label] : texts) {
        if (label == nullptr)
            std::printf("ERROR CLEARING UI SCENE TEXTS: %u", static_cast<unsigned>(id));
        else
            delete label;
    }
    elements.clear();
    texts.clear();
    delete topElement;
    // Reset because draw and the next setTopElement or clear both look at this pointer.
    topElement = nullptr;
}

namespace {

// The fades multiply the picture by the white texture's colour: pure white changes nothing, yet would cost a
// blend of the whole view every frame.
bool leavesPictureAsItIs(const UIElement& element) {
    // Only the shared white texture is tested, since another picture would show its own colours
    // even with a white colour mod.
    if (element.texture == nullptr || element.texture != textures[TEX_WHITE]) return false;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetTextureBlendMode(element.texture, &mode);
    SDL_GetTextureColorMod(element.texture, &r, &g, &b);
    // All three must be exactly 255: at 254 the overlay still darkens the picture slightly and has
    // to be drawn.
    return mode == SDL_BLENDMODE_MOD && r == 255 && g == 255 && b == 255;
}

}  // namespace

void UIScene::draw() {
    for (const auto& [id, element] : elements) element->draw();
    for (const auto& [id, label] : texts) label->draw();
    // When a fade has reached full white the element stays in place but is skipped, and it is
    // drawn again as soon as its colour drops.
    if (topElement != nullptr && !leavesPictureAsItIs(*topElement)) topElement->draw();
}
