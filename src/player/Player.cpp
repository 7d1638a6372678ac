// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/Player.h"

#include "core/Application.h"
#include "core/Assets.h"
#include "core/FrameTimer.h"
#include "core/Input.h"
#include "core/SceneMachine.h"
#include "core/Sound.h"
#include "levels/LevelRun.h"
#include "player/BulletProyectile.h"
#include "player/FlameshotBullet.h"
#include "player/KnifeSlash.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerGrenade.h"
#include "player/RespawnEffectTables.h"
#include "render/AnimatedObject.h"
#include "render/AnimationManager.h"
#include "render/RenderScene.h"
#include "world/GameWorld.h"
#include "world/StaticBoxRules.h"

#include <SDL_render.h>

#include <algorithm>

// Runs the player as a state machine driven by the keys. Each update steps the current state,
// applies gravity, continues an HMG burst and then handles shots, grenades and hits. Collision
// callbacks report back through the flags grounded, enemyInReach and playerHit, which a later
// update reads and clears. The states choose aim, body box and animation, and fire turns aim and
// facing into a muzzle point and a direction. The current weapon is global, since pickups change
// it as well.
Weapon currentWeapon = PISTOL;

namespace {

constexpr float gravity = 350;
constexpr int defaultAirSpeed = 120;
constexpr int hmgBurstShots = 6;
constexpr int hmgSpreadStep = 4;
// The pistol fires this much lower from a crouch.
constexpr float crouchMuzzleDrop = -8;
const Vec2 spriteSize(playerFrameWidth, playerFrameHeight);
const Vec2 knifeReach(20, 38);
const Vec2 respawnBeamSize(respawnEffectWidth, respawnEffectHeight);
constexpr float respawnDuration = 1.0f / 6;
// The last life's death slows the whole run down to this.
constexpr float lastDeathTimeScale = 1.0f / 3;
const Vec2 bottomCentre(0.5f, 1);

// The fade in stepDying runs past both ends of the range, so 510 becomes 255 and -127 becomes 0.
int clampColour(float value) { return std::clamp(static_cast<int>(value), 0, 255); }

}  // namespace

Player::Player(Vec2 position) : GameObject(Transform(position, spriteSize, bottomCentre)) {
    // The body box has a transform of its own, 20 by 38 with its pivot between the feet, so it can
    // shrink for a crouch without touching the sprite's size.
    addBodyBox(Transform(position, Vec2(standWidth, standHeight), bottomCentre), true, true);
    // Two rectangles: each render object owns its own.
    legsRender = renderScene->addRenderObject(id, LAYER_ACTORS, &transform, textures[TEX_TAVEN_LEGS],
                                              new SDL_Rect{0, 0, 54, 38});
    upperRender = renderScene->addRenderObject(id, LAYER_ACTORS, &transform, textures[TEX_TAVEN_HMG],
                                               new SDL_Rect{0, 0, 54, 38});
    upper = new AnimationControllerPlayer(upperRender);
    legs = new AnimationControllerPlayerLegs(legsRender);
    animationManager.add(upper);
    animationManager.add(legs);
    currentWeapon = PISTOL;
    ammo = 0;
    // The upper body was created with the HMG sheet. shownWeapon already says PISTOL, so update
    // would see no change and never correct it.
    setWeaponTexture(PISTOL);
}

Player::~Player() {
    // The controllers were built on the render objects, so they leave the manager before those are
    // removed.
    animationManager.remove(legs);
    animationManager.remove(upper);
    renderScene->removeRenderObject(id, LAYER_ACTORS);
}

void Player::playAnim(int request) {
    upper->handleAnimationEvent(request);
    legs->handleAnimationEvent(request);
}

bool Player::crouched() const { return state == CROUCH || state == CROUCH_WALK; }

void Player::playShootAnim() { playAnim(crouched() ? ANIM_CROUCH_SHOOT : ANIM_SHOOT); }

// The sheets face right: the sprites are mirrored exactly while the player faces left.
void Player::turnAround() {
    // Reads facing before it is toggled: a player facing right is about to face left and needs the
    // mirrored sprite.
    const int flip = facing ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    legsRender->flip = flip;
    upperRender->flip = flip;
    facing = !facing;
}

void Player::setStandingBox() { bodyBoxes[0].transform.size = Vec2(standWidth, standHeight); }

// Only the size changes. The pivot is at the feet, so the box loses its upper half, from 38 to 19,
// and stays on the ground.
void Player::setCrouchingBox() { bodyBoxes[0].transform.size = Vec2(crouchWidth, crouchHeight); }

void Player::setWeaponTexture(Weapon weapon) {
    switch (weapon) {
    case HMG: upperRender->texture = textures[TEX_TAVEN_HMG]; break;
    case FLAMESHOT: upperRender->texture = textures[TEX_TAVEN_FLAME]; break;
    case ROCKET_LAUNCHER: upperRender->texture = textures[TEX_TAVEN_OTHER]; break;
    default: upperRender->texture = textures[TEX_TAVEN]; break;
    }
}

char Player::shotDirection() const {
    switch (aim) {
    case UP: return 'U';
    case DOWN: return 'D';
    default: return facing ? 'R' : 'L';
    }
}

// Only creates the bullet; the callers count the ammunition and reset shotTimer.
void Player::fire() {
    const Vec2 body = bodyBoxes[0].transform.position;
    // Facing right and aiming forward gives 0 + 1, so a body at (100, 0) has its heavy muzzle at
    // (130, 19); facing left gives index 0 and (70, 19). The heights are equal within each pair,
    // so aim alone indexes them.
    const int i = aim + (facing ? 1 : 0);
    const Vec2 heavyMuzzle(body.x + heavyMuzzleX[i], body.y + heavyMuzzleY[aim]);
    switch (currentWeapon) {
    case PISTOL: {
        const float drop = crouched() ? crouchMuzzleDrop : 0;
        new PistolBullet(Vec2(body.x + pistolMuzzleX[i], body.y + pistolMuzzleY[aim] + drop), shotDirection());
        break;
    }
    case HMG:
        // In a forward burst the last argument runs through -8, 0 and 8 as the muzzle height runs
        // through -4, 0 and 4.
        new HmgBullet(heavyMuzzle + Vec2(static_cast<float>(hmgSpreadX), static_cast<float>(hmgSpreadY)),
                      shotDirection(), hmgSpreadY * 2);
        break;
    case FLAMESHOT: new FlameshotBullet(heavyMuzzle, shotDirection()); break;
    case ROCKET_LAUNCHER: new RocketLauncherBullet(heavyMuzzle, shotDirection(), velocity.y); break;
    }
}

void Player::throwGrenade() {
    const Transform& body = bodyBoxes[0].transform;
    // Leaves from the middle of the box: 19 above the feet when standing, 9.5 when crouched.
    new PlayerGrenade(Vec2(body.position.x, body.position.y + body.size.y / 2), facing ? 'R' : 'L');
}

// With both arrows held this and backHeld are both true, so the order in which a state tests them
// decides which one wins.
bool Player::forwardHeld() const { return (keyRight && facing) || (keyLeft && !facing); }

bool Player::backHeld() const { return (keyRight && !facing) || (keyLeft && facing); }

float Player::ahead() const { return facing ? 1.0f : -1.0f; }

// From rest, 190 against a gravity of 350 rises about 52 units (190 * 190 / 700).
void Player::jump() { velocity.y += static_cast<float>(jumpSpeed); }

void Player::aimForward() {
    aim = FORWARD;
    playAnim(ANIM_AIM_FORWARD);
}

void Player::update() {
    if (paused) return;
    // No sideways speed carries over: a state that moves the player has to set it again on every
    // update.
    velocity.x = 0;
    shotTimer += deltaTime;
    // Runs first, while grounded still holds the result of the last collision pass. A state
    // entered here takes its own first step on the next update.
    stepState();

    if (!grounded) velocity.y -= gravity * deltaTime;
    // Cleared after the state and gravity have used it. Unless the next collision pass reports a
    // landing again, the following update finds the player in the air, which is how walking off a
    // ledge is noticed.
    grounded = false;
    stepHmgBurst();
    if (showColliders && state != AIRBORNE_MOVING) airSpeed = defaultAirSpeed;
    // The dead and the rising player cannot shoot, throw or be hit, and stateTimer is free to
    // serve as their countdown.
    if (state == DYING || state == RESPAWNING) return;
    handleShootPress();
    handleGrenadePress();
    // Must follow handleShootPress, which picks the knife by this flag; contact has to set it anew
    // before the next update.
    enemyInReach = false;
    // Pickups, an empty weapon and death all change currentWeapon, so the sheet is brought in line
    // in this one place.
    if (shownWeapon != currentWeapon) {
        setWeaponTexture(currentWeapon);
        shownWeapon = currentWeapon;
    }
    handleHit();
    knifeTimer -= deltaTime;
}

void Player::stepState() {
    switch (state) {
    case STAND: stepStand(); break;
    case STAND_AIM_UP: stepStandAimUp(); break;
    case WALK: stepWalk(); break;
    case WALK_AIM_UP: stepWalkAimUp(); break;
    case CROUCH: stepCrouch(); break;
    case CROUCH_WALK: stepCrouchWalk(); break;
    case AIRBORNE: stepAirborne(); break;
    case AIRBORNE_AIM_UP: stepAirborneAimUp(); break;
    case AIRBORNE_AIM_DOWN: stepAirborneAimDown(); break;
    case AIRBORNE_MOVING: stepAirborneMoving(); break;
    case AIRBORNE_MOVING_AIM_UP: stepAirborneMovingAimUp(); break;
    case AIRBORNE_MOVING_AIM_DOWN: stepAirborneMovingAimDown(); break;
    case DYING: stepDying(); break;
    case RESPAWNING: stepRespawning(); break;
    }
}

void Player::stepStand() {
    // Losing the ground comes before every key: the player falls without the push of a jump.
    if (!grounded) {
        become(AIRBORNE, ANIM_JUMP);
    } else if (forwardHeld()) {
        become(WALK, ANIM_WALK);
    } else if (backHeld()) {
        turnAround();
        become(WALK, ANIM_TURN);
        // Ends the burst, so that its remaining shots do not go off in the new direction.
        hmgBurstLeft = 0;
    } else if (keyJump) {
        become(AIRBORNE, ANIM_JUMP);
        jump();
    } else if (keyDown) {
        become(CROUCH, ANIM_CROUCH);
        hmgBurstLeft = 0;
        setCrouchingBox();
    } else if (keyUp) {
        aimUpAs(STAND_AIM_UP);
    }
}

void Player::stepStandAimUp() {
    if (!keyUp) {
        aimForward();
        // aimForward has already sent the animation request, so only the state is set.
        state = STAND;
    } else if (keyJump) {
        jump();
        become(AIRBORNE_AIM_UP, ANIM_JUMP);
    } else if (forwardHeld()) {
        become(WALK_AIM_UP, ANIM_WALK);
    } else if (backHeld()) {
        turnAround();
        become(WALK_AIM_UP, ANIM_WALK);
    }
}

void Player::stepWalk() {
    velocity.x = ahead() * static_cast<float>(walkSpeed);
    if (!grounded) {
        become(AIRBORNE_MOVING, ANIM_JUMP);
    } else if (!forwardHeld()) {
        // Turning round also passes through here: with only the opposite arrow held the player
        // stands for one update, and stepStand then turns it.
        become(STAND, ANIM_IDLE);
    } else if (keyJump) {
        become(AIRBORNE_MOVING, ANIM_JUMP);
        jump();
    } else if (keyDown) {
        hmgBurstLeft = 0;
        become(CROUCH_WALK, ANIM_CROUCH);
        // Down from a walk goes on creeping once crouched.
        upper->storeNextRequest(ANIM_CROUCH_WALK);
        setCrouchingBox();
    } else if (keyUp) {
        aimUpAs(WALK_AIM_UP);
    }
}

void Player::stepWalkAimUp() {
    velocity.x = ahead() * static_cast<float>(walkSpeed);
    if (!forwardHeld()) {
        if (!keyUp) {
            aimForward();
            state = STAND;
        } else {
            become(STAND_AIM_UP, ANIM_IDLE);
        }
    } else if (!keyUp) {
        aimForward();
        state = WALK;
    } else if (keyJump || !grounded) {
        // Walking off an edge takes the same transition, but only the key gives the push.
        if (keyJump) jump();
        become(AIRBORNE_MOVING_AIM_UP, ANIM_JUMP);
    }
}

// A jump from a crouch, or a crouch that loses the ground, points the gun down; only from the ground does
// it take off.
void Player::jumpFromCrouch(PlayerState next, bool showJump) {
    if (grounded) jump();
    aim = DOWN;
    // No airborne state resizes the box, so a crouching one would last through the flight and past
    // the landing.
    setStandingBox();
    if (showJump) playAnim(ANIM_JUMP);
    become(next, ANIM_AIM_DOWN);
}

void Player::stepCrouch() {
    // handleShootPress sets this to half a second, during which a held forward arrow does not
    // start the creep. Turning back is not held up.
    stateTimer -= deltaTime;
    if (!keyDown) {
        aim = FORWARD;
        become(STAND, ANIM_IDLE);
        setStandingBox();
    } else if (forwardHeld() && stateTimer <= 0) {
        become(CROUCH_WALK, ANIM_CROUCH_WALK);
    } else if (keyJump && grounded) {
        jumpFromCrouch(AIRBORNE_AIM_DOWN, false);
    } else if (backHeld()) {
        turnAround();
        become(CROUCH_WALK, ANIM_CROUCH_WALK);
        hmgBurstLeft = 0;
    } else if (!grounded) {
        jumpFromCrouch(AIRBORNE_AIM_DOWN, true);
    }
}

void Player::stepCrouchWalk() {
    // Integer division: 80 gives 40, and an odd speed would lose its half.
    velocity.x = ahead() * static_cast<float>(walkSpeed / 2);
    if (!keyDown) {
        setStandingBox();
        if (!forwardHeld()) {
            aim = FORWARD;
            become(STAND, ANIM_IDLE);
        } else {
            become(WALK, ANIM_WALK);
        }
    } else if (!forwardHeld() || keyShoot) {
        // A shot stops the creep. The state changes before handleShootPress runs in the same
        // update, which then sets the lock that keeps the player crouched for half a second.
        become(CROUCH, ANIM_CROUCH_IDLE);
    } else if (keyJump || !grounded) {
        jumpFromCrouch(AIRBORNE_MOVING_AIM_DOWN, true);
    }
}

void Player::driftBack(PlayerState turnedState) {
    // The turn comes before the shot or throw is handled later in this update, so that it leaves
    // in the new direction. Without either key the player keeps its facing and moves backwards.
    if (keyShoot || keySecondary) {
        turnAround();
        state = turnedState;
    } else {
        // Callers come here only with the back arrow held, so keyRight alone gives the direction.
        velocity.x = keyRight ? static_cast<float>(airSpeed) : -static_cast<float>(airSpeed);
    }
}

void Player::become(PlayerState next, int request) {
    playAnim(request);
    state = next;
}

// A landing clears the jump key, so that holding it does not jump again at once.
void Player::landAs(PlayerState next, int request) {
    keyJump = false;
    become(next, request);
}

void Player::aimUpAs(PlayerState next) {
    aim = UP;
    become(next, ANIM_AIM_UP);
}

void Player::aimDownAs(PlayerState next) {
    aim = DOWN;
    become(next, ANIM_AIM_DOWN);
}

void Player::stepAirborne() {
    // Tested before the landing, so a held arrow goes straight into the walk. In the air only the
    // state changes and the jump animation plays on.
    if (forwardHeld()) {
        if (grounded)
            landAs(WALK, ANIM_WALK);
        else
            state = AIRBORNE_MOVING;
    } else if (grounded) {
        landAs(STAND, ANIM_IDLE);
    } else if (backHeld()) {
        driftBack(AIRBORNE_MOVING);
    } else if (keyUp) {
        aimUpAs(AIRBORNE_AIM_UP);
    } else if (keyDown) {
        aimDownAs(AIRBORNE_AIM_DOWN);
    }
}

void Player::stepAirborneAimUp() {
    if (!keyUp) {
        aimForward();
        // A landing in this same update is not handled here; stepAirborne takes it once the
        // collision pass reports the ground again.
        state = AIRBORNE;
    } else if (forwardHeld()) {
        if (grounded)
            landAs(WALK_AIM_UP, ANIM_WALK);
        else
            state = AIRBORNE_MOVING_AIM_UP;
    } else if (grounded) {
        landAs(STAND_AIM_UP, ANIM_IDLE);
    } else if (backHeld()) {
        driftBack(AIRBORNE_MOVING_AIM_UP);
    }
}

void Player::stepAirborneAimDown() {
    if (!keyDown) {
        aimForward();
        state = AIRBORNE;
    } else if (forwardHeld()) {
        if (grounded) {
            landAs(WALK, ANIM_WALK);
            aimForward();
        } else {
            // Still aimed down: that state lets go of the aim with the key and on landing. Plain forward flight
            // would keep the aim down into the walk, firing into the ground.
            state = AIRBORNE_MOVING_AIM_DOWN;
        }
    } else if (grounded) {
        aim = FORWARD;
        landAs(STAND, ANIM_IDLE);
        playAnim(ANIM_AIM_FORWARD);
    } else if (backHeld()) {
        driftBack(AIRBORNE_MOVING_AIM_DOWN);
    }
}

void Player::stepAirborneMoving() {
    velocity.x = ahead() * static_cast<float>(airSpeed);
    if (!forwardHeld()) {
        if (grounded)
            become(STAND, ANIM_IDLE);
        else
            state = AIRBORNE;
    } else if (!grounded) {
        if (keyDown)
            aimDownAs(AIRBORNE_MOVING_AIM_DOWN);
        else if (keyUp)
            aimUpAs(AIRBORNE_MOVING_AIM_UP);
    } else if (showColliders && keyJump) {
        // Debug: bunny hops that speed up, to cross the level quickly.
        velocity.y = static_cast<float>(jumpSpeed);
        // Each hop adds a quarter and drops the fraction: 120, 150, 187, 233. The state stays the
        // same, so update does not reset the speed between hops.
        airSpeed = static_cast<int>(static_cast<float>(airSpeed) * 1.25f);
    } else {
        airSpeed = defaultAirSpeed;
        landAs(WALK, ANIM_WALK);
    }
}

void Player::stepAirborneMovingAimUp() {
    velocity.x = ahead() * static_cast<float>(airSpeed);
    if (!keyUp) {
        aimForward();
        state = AIRBORNE_MOVING;
    } else if (!forwardHeld()) {
        if (grounded)
            become(STAND_AIM_UP, ANIM_IDLE);
        else
            state = AIRBORNE_AIM_UP;
    } else if (grounded) {
        landAs(WALK_AIM_UP, ANIM_WALK);
    }
}

void Player::stepAirborneMovingAimDown() {
    velocity.x = ahead() * static_cast<float>(airSpeed);
    if (!keyDown) {
        aimForward();
        // The state below is still an airborne one, so the legs are sent walking now and the
        // landing itself is completed by stepAirborneMoving.
        if (grounded) playAnim(ANIM_WALK);
        state = AIRBORNE_MOVING;
    } else if (!forwardHeld()) {
        if (grounded) {
            aimForward();
            become(STAND, ANIM_IDLE);
        } else {
            state = AIRBORNE_AIM_DOWN;
        }
    } else if (grounded) {
        aimForward();
        landAs(WALK, ANIM_WALK);
    }
}

void Player::stepDying() {
    // No lives left: this branch never leaves DYING, and it raises gameOver when the countdown
    // ends.
    if (lives == 0) {
        // White fades through red to black over the last second.
        const int red = clampColour(stateTimer * 510);
        // At timer 1 both values are 255, which is white. At 0.75 this one is 127, and at 0.5 it
        // reaches 0 while red is still 255. From there red falls too, to 127 at 0.25 and 0 at the
        // end.
        const int rest = clampColour((2 * stateTimer - 1) * 255);
        // The colour belongs to the texture, not to one draw, so whatever is drawn with TEX_WHITE
        // takes it until it is set again.
        SDL_SetTextureColorMod(textures[TEX_WHITE], static_cast<Uint8>(red), static_cast<Uint8>(rest),
                               static_cast<Uint8>(rest));
        stateTimer -= deltaTime;
        if (stateTimer <= 0) {
            gameOver = true;
            playerDying = false;
        }
    } else if (stateTimer > 0) {
        stateTimer -= deltaTime;
    } else {
        respawnEffect = new AnimatedObject(Transform(transform.position, respawnBeamSize, bottomCentre),
                                           textures[TEX_SPAWN], respawnEffectBeam.frameTime,
                                           respawnEffectBeam.frameCount, LAYER_FOREGROUND, false,
                                           respawnEffectBeam.loop, nullptr);
        // The death countdown has run out, so the same timer now measures the beam.
        stateTimer = respawnDuration;
        playerDying = false;
        playerRespawning = true;
        state = RESPAWNING;
    }
}

// The player gets up where it fell.
void Player::stepRespawning() {
    if (stateTimer > 0) {
        stateTimer -= deltaTime;
        return;
    }
    if (respawnEffect != nullptr) {
        gameWorld->removeObject(DECORATION, respawnEffect->id);
        // The world owns the beam, so the pointer is dropped along with the removal.
        respawnEffect = nullptr;
        playerRespawning = false;
    }
    // Death can come while aiming up or down, and STAND expects a forward aim.
    aimForward();
    playAnim(ANIM_IDLE);
    // Undoes the low box that handleHit gave the fallen body.
    setStandingBox();
    state = STAND;
}

void Player::stepHmgBurst() {
    // A weapon change stops the shots here. The test is for zero or less because running out of
    // ammunition leaves the count at -1: it is set to 0 and then decremented below.
    if (hmgBurstLeft <= 0 || shotTimer < hmgInterval || currentWeapon != HMG) return;
    fire();
    --ammo;
    if (ammo < 1) {
        currentWeapon = PISTOL;
        hmgBurstLeft = 0;
    }
    --hmgBurstLeft;
    // Forward bursts wander up and down, vertical ones sideways.
    int& spread = aim == FORWARD ? hmgSpreadY : hmgSpreadX;
    (aim == FORWARD ? hmgSpreadX : hmgSpreadY) = 0;
    // The offset steps -4, 0, 4; the next step would be 8, which wraps to -4. The other axis is
    // held at 0.
    spread += hmgSpreadStep;
    if (spread > hmgSpreadStep) spread = -hmgSpreadStep;
    shotTimer = 0;
}

void Player::handleShootPress() {
    if (!keyShoot) return;
    // One press gives one action. It is used up here, so a press that a cooldown refuses below is
    // lost and not kept for later.
    keyShoot = false;
    stateTimer = shootCrouchLock;
    // An empty weapon turns into the pistol before the choice below, so the same press still
    // fires.
    if (ammo < 1) {
        currentWeapon = PISTOL;
        ammo = 0;
    }
    // An enemy in reach always means the knife: while its cooldown runs the press does nothing,
    // and no shot is fired instead.
    if (enemyInReach) {
        if (knifeTimer > 0) return;
        playAnim(crouched() ? ANIM_CROUCH_KNIFE : ANIM_KNIFE);
        new KnifeSlash(Transform(bodyBoxes[0].transform.position + knifeOffset, knifeReach, bottomCentre));
        sound->playSound(soundChunks[SFX_KNIFE_SLASH]);
        knifeTimer = knifeCooldown;
        return;
    }
    switch (currentWeapon) {
    // No cooldown and no ammunition count, so every press fires.
    case PISTOL:
        fire();
        shotTimer = 0;
        playShootAnim();
        break;
    case HMG:
        playShootAnim();
        // Only loads the burst; stepHmgBurst fires it from the next update on. Pressing again
        // during a burst sets the count back to 6 and does not add to it.
        hmgBurstLeft = hmgBurstShots;
        break;
    case FLAMESHOT:
    case ROCKET_LAUNCHER:
        if (shotTimer < (currentWeapon == FLAMESHOT ? flameCooldown : rocketCooldown)) return;
        fire();
        playShootAnim();
        shotTimer = 0;
        // The last round leaves the weapon in hand with a count of 0; the next press swaps it for
        // the pistol. The HMG is swapped as soon as it runs out.
        --ammo;
        break;
    }
}

void Player::handleGrenadePress() {
    if (!keySecondary || grenades <= 0) return;
    keySecondary = false;
    playAnim(ANIM_GRENADE);
    // Only the standing throw is sent back to idle: the crouched one returns to its crouch by itself, and
    // while aiming up or down no throw plays, so the pose under way keeps its own return.
    if (state != WALK && state != WALK_AIM_UP && upper->currentAnimation == upperRecord::throwGrenade)
        upper->storeNextRequest(ANIM_IDLE);
    --grenades;
    throwGrenade();
}

void Player::handleHit() {
    if (!playerHit) return;
    // Cleared even when the hit is ignored, so that it does not strike once the protection ends.
    playerHit = false;
    const float now = static_cast<float>(frameTicks) / 1000;
    // After a fatal hit at 10 s, nothing counts before 13 s, and that span includes dying and
    // getting up. lastHitTime starts at 0, so hits are also ignored while the clock reads less
    // than 3 s.
    if (showColliders || now - lastHitTime < invulnerableTime) return;
    playerDying = true;
    --lives;
    score = 0;
    lastHitTime = now;
    currentWeapon = PISTOL;
    ammo = 0;
    playAnim(ANIM_DEATH);
    sound->playSound(soundChunks[SFX_TAVEN_DEATH]);
    stateTimer = deathDuration;
    setCrouchingBox();
    // From the next update on, stepDying counts stateTimer down and the key handling is skipped.
    state = DYING;
    if (lives == 0) {
        timeScale = lastDeathTimeScale;
        sound->playMusic(musicTracks[MUS_GAME_OVER], false);
    }
}

void Player::onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) {
    const Transform& other = otherBox.transform;
    switch (kind) {
    case STATIC_BOX:
        // Landing is tested first and returns, so the floor the player stands on is not also
        // treated as a wall.
        if (boxRules::land(movingBox, startBox, other)) {
            grounded = true;
            velocity.y = 0;
            return;
        }
        // A platform can only be landed on; the player passes through it from below and from the
        // side.
        if (otherBox.platform) return;
        // Ends the rise at once, so the player starts falling instead of pressing against the
        // ceiling.
        if (boxRules::ceiling(movingBox, startBox, other)) velocity.y = 0;
        boxRules::wallOnRight(movingBox, startBox, other);
        boxRules::wallOnLeft(movingBox, startBox, other);
        break;
    // The body may overhang the view by the edge boxes' 5-unit gap, no more.
    case RIGHT_SCREEN_EDGE: movingBox.position.x = boxRules::left(other) - movingBox.size.x / 2; break;
    // The position is the middle of the body, so it is kept half a width away: 10 units for a box
    // 20 wide.
    case LEFT_SCREEN_EDGE: movingBox.position.x = boxRules::right(other) + movingBox.size.x / 2; break;
    // Touching an enemy does no harm here; it only makes the next shoot press a knife stroke.
    case ENEMY_CONTACT: enemyInReach = true; break;
    // Only marks the hit; handleHit decides on the next update whether it counts.
    case VEHICLE_CONTACT: playerHit = true; break;
    default: break;
    }
}
