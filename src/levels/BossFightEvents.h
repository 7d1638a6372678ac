// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "world/GameObject.h"

// The triggers that bring the levels' big fights: the helicopter from above the view, and the final machine
// on its platform. Like every trigger, each registers under EVENT with one body box over its area, answers
// only the player's touch, and acts once.

// Locks the view (or not) and sends a helicopter 50 right of the trigger and 300 up, over the view.
class VantorFightEvent : public GameObject {
public:
    VantorFightEvent(const Transform& area, bool lockCamera, bool flipped, float speed);

    void onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) override;

    bool lockCamera;
    bool flipped;
    float speed;

protected:
    // Whether the helicopter's fall frees the view: a fight that holds the view lets it go again.
    virtual bool unlocksCamera() const { return lockCamera; }
};

// The hard variant's helicopter always frees the view when it falls.
class VantorFightEventHard : public VantorFightEvent {
public:
    using VantorFightEvent::VantorFightEvent;

protected:
    bool unlocksCamera() const override { return true; }
};

// The beach fight: its helicopter frees the view too, and bazooka soldiers come from behind the player while
// he is on the beach, from the level's load on, whether or not the fight has started.
class BeachVantorFightEvent : public VantorFightEvent {
public:
    BeachVantorFightEvent(const Transform& area, bool lockCamera, bool flipped, float speed);

protected:
    bool unlocksCamera() const override { return true; }
};

// Locks the view on the final platform, starts the boss music and raises the machine against the right wall.
class GorvalindEvent : public GameObject {
public:
    explicit GorvalindEvent(const Transform& area);

    void onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) override;

protected:
    virtual void bringBoss(Vec2 at) const;
};

// The same fight against the stronger machine.
class GorvalindEventHard : public GorvalindEvent {
public:
    using GorvalindEvent::GorvalindEvent;

protected:
    void bringBoss(Vec2 at) const override;
};
