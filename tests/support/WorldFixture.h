// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameHarness.h"

#include "world/GameWorld.h"

#include <functional>
#include <vector>

// Small bodies that answer the collision pass the way the game's own classes do, so the pass can be tested
// on a real world before those classes exist. Each records what it was told.
struct Contact {
    int kind;
    Transform movingBox;
    Transform startBox;
    Transform otherBox;
};

class Recorder : public GameObject {
public:
    explicit Recorder(const Transform& transform) : GameObject(transform) {}

    void onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) override;
    int count(int kind) const;

    std::vector<Contact> contacts;
    // Called after the contact is recorded; may correct the move or remove the object.
    std::function<void(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox)> react;
};

// A walker with the player's body (20 x 38, bottom centre) and the player's response to the level's boxes:
// land on anything, and against solid boxes the ceiling and both wall rules.
class Walker : public Recorder {
public:
    explicit Walker(Vec2 at);

    void update() override;
    void onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) override;

    bool grounded = false;
    bool landed = false;  // grounded in the last collision pass
    float gravity = 350;
};

// A shot with its attack box on its transform, flying at a constant velocity, registered under `category`.
// It removes itself at a screen edge and, when `stopsAtFirstHit`, on its first enemy contact.
class Shot : public Recorder {
public:
    Shot(Vec2 at, Vec2 velocity, int category, bool stopsAtFirstHit = true);
    ~Shot() override;

    void update() override;
    void onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) override;

    int category;
    bool stopsAtFirstHit;
    int updates = 0;
    bool* deleted = nullptr;  // set by the destructor
};

// A target body registered under `category`, optionally removing itself when hit.
class Target : public Recorder {
public:
    Target(const Transform& body, int category, bool diesWhenHit = false);

    void onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) override;

    int category;
    bool diesWhenHit;
};

// Every live object of the category that is a T, in id order.
template <class T>
std::vector<T*> allOf(int category) {
    std::vector<T*> found;
    for (const auto& [id, object] : gameWorld->objects[category])
        if (T* t = dynamic_cast<T*>(object)) found.push_back(t);
    return found;
}

// Every test starts from an empty world with the level camera, its three screen-edge boxes and a 60 Hz step.
class WorldTest : public GameTest {
public:
    // One frame of the level's step with a fixed time step.
    static void step(float seconds = 1.0f / 60.0f);
    static void steps(int count, float seconds = 1.0f / 60.0f);
    // A frame as the game runs it: the level's step, then the animations'.
    static void frame(float seconds = 1.0f / 60.0f);
    static void frames(int count, float seconds = 1.0f / 60.0f);
    static void addBox(float x, float y, float w, float h, bool platform);
    // The walker becomes the world's player.
    static Walker* placePlayer(Vec2 at);

protected:
    void SetUp() override;
    void TearDown() override;
};
