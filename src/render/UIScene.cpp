#include "render/UIScene.h"

#include "core/Application.h"

#include <cstdio>

UIScene* uiScene = nullptr;

int UIScene::addElement(const Transform& transform, Vec2 anchor, SDL_Texture* texture, SDL_Rect* sourceRect) {
    UIElement* element = new UIElement(transform, anchor, texture, sourceRect);
    const int id = newUiId();
    elements.emplace(id, element);
    return id;
}

void UIScene::setTopElement(const Transform& transform, Vec2 anchor, SDL_Texture* texture, SDL_Rect* sourceRect) {
    delete topElement;
    topElement = new UIElement(transform, anchor, texture, sourceRect);
}

void UIScene::removeElement(int id) {
    const auto found = elements.find(id);
    if (found == elements.end()) {
        std::printf("REMOVE ELEMENT ERROR\n");
        return;
    }
    delete found->second;
    elements.erase(found);
}

void UIScene::clear() {
    for (const auto& [id, element] : elements) {
        if (element == nullptr)
            std::printf("ERROR CLEARING UI SCENE ELEMENTS: %u", static_cast<unsigned>(id));
        else
            delete element;
    }
    elements.clear();
    delete topElement;
    topElement = nullptr;
}

void UIScene::draw() {
    for (const auto& [id, element] : elements) element->draw();
    if (topElement != nullptr) topElement->draw();
}
