// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

extern float fpsCap;     // frames per second; 0 or less switches the limiter off
extern float timeScale;  // multiplies every frame's deltaTime (0 while paused)
extern float deltaTime;  // seconds of game time the coming frame simulates

// A stall (a dragged window, a suspended machine) must not become one giant step in which bodies tunnel
// through floors: no frame simulates more than this, frames longer than it run slower than real time. It is
// the longest step the limiter writes, and so the longest a recorded run can hold.
inline constexpr uint64_t longestFrameMs = 50;
inline constexpr float longestStep = static_cast<float>(longestFrameMs) / 1000.0f;
// The part of a millisecond the limiter's whole-millisecond sleeps still owe; carried into the next sleep so
// that frames average the budget exactly (16 ms sleeps alone would run at 62 a second).
extern double sleepCarryMs;

// Where the limiter reads the time and how it sleeps; the game uses SDL's, tests a fake one.
struct FrameClock {
    uint64_t (*ticks)();  // milliseconds
    void (*delay)(uint32_t milliseconds);
};

extern const FrameClock sdlClock;
// Where each frame reads the clock the game sees (SDL's; a test's fake one), and what it read: taken once at
// the frame's start, so that everything in the frame agrees on the time and a recorded run can answer it.
extern FrameClock gameClock;
extern uint64_t frameTicks;  // milliseconds

// 1000 / fpsCap; no budget (0) when the limiter is off.
float frameBudgetMs();
// Called at the end of each frame with the ticks taken at its start: sleeps out the rest of the budget and
// sets deltaTime for the next frame.
void limitFrame(uint64_t frameStart, const FrameClock& clock = sdlClock);
// A still screen's wait ends after this at the latest: what comes without input (a pad plugged in) is seen
// within it.
inline constexpr uint64_t longestStillWaitMs = 250;
// Sleeps until the frame has lasted lengthMs, then sets deltaTime to what it lasted (up to longestStep); the
// frame grid starts anew. A replay so keeps the pace of the run it plays, whose still frames stood apart.
void limitFrameTo(uint64_t frameStart, uint64_t lengthMs, const FrameClock& clock = sdlClock);
void waitForEvent(uint32_t milliseconds);  // SDL's: returns early when an event is queued, and leaves it there
// The desktop loop's limiter after a still frame (one that showed nothing new on a screen where nothing in
// play depends on the length of a step: a menu, a pause). Rather than sleep to the next frame's time it waits
// for input, up to longestStillWaitMs or nextScreenChange, whichever comes first; so an idle menu runs a few
// frames a second, a blink still comes on time, and a key is seen at the next frame's time as ever. A frame is
// never run before its time, so a stream of events runs no more of them than the cap. deltaTime is the time
// waited, up to longestStep.
void limitStillFrame(uint64_t frameStart, const FrameClock& clock = sdlClock,
                     void (*waitForInput)(uint32_t milliseconds) = waitForEvent);
// When the screen next changes by itself, in ticks of the frame clock: each frame starts with never, and what
// changes the picture by the clock (a blinking text) brings it forward to its next change.
extern uint64_t nextScreenChange;
void screenChangesAt(uint64_t ticks);
// Where the browser calls the loop once for each animation frame, instead of the limiter's sleep: whether a
// frame is due at now (ms). Frames are due on an even grid of frameBudgetMs(), kept in nextFrameAt, give or
// take a quarter of a frame for the animation frames' jitter: a 60 Hz screen runs a frame for each of its
// own, a 144 Hz one skips those in between, and both run fpsCap frames a second. A loop that fell a whole
// frame behind starts the grid anew.
bool frameDueAt(double now, double& nextFrameAt);
