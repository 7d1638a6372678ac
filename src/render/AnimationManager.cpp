// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/AnimationManager.h"

#include "render/AnimationController.h"

#include <algorithm>
#include <cstdio>

// Holds the controllers in a list, steps them in its order and deletes them on removal.
AnimationManager animationManager;

// Add a controller only once: a second entry would be stepped twice and left dangling by remove.
void AnimationManager::add(AnimationController* controller) { controllers.push_back(controller); }

void AnimationManager::remove(AnimationController* controller) {
    const auto found = std::find(controllers.begin(), controllers.end(), controller);
    if (found == controllers.end()) {
        std::printf("[ERROR] [Animation Manager] Tried to delete animation at address 0x%p, but it doesn't exist\n",
                    static_cast<void*>(controller));
        return;
    }
    // Erasing keeps the others in their order.
    controllers.erase(found);
    delete controller;
}

void AnimationManager::stepAll() {
    for (AnimationController* controller : controllers) controller->step();
}
