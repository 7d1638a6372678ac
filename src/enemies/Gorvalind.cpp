// SPDX-License-Identifier: GPL-3.0-or-later
#include "enemies/Gorvalind.h"

#include "core/Assets.h"
#include "core/FrameTimer.h"
#include "core/Random.h"
#include "core/SaveData.h"
#include "core/SceneMachine.h"
#include "core/Sound.h"
#include "enemies/Explosions.h"
#include "enemies/PlasmaShots.h"
#include "render/Geometry.h"
#include "world/GameWorld.h"

#include <SDL.h>

#include <cmath>

namespace {

// A bullet takes 1 point, so these are also the numbers of bullets needed for a kill. Phase two
// starts at half: 100 left on normal, 200 on hard.
constexpr float hitPointsNormal = 200, hitPointsHard = 400;
constexpr float plasmaShotSpeedNormal = 140, plasmaShotSpeedHard = 240;
constexpr float bulletDamage = 1, flameDamage = 4, explosionDamage = 10;
// The two intervals cap damage by contact: a flame takes 4 points at most once per 0.2 s, about 20
// a second, an explosion 10 points at most once per 1/12 s.
constexpr float flameInterval = 0.2f;
constexpr float explosionInterval = 0.083333336f;
constexpr float flashTime = 0.1f;
constexpr float deathSlowMotion = 0.25f;
constexpr float phaseTwoDelay = 1.0f;
// Both lengths are compared with attackTimer before the firing moment is, so that moment must come
// earlier than the length or the attack ends without its shot.
constexpr float plasmaShotAttackLength = 1.3f;
constexpr float laserAttackLength = 2.3f;
constexpr int ballsPerVolley = 3;
// The death's explosions: up to this high above the body and this far to either side.
constexpr float blastHeight = 300, blastSpread = 50;
constexpr float fullCircle = 2 * 3.14159f;
// The medals follow the tables: the first level's, then its hard mode's.
constexpr int level1Medal = 0, level1HardMedal = 1;

// The colour belongs to the texture, not to one sprite, so it stays until it is set again and
// tints whatever is drawn from this sheet.
void tintCannonSheet(Uint8 r, Uint8 g, Uint8 b) { SDL_SetTextureColorMod(textures[TEX_GORVALIND_CANNON], r, g, b); }

}  // namespace

AnimationControllerBoss::AnimationControllerBoss(RenderObject* render)
    : AnimationController(gorvalindFrameWidth, gorvalindFrameHeight) {
    this->render = render;
    play(gorvalindAnimations.data(), gorvalindEntry::firstPose, false);
}

void AnimationControllerBoss::show(int entry) { play(gorvalindAnimations.data(), entry, true); }

// Each action clears ready, and the still code alone sets it again. altPose picks the variant to
// play, so the same volley or attack code gives different animations on the two sides.
void AnimationControllerBoss::handleAnimationEvent(int code) {
    using namespace gorvalindEntry;
    ready = false;
    switch (code) {
    case gorvalindRequest::still:
        ready = true;
        show(altPose ? secondPose : firstPose);
        break;
    case gorvalindRequest::toSecondPose:
        // The side changes as the pose change begins, not as it ends, so the still code that
        // follows it settles on the new pose.
        altPose = true;
        show(changeToSecondPose);
        break;
    case gorvalindRequest::toFirstPose:
        altPose = false;
        show(changeToFirstPose);
        break;
    case gorvalindRequest::volley:
        show(altPose ? volleyStartSecondPose : volleyStartFirstPose);
        // The start of a volley runs on into the volley itself.
        animation.endCode = gorvalindRequest::volleyMain;
        break;
    case gorvalindRequest::attack:
    case gorvalindRequest::attackAgain:
        // The pose alone decides which attack is shown. Gorvalind must therefore have the pose in
        // step with laserNext: raised for the laser, lowered for the plasma shot.
        show(altPose ? laser : plasmaShot);
        break;
    case gorvalindRequest::volleyEnd:
        show(altPose ? volleyEndSecondPose : volleyEndFirstPose);
        break;
    case gorvalindRequest::volleyMain:
        show(altPose ? volleySecondPose : volleyFirstPose);
        break;
    default:
        break;
    }
}

Gorvalind::Gorvalind(Vec2 position) : Gorvalind(position, hitPointsNormal, plasmaShotSpeedNormal) {}

Gorvalind::Gorvalind(Vec2 position, float hitPoints, float plasmaShotSpeed)
    : GameObject(Transform(position, Vec2(gorvalindFrameWidth, gorvalindFrameHeight), Vec2(0.5f, 1))),
      sprite(id, &transform, textures[TEX_GORVALIND_CANNON], gorvalindFrameWidth, gorvalindFrameHeight),
      hitPoints(hitPoints),
      maxHitPoints(hitPoints),
      plasmaShotSpeed(plasmaShotSpeed) {
    gameWorld->addObject(ENEMY, this);
    addBodyBox(Transform(position + Vec2(gorvalindBodyX, 0), Vec2(gorvalindBodyWidth, gorvalindBodyHeight),
                         Vec2(0.5f, 1)),
               false, true);
}

// A defeat during a hit flash would leave the shared sheet red for the next visit.
Gorvalind::~Gorvalind() { tintCannonSheet(255, 255, 255); }

// Relies on the constructor having added the body box, and on that box staying first in the list.
Vec2 Gorvalind::bodyPosition() const { return bodyBoxes.front().transform.position; }

// Bullets count on each hit. A flame or explosion can touch the body over many frames, so each has
// its own cooldown, which update() runs down.
void Gorvalind::onCollision(int kind, Transform&, const Transform&, const CollisionBox&) {
    // The body stands on and against the level's boxes every frame; only hits count.
    if (kind == SHOT_HIT) {
        hitPoints -= bulletDamage;
        hitFlash = 0;
    } else if (kind == FLAME_HIT && flameHitCooldown <= 0) {
        hitPoints -= flameDamage;
        flameHitCooldown = flameInterval;
        hitFlash = 0;
    } else if (kind == EXPLOSION_HIT && explosionHitCooldown <= 0) {
        hitPoints -= explosionDamage;
        explosionHitCooldown = explosionInterval;
        hitFlash = 0;
    }
    // Hits can still land during the death sequence; without the dying check each would start the
    // music again.
    if (hitPoints <= 0 && !dying) {
        timeScale = deathSlowMotion;
        dying = true;
        timerRunning = false;
        sound->playMusic(musicTracks[MUS_STAGE_CLEAR], false);
    }
}

void Gorvalind::update() {
    // From the defeat on, no attack, cooldown or hit flash advances, so a flash under way is left
    // to the destructor to clear.
    if (dying) {
        burnDown();
        return;
    }
    // The phase check makes this switch happen once. It cuts off a volley under way, and its
    // unfired balls are dropped.
    if (phase == 1 && hitPoints <= maxHitPoints / 2) {
        phase = 2;
        sweepUp = false;
        // alternateAttacks() toggles this before it attacks, so true here makes the plasma shot
        // come first, matching the first pose requested below.
        laserNext = true;
        sprite.request(gorvalindRequest::toFirstPose);
        phaseDelay = phaseTwoDelay;
        attacking = false;
    }
    switch (phase) {
    case 1:
        sweepAndLob();
        break;
    case 2:
        alternateAttacks();
        break;
    }
    fadeHitFlash();
    if (flameHitCooldown > 0) flameHitCooldown -= deltaTime;
    explosionHitCooldown -= deltaTime;
}

void Gorvalind::burnDown() {
    // The fade runs from 1 to 0 and scales the white: 1 gives 255, 0.5 gives 127.
    const auto c = static_cast<Uint8>(static_cast<int>(255 * fade));
    SDL_SetTextureColorMod(textures[TEX_WHITE], c, c, c);
    // Reached on every update of the death sequence, so awardMedal() must bear repeated calls.
    // Scenes other than these two earn no medal.
    if (currentScene == LEVEL1) awardMedal(level1Medal);
    if (currentScene == LEVEL1_HARD) awardMedal(level1HardMedal);
    fade -= deltaTime;
    if (fade <= 0) {
        levelCleared = true;
        gameWorld->removeObject(ENEMY, id);
        return;
    }
    // Paused, nothing ages: a new explosion every frame would pile up for as long as the pause lasts.
    if (deltaTime <= 0) return;
    const float r1 = randomUnit(), r2 = randomUnit(), r3 = randomUnit(), r4 = randomUnit();
    // The absolute value keeps explosions from falling below the body's base. With r1 = 0.5 and r2
    // = 0.5 the cosine is about -1, giving a height of 150.
    const float dy = blastHeight * r1 * std::fabs(std::cos(fullCircle * r2));
    const float dx = -blastSpread * r3 * std::sin(fullCircle * r4);
    new ExplosionBig(bodyPosition() + Vec2(dx, dy), true);
}

// One cycle is a volley at the end of the sweep, a pause, then the sweep to the other end. The
// muzzle starts at the bottom, so the first update already begins a volley.
void Gorvalind::sweepAndLob() {
    if (phaseDelay > 0) {
        phaseDelay -= deltaTime;
    } else if (attacking) {
        volleyTimer += deltaTime;
        // The volley ends when its animations have returned to the still pose, not when the last
        // ball has left.
        if (sprite.controller->ready) {
            attacking = false;
            phaseDelay = volleyPause;
            ballsFired = 0;
            sound->panChannel(sound->playSound(soundChunks[SFX_CONTRAPTION2]), screenPan(transform));
            sprite.request(sweepUp ? gorvalindRequest::toSecondPose : gorvalindRequest::toFirstPose);
            // The timer also restarts after each ball, so volleyTimes holds gaps between balls
            // rather than times from the start. The ballsFired test before it keeps the index
            // inside that array.
            volleyTimer = 0;
        } else if (ballsFired < ballsPerVolley && volleyTimer >= volleyTimes[ballsFired]) {
            fireVolleyBall();
        }
    } else if ((cannonHeight <= cannonBottom && !sweepUp) || (cannonHeight >= cannonTop && sweepUp)) {
        // Flipped before the volley, so it already names the next sweep: it picks the pose
        // afterwards and stops the same end from triggering a second volley.
        sweepUp = !sweepUp;
        laserNext = !laserNext;
        attacking = true;
        sprite.request(gorvalindRequest::volley);
    } else {
        cannonHeight += sweepUp ? cannonStep : -cannonStep;
    }
}

void Gorvalind::fireVolleyBall() {
    // Lobbed further the further away the player stands; each ball falls a little shorter than the last.
    const float playerX = gameWorld->player->transform.position.x;
    // With the player 300 to the left and the muzzle at 40, the first ball gets 100 - 0 - 2 + 30 =
    // 128, the next two 118 and 108. All three rise at 200 - 40 = 160.
    const float speedX =
        (bodyPosition().x - playerX) / 3 - 10 * static_cast<float>(ballsFired) - cannonHeight / 20 + 30;
    lobBall(transform.position + Vec2(gorvalindMuzzleX, cannonHeight), speedX, 200 - cannonHeight);
    ++ballsFired;
    volleyTimer = 0;
}

void Gorvalind::lobBall(Vec2 at, float speedX, float speedY) { new PlasmaBall(at, 'L', speedX, speedY); }

// An attack starts once the controller is ready, runs on attackTimer, fires once through
// shotPending and ends in endAttack(). phaseDelay only holds back the first one, as nothing in
// this phase sets it again.
void Gorvalind::alternateAttacks() {
    const Vec2 body = bodyPosition();
    if (phaseDelay > 0) {
        phaseDelay -= deltaTime;
    } else if (attacking && laserNext) {
        if (attackTimer >= laserAttackLength) {
            endAttack();
        } else if (attackTimer >= gorvalindLaserAt && shotPending) {
            shotPending = false;
            new GorvalindLaser(body + Vec2(gorvalindLaserX, gorvalindLaserHeight));
        } else {
            attackTimer += deltaTime;
        }
    } else if (attacking) {
        if (attackTimer >= plasmaShotAttackLength) {
            endAttack();
        } else if (attackTimer >= gorvalindPlasmaShotAt && shotPending) {
            shotPending = false;
            new PlasmaCannon(body + Vec2(0, gorvalindPlasmaShotHeight), 'L', plasmaShotSpeed);
        } else {
            attackTimer += deltaTime;
        }
    } else if (sprite.controller->ready) {
        attacking = true;
        shotPending = true;
        // From here until the next start the flag names the attack under way, and endAttack()
        // reads it to choose the opposite pose.
        laserNext = !laserNext;
        sound->panChannel(sound->playSound(soundChunks[SFX_LASER4]), screenPan(transform));
        sprite.request(gorvalindRequest::attack);
    }
}

// The mortar changes pose after each attack, and the next one waits for that.
void Gorvalind::endAttack() {
    attacking = false;
    attackTimer = 0;
    sprite.request(laserNext ? gorvalindRequest::toFirstPose : gorvalindRequest::toSecondPose);
}

void Gorvalind::fadeHitFlash() {
    // Besides ending the flash, this keeps the product below from exceeding 255, the most a Uint8
    // can hold.
    if (hitFlash >= flashTime) return;
    // Green and blue climb back from 0 to 255 over 0.1 s: 0.05 s after the hit they stand at 127.
    const auto c = static_cast<Uint8>(static_cast<int>(2550 * hitFlash));
    tintCannonSheet(255, c, c);
    hitFlash += deltaTime;
    // The last step computed falls short of 255, so the full colour is set explicitly.
    if (hitFlash >= flashTime) tintCannonSheet(255, 255, 255);
}

GorvalindHard::GorvalindHard(Vec2 position) : Gorvalind(position, hitPointsHard, plasmaShotSpeedHard) {}

// Only the type of ball differs; aim, speeds and timing still come from fireVolleyBall().
void GorvalindHard::lobBall(Vec2 at, float speedX, float speedY) { new PlasmaBallHard(at, 'L', speedX, speedY); }
