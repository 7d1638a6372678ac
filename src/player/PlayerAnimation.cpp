// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/PlayerAnimation.h"

#include "render/RenderObject.h"

namespace {

bool playingAny(int current, std::initializer_list<int> indices) {
    for (const int index : indices)
        if (current == index) return true;
    return false;
}

}  // namespace

AnimationControllerPlayer::AnimationControllerPlayer(RenderObject* render)
    : AnimationController(playerFrameWidth, playerFrameHeight) {
    this->render = render;
    playUpper(upperRecord::idle);
}

// The aim records' indices say nothing about the upper body's table; with the gun forward the only ones that
// play are the returns from up and from down, both on their way to idle.
int AnimationControllerPlayer::upperRecordPlaying() const {
    return aimRecordPlaying ? upperRecord::idle : currentAnimation;
}

int AnimationControllerPlayer::returnAfter(int k) const {
    using namespace upperRecord;
    const int playing = upperRecordPlaying();
    if (playingAny(playing, {idle, jump, fall})) return ANIM_IDLE;
    if (playingAny(playing, {walk, turn})) return ANIM_WALK;
    if (playing == k) return animation.endCode;
    return 0;
}

void AnimationControllerPlayer::playUpper(int index) {
    play(upperAnimations.data(), index, false);
    aimRecordPlaying = false;
}

void AnimationControllerPlayer::playAim(int index) {
    play(aimAnimations.data(), index, false);
    aimRecordPlaying = true;
}

// The next request lives in the current record's end code: an end notification sends it.
void AnimationControllerPlayer::storeNextRequest(int request) { animation.endCode = request; }

void AnimationControllerPlayer::handleAnimationEvent(int request) {
    if (request == ANIM_DEATH) {
        playUpper(upperRecord::death);
        return;
    }
    if (request == ANIM_KNIFE) {
        // While the gun points up or down, the stroke ends back in that aim's hold: the aim modes ignore the
        // forward returns, so the knife would otherwise loop, or show a forward walk while aiming down.
        const int back = aimMode == 1   ? ANIM_AIM_UP_HOLD
                         : aimMode == 2 ? ANIM_AIM_DOWN_HOLD
                                        : returnAfter(upperRecord::knife);
        playUpper(upperRecord::knife);
        if (back != 0) storeNextRequest(back);
        return;
    }
    switch (aimMode) {
    case 0: handleForward(request); break;
    case 1: handleAimingUp(request); break;
    default: handleAimingDown(request); break;
    }
}

void AnimationControllerPlayer::handleForward(int request) {
    using namespace upperRecord;
    const int playing = upperRecordPlaying();
    switch (request) {
    case ANIM_IDLE:
        // A turn, shot or throw under way finishes first.
        if (playingAny(playing, {turn, shoot, throwGrenade}))
            storeNextRequest(ANIM_IDLE);
        else
            playUpper(idle);
        break;
    case ANIM_WALK:
        // Not after a crouched shot: that one draws the whole crouched figure, which would slide along on
        // walking legs.
        if (playingAny(playing, {turn, shoot, throwGrenade}))
            storeNextRequest(ANIM_WALK);
        else
            playUpper(walk);
        break;
    case ANIM_TURN: playUpper(turn); break;
    case ANIM_JUMP: playUpper(jump); break;
    case ANIM_FALL: playUpper(fall); break;
    case ANIM_CROUCH:
        if (!playingAny(playing, {crouchIdle, crouchWalk})) playUpper(crouchDown);
        break;
    case ANIM_CROUCH_IDLE: playUpper(crouchIdle); break;
    case ANIM_CROUCH_WALK: playUpper(crouchWalk); break;
    case ANIM_CROUCH_SHOOT: playUpper(crouchShoot); break;
    case ANIM_CROUCH_KNIFE: playUpper(crouchKnife); break;
    case ANIM_SHOOT: {
        const int back = returnAfter(shoot);
        playUpper(shoot);
        if (back != 0) storeNextRequest(back);
        break;
    }
    case ANIM_GRENADE:
        if (playingAny(playing, {crouchDown, crouchIdle, crouchWalk, crouchShoot, crouchThrow, crouchKnife})) {
            playUpper(crouchThrow);
        } else {
            const int kept = animation.endCode;
            const int back = returnAfter(throwGrenade);
            playUpper(throwGrenade);
            storeNextRequest(back != 0 ? back : kept);
        }
        break;
    case ANIM_AIM_UP:
        playAim(aimRecord::raiseGunUp);
        aimMode = 1;
        break;
    case ANIM_AIM_DOWN:
        playAim(aimRecord::pointDown);
        render->offset = Vec2(0.0f, aimDownDrawOffsetY);
        aimMode = 2;
        break;
    default: break;
    }
}

// A grenade thrown while aiming up shows no throw: only these requests change the pose.
void AnimationControllerPlayer::handleAimingUp(int request) {
    switch (request) {
    case ANIM_SHOOT: playAim(aimRecord::shootUp); break;
    case ANIM_AIM_UP_HOLD: playAim(aimRecord::holdUp); break;
    case ANIM_AIM_FORWARD:
        aimMode = 0;
        playAim(aimRecord::lowerGunFromUp);
        break;
    default: break;
    }
}

void AnimationControllerPlayer::handleAimingDown(int request) {
    switch (request) {
    case ANIM_SHOOT:
        playAim(aimRecord::shootDown);
        render->offset = Vec2(0.0f, shootDownDrawOffsetY);
        break;
    case ANIM_AIM_DOWN_HOLD:
        playAim(aimRecord::holdDown);
        render->offset = Vec2(0.0f, aimDownDrawOffsetY);
        break;
    case ANIM_AIM_FORWARD:
        aimMode = 0;
        playAim(aimRecord::backFromDown);
        break;
    case ANIM_WALK:
        aimMode = 0;
        playUpper(upperRecord::walk);
        break;
    default: break;
    }
}

AnimationControllerPlayerLegs::AnimationControllerPlayerLegs(RenderObject* render)
    : AnimationControllerPlayer(render) {
    play(legsAnimations.data(), upperRecord::idle, false);
}

void AnimationControllerPlayerLegs::play(const AnimationRecord*, int index, bool keepIfSame) {
    AnimationController::play(legsAnimations.data(), index, keepIfSame);
}

void AnimationControllerPlayerLegs::handleAnimationEvent(int request) {
    using namespace upperRecord;
    // Whatever replaces the upper body's turn cuts the legs' turn short too: the turning legs are drawn by the
    // upper body's turn.
    const bool replacesTurn =
        request == ANIM_SHOOT || request == ANIM_GRENADE || request == ANIM_KNIFE || request == ANIM_AIM_UP;
    if (replacesTurn && currentAnimation == turn) {
        currentAnimation = -1;
        request = animation.endCode;
    }
    switch (request) {
    case ANIM_SHOOT:
    case ANIM_GRENADE:
    case ANIM_KNIFE: return;
    case ANIM_AIM_UP:
    case ANIM_AIM_FORWARD:
        if (currentAnimation == crouchDown || currentAnimation == crouchIdle)
            AnimationControllerPlayer::handleAnimationEvent(ANIM_IDLE);
        else if (currentAnimation == crouchWalk)
            AnimationControllerPlayer::handleAnimationEvent(ANIM_WALK);
        return;
    // Aiming down happens only in the air.
    case ANIM_AIM_DOWN: AnimationControllerPlayer::handleAnimationEvent(ANIM_JUMP); return;
    default: AnimationControllerPlayer::handleAnimationEvent(request); return;
    }
}
