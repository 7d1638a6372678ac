// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>

// Players scripted by keys alone, shared by the whole-run tests and the benchmarks: they send real key events
// through SDL's queue, so the game's own poll reads them as it reads a keyboard.

// A key event as SDL sends it, queued for the next poll.
void pushKeyEvent(int scancode, bool down, bool repeat = false);

// The keys a scripted player holds, sent to the game only when they change.
class HeldKeys {
public:
    void hold(int scancode, bool down);
    void releaseAll();

private:
    std::map<int, bool> held;
};

// A helicopter within 200 units of x, near enough to aim up at.
bool helicopterNear(float x);

// The player who wins Level 1, classic or hard: runs right and fires all the time, jumps every second to get
// over the rocks and onto the steps, throws a grenade every three seconds for the soldiers up on the houses,
// aims up while a helicopter is near and, once the machine has risen, comes down from the platforms and stands
// on the floor before it, shooting. Where he gets to is up to the level; the collider overlay's mode keeps him
// alive.
class Level1Player {
public:
    // The seed of both random sources the run is played with.
    static constexpr unsigned seed = 11;
    // Every ten seconds of the run he lets go of everything for two, for what is flying about to die down.
    static constexpr int restFrames = 120;

    // Holds the keys of `frame`, counted from the level's first.
    void holdKeys(int frame);
    // Whether he rests after `frame`; if so he has let go of every key, and the caller steps restFrames frames.
    bool restsAfter(int frame);

    HeldKeys keys;
};
