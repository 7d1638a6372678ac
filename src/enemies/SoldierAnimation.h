// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/AnimationController.h"

#include <cstdint>
#include <initializer_list>

// Shared by every soldier controller: it picks the starting pose and alternates the two shot deaths, so what
// one soldier shows depends on every pose and death asked for before it in the run.
extern uint8_t soldierPoseCounter;

// The rebel, elite and special soldiers' sheet (one layout, three textures). Requests are SoldierAnimRequest
// codes; the turn and the end of a throw defer an idle or walk request until they finish.
class AnimationControllerSoldier : public AnimationController {
public:
    explicit AnimationControllerSoldier(RenderObject* render);

    void handleAnimationEvent(int code) override;

private:
    void playEntry(int entry, bool keepIfSame);
    bool currentIn(std::initializer_list<int> entries) const;
};

// The bazooka soldier's sheet. A shot is raise, then the fire entry chosen by the request, then lower.
class AnimationControllerBazookaSoldier : public AnimationController {
public:
    explicit AnimationControllerBazookaSoldier(RenderObject* render);

    void handleAnimationEvent(int code) override;

    int pendingFire = 0;  // the entry to play after the raise

private:
    void playEntry(int entry, bool keepIfSame);
};
