// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "player/PlayerAnimationTables.h"
#include "render/AnimationController.h"

#include <array>

// The player's upper body: one of the three weapon sheets, driven by the player's numbered requests. The
// gun's aim (forward, up, down) picks which requests mean something.
class AnimationControllerPlayer : public AnimationController {
public:
    explicit AnimationControllerPlayer(RenderObject* render);

    void handleAnimationEvent(int request) override;
    // What the controller turns to when the record now playing ends (the player overrides it at times).
    void storeNextRequest(int request);

    std::array<AnimationRecord, upperRecord::count> upperAnimations = ::upperAnimations;
    int aimMode = 0;  // 0 forward, 1 up, 2 down
    std::array<AnimationRecord, aimRecord::count> aimAnimations = ::aimAnimations;
    bool aimRecordPlaying = false;  // the record playing comes from aimAnimations

protected:
    // The request a one-shot (record k) returns to when it ends, or 0 for none.
    int returnAfter(int k) const;
    // The upper body's record now playing, for the forward aim's rules.
    int upperRecordPlaying() const;
    void playUpper(int index);
    void playAim(int index);

private:
    void handleForward(int request);
    void handleAimingUp(int request);
    void handleAimingDown(int request);
};

// The legs: the same rules on their own state, but every play lands in the legs table, and the requests
// that only concern the arms are filtered out first, so the legs keep walking while the upper body shoots.
class AnimationControllerPlayerLegs : public AnimationControllerPlayer {
public:
    explicit AnimationControllerPlayerLegs(RenderObject* render);

    void handleAnimationEvent(int request) override;
    void play(const AnimationRecord* table, int index, bool keepIfSame) override;

    std::array<AnimationRecord, upperRecord::count> legsAnimations = ::legsAnimations;
};
