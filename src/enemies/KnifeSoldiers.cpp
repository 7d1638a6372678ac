// SPDX-License-Identifier: GPL-3.0-or-later
#include "enemies/KnifeSoldiers.h"

#include "core/Assets.h"
#include "core/FrameTimer.h"
#include "core/Random.h"
#include "core/SceneMachine.h"
#include "core/Sound.h"
#include "enemies/EnemyProyectiles.h"
#include "enemies/SoldierAnimationTables.h"
#include "enemies/SoldierRules.h"
#include "player/Pickup.h"
#include "render/Geometry.h"
#include "world/GameWorld.h"

#include <cmath>
#include <cstdlib>

int rebelSoldierCount = 0;
int eliteSoldierCount = 0;
int specialSoldierCount = 0;

namespace {

constexpr float walkSpeed = 70;
constexpr float crawlSpeed = 30;
constexpr float bodyWidth = 20, bodyHeight = 38, crouchedBodyHeight = 5;
constexpr float attackWidth = 25, attackHeight = 30;
// The attack box stands this far inside the facing edge of the 50-unit frame, and this far up.
constexpr float attackInset = 7, attackRise = 5;

constexpr float knifeDuration = 1.0f;
constexpr float knifeStrikesAt = 0.3f;  // left on the knife timer when the blade comes down
constexpr float startledPause = 0.29f;
constexpr float throwDuration = 1.1333333f;
constexpr float grenadeLeavesAt = 0.5666666666666667f;  // left on the throw timer
constexpr float throwCooldown = 1.6666666f;
// The grenade leaves from behind the shoulder.
constexpr float grenadeBehind = 15, grenadeBelowTop = 10;
constexpr float idleSpell = 1.1666666f;
constexpr float crouchTransition = 0.2667f;
constexpr float shotNearDistance = 80;
constexpr int closeInDistance = 10;
constexpr float deathDuration = 1.5f;

int keepDistanceRoll() { return std::rand() % 60 + 100; }
int specialKeepDistanceRoll() { return std::rand() % 100 + 100; }
float retreatRoll() { return static_cast<float>(std::rand() % 15 + 60) / 60.0f; }

Transform soldierFrame(Vec2 position) {
    return Transform(position, Vec2(soldierFrameWidth, soldierFrameHeight), Vec2(0.5f, 1));
}

// The body, the attack box on the facing (left) side; every soldier starts facing left.
void addSoldierBoxes(GameObject& s) {
    s.addBodyBox(Transform(s.transform.position, Vec2(bodyWidth, bodyHeight), Vec2(0.5f, 1)), false, true);
    const Vec2 attackAt(s.transform.topLeft().x + attackInset, s.transform.position.y + attackRise);
    s.addAttackBox(Transform(attackAt, Vec2(attackWidth, attackHeight), Vec2(0.5f, 1)), true);
}

const Transform& body(const GameObject& s) { return s.bodyBoxes.front().transform; }
const Transform& playerBody() { return gameWorld->player->bodyBoxes.front().transform; }
float playerX() { return gameWorld->player->transform.position.x; }

template <class S>
void turnSoldierTo(S& s, bool faceRight) {
    s.sprite.face(faceRight);
    const float x = faceRight ? s.transform.bottomRight().x - attackInset : s.transform.topLeft().x + attackInset;
    s.attackBoxes.front().transform.position = Vec2(x, s.transform.position.y + attackRise);
}

template <class S>
bool meleeReach(const S& s) {
    return s.attackBoxes.front().transform.overlaps(playerBody());
}

// Left behind, the soldier is removed without dying; far on the right it waits, only falling. True when
// either leaves the frame to gravity alone.
template <class S>
bool offScreen(S& s) {
    if (s.aggressive) return false;
    if (gameWorld->isLeftOfScreen(body(s))) {
        gameWorld->removeObject(ENEMY, s.id);
        return true;
    }
    return gameWorld->isRightOfScreen(body(s));
}

template <class S>
void layDead(S& s) {
    s.deathTimer -= deltaTime;
    if (s.deathTimer <= 0) gameWorld->removeObject(ENEMY, s.id);
}

// While the player respawns the soldier is startled, while he dies it gloats. True when the frame is taken.
template <class S>
bool reactToPlayerFate(S& s) {
    if (playerRespawning) {
        if (std::rand() % 2 == 1) s.sprite.request(SOLDIER_STARTLED);
    } else if (playerDying) {
        if (std::rand() % 4 == 1) s.sprite.request(SOLDIER_POSE_B);
    } else {
        return false;
    }
    s.velocity.x = 0;
    return true;
}

template <class S>
void startKnife(S& s) {
    s.sprite.request(SOLDIER_KNIFE);
    s.knifePending = true;
    s.knifeTimer = knifeDuration;
    s.velocity.x = 0;
}

// Counts the knife attack down; true in the frame the blade strikes.
template <class S>
bool countKnifeDown(S& s) {
    s.knifeTimer -= deltaTime;
    if (!s.knifePending || s.knifeTimer > knifeStrikesAt) return false;
    s.knifePending = false;
    new EnemyKnife(s.attackBoxes.front().transform);
    sound->panChannel(sound->playSound(soundChunks[SFX_KNIFE_SLASH]), screenPan(s.transform));
    return true;
}

// After a knife attack or a startled pause the rebel and the elite back off for a second or so.
template <class S>
void knifeThenRetreat(S& s) {
    countKnifeDown(s);
    if (s.knifeTimer > 0) return;
    s.retreatTimer = retreatRoll();
    s.keepDistance = keepDistanceRoll();
}

template <class S>
void startThrow(S& s) {
    s.sprite.request(SOLDIER_THROW);
    s.grenadeTimer = throwDuration;
    s.grenadePending = true;
}

template <class S>
void countThrowDown(S& s) {
    s.grenadeTimer -= deltaTime;
    if (!s.grenadePending || s.grenadeTimer > grenadeLeavesAt) return;
    const bool right = s.sprite.facingRight();
    const float x = s.transform.position.x + (right ? -grenadeBehind : grenadeBehind);
    new EnemyGrenade(Vec2(x, s.transform.position.y + s.transform.size.y - grenadeBelowTop), right ? 'R' : 'L');
    s.grenadePending = false;
}

template <class S>
void turnWithAnimation(S& s, bool faceRight) {
    s.sprite.request(SOLDIER_TURN);
    s.turnTo(faceRight);
}

// The rebel's and the elite's walk: towards the player until keepDistance, away while retreating.
// `retreatsRight` says whether a running retreat timer moves a soldier whose player is on its left.
template <class S>
void approachOrRetreat(S& s, bool retreatsRight) {
    const float sx = s.transform.position.x, px = playerX();
    const bool right = s.sprite.facingRight();
    if (px < sx) {
        if (retreatsRight) {
            if (!right) turnWithAnimation(s, true);
            s.velocity.x = walkSpeed;
            s.retreatTimer -= deltaTime;
            return;
        }
        if (right) turnWithAnimation(s, false);
        const bool walk = sx - px > static_cast<float>(s.keepDistance);
        s.sprite.request(walk ? SOLDIER_WALK : SOLDIER_IDLE);
        s.velocity.x = walk ? -walkSpeed : 0;
        return;
    }
    if (s.retreatTimer > 0) {
        if (right) turnWithAnimation(s, false);
        s.sprite.request(SOLDIER_WALK);
        s.velocity.x = -walkSpeed;
        s.retreatTimer -= deltaTime;
        return;
    }
    if (!right) turnWithAnimation(s, true);
    // Without aggression a soldier never walks after a player who has passed it.
    const bool walk = s.aggressive && px - sx > static_cast<float>(s.keepDistance);
    s.sprite.request(walk ? SOLDIER_WALK : SOLDIER_IDLE);
    s.velocity.x = walk ? walkSpeed : 0;
}

template <class S>
void fall(S& s) {
    soldierRules::fall(s.velocity, s.grounded);
}

template <class S>
void takeHit(S& s, int kind, bool crouched) {
    if (!soldierRules::killingHit(kind)) return;
    s.deathTimer = deathDuration;
    if (crouched)
        s.sprite.request(SOLDIER_DIE_CROUCHED);
    else
        s.sprite.request(kind == SHOT_HIT ? SOLDIER_DIE_SHOT : SOLDIER_DIE_BLAST);
    s.die();
}

// Only a standing soldier hops at walls, and a crouched one dies crouched.
template <class S>
void meet(S& s, int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox, bool standing) {
    if (kind == STATIC_BOX)
        soldierRules::meetStaticBox(s.velocity, s.grounded, movingBox, startBox, otherBox, standing);
    else
        takeHit(s, kind, !standing);
}

template <class S>
void stopBody(S& s) {
    s.bodyBoxes.front().active = false;
    s.attackBoxes.front().active = false;
    s.dead = true;
    s.velocity = Vec2(0, 0);
}

void deathCry(const GameObject& soldier) {
    const SoundId cry = std::rand() % 2 == 1 ? SFX_SOLDIER_DEATH1 : SFX_SOLDIER_DEATH2;
    sound->panChannel(sound->playSound(soundChunks[cry]), screenPan(soldier.transform));
}

bool arenaAggression(bool aggressive) { return aggressive || currentScene == SURVIVAL; }

// One soldier in two starts with a short idle spell.
float idleCoin() { return std::rand() % 2 == 1 ? static_cast<float>(std::rand() % 60 + 30) / 60.0f : 0; }

template <class S>
void enlist(S& s, int& liveCount) {
    addSoldierBoxes(s);
    gameWorld->addObject(ENEMY, &s);
    ++liveCount;
}

// False when the soldier only falls this frame: waiting off screen, or left behind.
template <class S>
bool onDuty(S& s) {
    if (!offScreen(s)) return true;
    fall(s);
    return false;
}

// The rebel's and the elite's first activities: a knife attack under way, the air, an idle spell. True when
// one of them takes the frame.
template <class S>
bool busy(S& s) {
    if (s.knifeTimer > 0) {
        knifeThenRetreat(s);
        return true;
    }
    // No decision in the air.
    if (!s.grounded) return true;
    if (s.idleTimer <= 0) return false;
    s.sprite.request(SOLDIER_IDLE);
    s.velocity.x = 0;
    s.idleTimer -= deltaTime;
    return true;
}

}  // namespace

RebelSoldier::RebelSoldier(Vec2 position, bool noRetreat, bool aggressive)
    : GameObject(soldierFrame(position)),
      noRetreat(noRetreat),
      sprite(id, &transform, textures[TEX_SOLDIER], soldierFrameWidth, soldierFrameHeight),
      aggressive(arenaAggression(aggressive)) {
    thinkCooldown = static_cast<float>(std::rand() % 80) / 60.0f;
    keepDistance = keepDistanceRoll();
    idleTimer = idleCoin();
    enlist(*this, rebelSoldierCount);
}

RebelSoldier::~RebelSoldier() { --rebelSoldierCount; }

void RebelSoldier::turnTo(bool faceRight) { turnSoldierTo(*this, faceRight); }

void RebelSoldier::die() {
    stopBody(*this);
    deathCry(*this);
}

void RebelSoldier::update() {
    if (!onDuty(*this)) return;
    if (dead)
        layDead(*this);
    else if (!reactToPlayerFate(*this))
        act();
    if (thinkCooldown > 0) thinkCooldown -= deltaTime;
    if (approachTimer > 0) {
        approachTimer -= deltaTime;
        if (approachTimer <= 0) keepDistance = keepDistanceRoll();
    }
    fall(*this);
}

void RebelSoldier::act() {
    if (busy(*this)) return;
    if (grenadeTimer > 0) {
        countThrowDown(*this);
    } else if (retreatTimer <= 0 && meleeReach(*this)) {
        if (std::rand() % 3 <= 1) {
            startKnife(*this);
        } else {
            // A pause with no strike; its end starts a retreat.
            sprite.request(SOLDIER_STARTLED);
            knifeTimer = startledPause;
            velocity.x = 0;
        }
    } else {
        approachOrRetreat(*this, retreatTimer > 0 && !noRetreat);
        think();
    }
}

// Only a throw raises the cooldown, so a soldier standing still rolls every frame until a roll changes it.
void RebelSoldier::think() {
    if (velocity.x != 0 || thinkCooldown > 0) return;
    const int r = std::rand() % 5;
    if (r == 2) {
        keepDistance = 0;
        approachTimer = randomUnit() + 1;
    } else if (r == 3 && !noRetreat) {
        retreatTimer = retreatRoll();
        keepDistance = keepDistanceRoll();
    } else if (r == 4) {
        idleTimer = idleSpell;
    } else if (gameWorld->isBetweenScreenEdges(body(*this))) {
        startThrow(*this);
        thinkCooldown = throwCooldown;
    }
}

void RebelSoldier::onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) {
    meet(*this, kind, movingBox, startBox, otherBox, true);
}

EliteSoldier::EliteSoldier(Vec2 position, int dropType, bool aggressive)
    : GameObject(soldierFrame(position)),
      dropType(dropType),
      sprite(id, &transform, textures[TEX_SOLDIER_ELITE], soldierFrameWidth, soldierFrameHeight),
      aggressive(arenaAggression(aggressive)) {
    keepDistance = keepDistanceRoll();
    idleTimer = idleCoin();
    enlist(*this, eliteSoldierCount);
}

EliteSoldier::~EliteSoldier() { --eliteSoldierCount; }

void EliteSoldier::turnTo(bool faceRight) { turnSoldierTo(*this, faceRight); }

void EliteSoldier::die() {
    stopBody(*this);
    dropPickup(dropType, transform.position);
    deathCry(*this);
}

void EliteSoldier::update() {
    if (!onDuty(*this)) return;
    if (dead)
        layDead(*this);
    else if (!reactToPlayerFate(*this))
        act();
    fall(*this);
}

void EliteSoldier::act() {
    if (busy(*this)) return;
    if (retreatTimer <= 0 && meleeReach(*this)) {
        startKnife(*this);
    } else {
        approachOrRetreat(*this, retreatTimer > 0);
        think();
    }
}

// No cooldown: an elite standing still rolls every frame.
void EliteSoldier::think() {
    if (velocity.x != 0) return;
    const int r = std::rand() % 5;
    if (r == 3) {
        retreatTimer = retreatRoll();
        keepDistance = keepDistanceRoll();
    } else if (r == 4) {
        idleTimer = idleSpell;
    } else {
        keepDistance = closeInDistance;
    }
}

void EliteSoldier::onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) {
    meet(*this, kind, movingBox, startBox, otherBox, true);
}

SpecialSoldier::SpecialSoldier(Vec2 position, bool ambusher, bool aggressive)
    : GameObject(soldierFrame(position)),
      ambusher(ambusher),
      sprite(id, &transform, textures[TEX_SOLDIER_RED], soldierFrameWidth, soldierFrameHeight),
      aggressive(arenaAggression(aggressive)) {
    keepDistance = specialKeepDistanceRoll();
    enlist(*this, specialSoldierCount);
}

SpecialSoldier::~SpecialSoldier() { --specialSoldierCount; }

void SpecialSoldier::turnTo(bool faceRight) { turnSoldierTo(*this, faceRight); }

void SpecialSoldier::die() {
    stopBody(*this);
    deathCry(*this);
}

bool SpecialSoldier::playerShotNear() const {
    for (const auto& [shotId, shot] : gameWorld->objects[PLAYER_SHOT])
        if (length(shot->transform.position - transform.position) < shotNearDistance) return true;
    return false;
}

// The body shrinks to the feet at once, so bullets pass over; standing follows the transition.
void SpecialSoldier::crouch() {
    crouchTimer = crouchTransition;
    sprite.request(SOLDIER_CROUCH);
    bodyBoxes.front().transform.size = Vec2(bodyWidth, crouchedBodyHeight);
    velocity.x = 0;
}

void SpecialSoldier::standUp() {
    standUpTimer = crouchTransition;
    sprite.request(SOLDIER_STAND_UP);
    bodyBoxes.front().transform.size = Vec2(bodyWidth, bodyHeight);
    velocity.x = 0;
}

void SpecialSoldier::crawl() {
    const bool right = sprite.facingRight();
    velocity.x = right ? crawlSpeed : -crawlSpeed;
    sprite.request(SOLDIER_CRAWL);
    if (!ambusher) return;
    // An ambusher keeps facing the player, without a turn.
    const bool playerLeft = playerX() < transform.position.x;
    if (playerLeft == right) turnTo(!playerLeft);
}

void SpecialSoldier::think() {
    sprite.request(SOLDIER_IDLE);
    velocity.x = 0;
    if (thinkCooldown > 0) return;
    const int a = std::rand();
    if (a % 3 == 0 && gameWorld->isBetweenScreenEdges(body(*this))) {
        startThrow(*this);
        thinkCooldown = 2 * randomUnit() + 1.6666666666666667f;
        keepDistance = specialKeepDistanceRoll();
    } else if (a % 3 == 2) {
        keepDistance = closeInDistance;
    }
}

void SpecialSoldier::update() {
    if (!onDuty(*this)) return;
    if (dead) {
        layDead(*this);
    } else if (standUpTimer > 0) {
        standUpTimer -= deltaTime;
        if (standUpTimer <= 0) standing = true;
    } else if (crouchTimer > 0) {
        crouchTimer -= deltaTime;
        if (crouchTimer <= 0) standing = false;
    } else if (knifeTimer > 0) {
        if (countKnifeDown(*this)) keepDistance = specialKeepDistanceRoll();
    } else if (grenadeTimer > 0) {
        countThrowDown(*this);
    } else if (!standing) {
        if (meleeReach(*this) || (!playerShotNear() && !ambusher))
            standUp();
        else
            crawl();
    } else if (grounded) {
        const float sx = transform.position.x, px = playerX();
        const bool playerLeft = px < sx;
        if (playerDying) {
            if (std::rand() % 4 == 1) sprite.request(SOLDIER_POSE_B);
            velocity.x = 0;
        } else if (meleeReach(*this)) {
            startKnife(*this);
        } else if (playerShotNear() || ambusher) {
            crouch();
        } else if (sprite.facingRight() == playerLeft) {
            turnWithAnimation(*this, !playerLeft);
            velocity.x = 0;
        } else if (std::fabs(sx - px) > static_cast<float>(keepDistance)) {
            if (velocity.x == 0) sprite.request(SOLDIER_WALK);
            velocity.x = playerLeft ? -walkSpeed : walkSpeed;
        } else {
            think();
        }
    }
    if (thinkCooldown > 0) thinkCooldown -= deltaTime;
    fall(*this);
}

void SpecialSoldier::onCollision(int kind, Transform& movingBox, const Transform& startBox,
                                 const CollisionBox& otherBox) {
    meet(*this, kind, movingBox, startBox, otherBox, standing);
}

EnemyKnife::EnemyKnife(const Transform& strike) : GameObject(strike) {
    addAttackBox(true);
    gameWorld->addObject(ENEMY_SHOT, this);
}

void EnemyKnife::update() {
    if (life <= 0)
        gameWorld->removeObject(ENEMY_SHOT, id);
    else
        life -= deltaTime;
}

void EnemyKnife::onCollision(int kind, Transform&, const Transform&, const CollisionBox&) {
    if (kind == PLAYER_CONTACT) playerHit = true;
}
