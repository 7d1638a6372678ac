// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorldFixture.h"

#include "core/FrameTimer.h"
#include "render/AnimationManager.h"
#include "world/StaticBoxRules.h"

// Test objects that note every contact reported to them, and a fixture that runs them in a cleared
// game world without the full frame loop. Recorder stores the contact and then calls the test's
// own react function, if there is one; Walker, Shot and Target record through it first and then
// add their own response. WorldTest steps the world in a fixed order: updates, then collisions,
// then removals.
void Recorder::onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) {
    contacts.push_back({kind, movingBox, startBox, otherBox.transform});
    if (react) react(kind, movingBox, startBox, otherBox);
}

int Recorder::count(int kind) const {
    int n = 0;
    for (const Contact& c : contacts) n += c.kind == kind;
    return n;
}

Walker::Walker(Vec2 at) : Recorder(Transform(at, Vec2(20, 38), Vec2(0.5f, 1))) { addBodyBox(false, true); }

// `grounded` is set again only by a landing contact during the collision pass, so it is saved in
// `landed` and cleared here. A walker that has left its floor thus reads as airborne after one
// step.
void Walker::update() {
    landed = grounded;
    grounded = false;
    velocity.y -= gravity * deltaTime;
}

void Walker::onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) {
    Recorder::onCollision(kind, movingBox, startBox, otherBox);
    const bool edge = kind == RIGHT_SCREEN_EDGE || kind == LEFT_SCREEN_EDGE;
    // Contacts of other kinds are recorded but do not move or stop the walker.
    if (kind != STATIC_BOX && !edge) return;
    if (kind == STATIC_BOX && boxRules::land(movingBox, startBox, otherBox.transform)) {
        grounded = true;
        // Without this, gravity would add to the falling speed on every step spent standing.
        velocity.y = 0;
        return;
    }
    // A platform only carries from above: a walker that did not land on it passes through, with no
    // ceiling or walls.
    if (otherBox.platform) return;
    if (kind == STATIC_BOX && boxRules::ceiling(movingBox, startBox, otherBox.transform)) velocity.y = 0;
    // Screen edges skip the landing and ceiling rules and act as walls only.
    boxRules::wallOnRight(movingBox, startBox, otherBox.transform);
    boxRules::wallOnLeft(movingBox, startBox, otherBox.transform);
}

// Adds itself to the world under its category, so a test only has to construct it.
Shot::Shot(Vec2 at, Vec2 v, int category, bool stopsAtFirstHit)
    : Recorder(Transform(at, Vec2(6, 4), Vec2(0.5f, 0.5f))), category(category), stopsAtFirstHit(stopsAtFirstHit) {
    velocity = v;
    addAttackBox(true);
    gameWorld->addObject(category, this);
}

Shot::~Shot() {
    // A test can watch this flag after the shot itself is gone.
    if (deleted != nullptr) *deleted = true;
}

void Shot::update() { ++updates; }

void Shot::onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) {
    Recorder::onCollision(kind, movingBox, startBox, otherBox);
    // A screen edge always removes the shot; an enemy does so only with stopsAtFirstHit, and
    // otherwise the shot flies on and can record further contacts.
    if (kind == SCREEN_EDGE || (kind == ENEMY_CONTACT && stopsAtFirstHit)) gameWorld->removeObject(category, id);
}

Target::Target(const Transform& body, int category, bool diesWhenHit)
    : Recorder(body), category(category), diesWhenHit(diesWhenHit) {
    addBodyBox(false, true);
    gameWorld->addObject(category, this);
}

void Target::onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) {
    Recorder::onCollision(kind, movingBox, startBox, otherBox);
    // Relies on the order of the contact kinds: every value from SHOT_HIT to EXPLOSION_HIT counts
    // as a hit.
    if (diesWhenHit && kind >= SHOT_HIT && kind <= EXPLOSION_HIT) gameWorld->removeObject(category, id);
}

void WorldTest::SetUp() {
    GameTest::SetUp();
    // Empties the world the title screen was loaded into, then sets the shared globals to fixed
    // values so that no test inherits them from the one before.
    gameWorld->clear();
    camera.position = Vec2(152, 112);
    cameraTarget.position = Vec2(152, 112);
    cameraLocked = false;
    cameraFollowMode = 0;
    playerHit = false;
    deltaTime = 1.0f / 60;
    gameWorld->addScreenEdgeBoxes();
}

void WorldTest::TearDown() { gameWorld->clear(); }

// The step length goes into the global deltaTime, which the objects' updates read, and stays there
// after the call.
void WorldTest::step(float seconds) {
    deltaTime = seconds;
    gameWorld->update();
    gameWorld->resolveCollisions();
    gameWorld->processRemovals();
}

void WorldTest::steps(int count, float seconds) {
    for (int i = 0; i < count; ++i) step(seconds);
}

// A step plus the animations, which step() alone leaves standing still.
void WorldTest::frame(float seconds) {
    step(seconds);
    animationManager.stepAll();
}

void WorldTest::frames(int count, float seconds) {
    for (int i = 0; i < count; ++i) frame(seconds);
}

void WorldTest::addBox(float x, float y, float w, float h, bool platform) {
    gameWorld->addStaticBox(CollisionBox(Transform(x, y, w, h, 0, 1), platform, true));
}

// The player is set directly and not added to a category, so category counts do not include it.
Walker* WorldTest::placePlayer(Vec2 at) {
    Walker* walker = new Walker(at);
    gameWorld->player = walker;
    return walker;
}
