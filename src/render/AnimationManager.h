// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

class AnimationController;

// Every live animation controller, stepped once per frame in insertion order. It owns them.
class AnimationManager {
public:
    void add(AnimationController* controller);
    // Deletes the controller; one that is not here is reported and left alone.
    void remove(AnimationController* controller);
    void stepAll();

    std::vector<AnimationController*> controllers;
};

extern AnimationManager animationManager;
