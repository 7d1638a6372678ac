// SPDX-License-Identifier: GPL-3.0-or-later
#include "enemies/SoldierAnimation.h"

#include "enemies/SoldierAnimationTables.h"
#include "render/RenderObject.h"

#include <algorithm>

// Turns the soldiers' request codes into entries of their animation sheets. A code reaches
// handleAnimationEvent() as a request or as the endCode of an entry that has run out, so a request
// that must wait is stored as endCode, or as pendingFire for the bazooka soldier. This counter is
// shared by every AnimationControllerSoldier: poses and shot deaths both advance it, so soldiers
// that appear or die together differ.
uint8_t soldierPoseCounter = 0;

namespace {
constexpr int poseCount = 3;
// The five shot requests name their fire entries.
static_assert(int{BAZOOKA_FIRE_FORWARD} == int{bazookaEntry::fireForward} && int{BAZOOKA_FIRE_UP} == int{bazookaEntry::fireUp});
}

AnimationControllerSoldier::AnimationControllerSoldier(RenderObject* render)
    : AnimationController(soldierFrameWidth, soldierFrameHeight) {
    // Must be set before the event below, which writes to render->offset.
    this->render = render;
    // Every new soldier starts in one of the idle poses.
    handleAnimationEvent(SOLDIER_POSE);
}

void AnimationControllerSoldier::playEntry(int entry, bool keepIfSame) {
    play(soldierAnimations.data(), entry, keepIfSame);
}

bool AnimationControllerSoldier::currentIn(std::initializer_list<int> entries) const {
    return std::find(entries.begin(), entries.end(), currentAnimation) != entries.end();
}

void AnimationControllerSoldier::handleAnimationEvent(int code) {
    using namespace soldierEntry;
    // Cleared for every code, even one that is put off or ignored, so whatever comes next ends the
    // knife's shift.
    render->offset = Vec2(0, 0);
    const bool restingRequest = code == SOLDIER_IDLE || code == SOLDIER_WALK;
    if (restingRequest && (currentAnimation == turn || currentAnimation == throwEnd)) {
        // Takes effect when the turn or the throw finishes.
        animation.endCode = code;
        return;
    }
    switch (code) {
    case SOLDIER_IDLE: playEntry(idle, true); break;
    case SOLDIER_WALK: playEntry(walk, true); break;
    case 2: playEntry(spare, true); break;
    case SOLDIER_TURN:
        // A soldier that is down, or on its way down or up, shows no turn, and a running turn is
        // not restarted.
        if (!currentIn({turn, crouchDown, crouched, standUp})) playEntry(turn, false);
        break;
    case SOLDIER_THROW: playEntry(grenadeThrow, true); break;
    case SOLDIER_THROW_END: playEntry(throwEnd, true); break;
    case SOLDIER_DIE_SHOT:
        // Even counts take the first death, odd ones the second; poses move the counter too, so
        // deaths need not alternate.
        playEntry(soldierPoseCounter % 2 == 0 ? deathShotFirst : deathShotSecond, false);
        ++soldierPoseCounter;
        break;
    case SOLDIER_DIE_BLAST: playEntry(deathBlast, false); break;
    case SOLDIER_STARTLED: playEntry(startled, true); break;
    case SOLDIER_KNIFE:
        playEntry(knifeSlash, false);
        render->offset = Vec2(render->flip == 1 ? soldierKnifeDrawOffsetX : -soldierKnifeDrawOffsetX, 0);
        break;
    case SOLDIER_POSE:
        if (!currentIn({poseA, poseB, poseC})) {
            // Counts 0, 1, 2, 3 give poses A, B, C, A, which needs the three entries to be
            // consecutive. After 255 the counter wraps to 0, and as 255 % 3 is also 0, pose A
            // comes twice running.
            playEntry(poseA + soldierPoseCounter % poseCount, false);
            ++soldierPoseCounter;
        }
        break;
    case SOLDIER_POSE_A: playEntry(poseA, true); break;
    case SOLDIER_POSE_B: playEntry(poseB, true); break;
    case SOLDIER_POSE_C: playEntry(poseC, true); break;
    case SOLDIER_CROUCH: playEntry(crouchDown, true); break;
    case SOLDIER_CROUCHED: playEntry(crouched, true); break;
    case SOLDIER_STAND_UP: playEntry(standUp, true); break;
    case SOLDIER_CRAWL: playEntry(crawl, true); break;
    case SOLDIER_DIE_CROUCHED:
        // A death during a crouch or stand-up transition follows it.
        if (currentAnimation == crouchDown || currentAnimation == standUp)
            animation.endCode = SOLDIER_DIE_CROUCHED;
        else
            playEntry(deathCrouched, true);
        break;
    default: break;
    }
}

AnimationControllerBazookaSoldier::AnimationControllerBazookaSoldier(RenderObject* render)
    : AnimationController(bazookaFrameWidth, bazookaFrameHeight) {
    this->render = render;
    playEntry(bazookaEntry::idle, false);
}

void AnimationControllerBazookaSoldier::playEntry(int entry, bool keepIfSame) {
    play(bazookaAnimations.data(), entry, keepIfSame);
}

void AnimationControllerBazookaSoldier::handleAnimationEvent(int code) {
    using namespace bazookaEntry;
    switch (code) {
    case BAZOOKA_IDLE: playEntry(idle, true); break;
    case BAZOOKA_WALK: playEntry(walk, true); break;
    case 2: playEntry(spare, true); break;
    case 3:
        playEntry(spare, true);
        frame = 3;
        break;
    case BAZOOKA_FIRE_FORWARD:
    case BAZOOKA_FIRE_DOWN_DIAGONAL:
    case BAZOOKA_FIRE_DOWN:
    case BAZOOKA_FIRE_UP_DIAGONAL:
    case BAZOOKA_FIRE_UP:
        // The launcher is raised first. Another fire request during that only replaces
        // pendingFire, so the latest direction wins.
        playEntry(raise, true);
        pendingFire = code;
        break;
    case BAZOOKA_LOWER: playEntry(lower, false); break;
    case BAZOOKA_DIE: playEntry(death, false); break;
    // pendingFire is a request code used directly as an entry index, which works only while the
    // two enums match.
    case BAZOOKA_FIRE_PENDING: playEntry(pendingFire, true); break;
    default: break;
    }
}
