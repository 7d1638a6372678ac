// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kit/Files.h"

#include <span>
#include <vector>

// Adds `part` times `gain` into `into` from sample `at`. With `wrap`, what runs past the end comes back
// in at the start, so a loop's tails cross its seam the way they would when it plays again.
void mixAt(std::vector<float>& into, std::span<const float> part, long at, float gain, bool wrap);

// Scales every channel by one factor so the largest sample is exactly `peak`; silence stays silence.
void normalise(std::span<std::vector<float>* const> channels, float peak);

// Cuts `samples` to `length` and cross-fades what lay beyond into the start: played in a loop, the
// last sample then continues into the first, whatever the sound.
void foldLoop(std::vector<float>& samples, long length);

// A look-ahead peak limiter: wherever a sample would pass `ceiling`, the gain has already fallen to what
// that sample needs, along a 2 ms ramp before it, and it comes back up over some 10 ms after, so only
// the loudest few milliseconds of a sound are turned down. Nothing passes the ceiling.
void limitPeaks(std::vector<float>& samples, float ceiling);

// Linear fade to zero over the last `seconds`.
void fadeOut(std::vector<float>& samples, double seconds);

// The A-weighted level of the loudest `window` seconds, in dB of full scale (a full-scale 1 kHz sine
// reads -3 dB): how loud a short sound is heard. Power is averaged over both channels; a sound shorter
// than the window counts as padded with silence, so a click does not rate as loud as a held tone.
double loudness(const Audio& audio, double window = 0.1);

inline long samplesOf(double seconds) { return static_cast<long>(seconds * Audio::sampleRate + 0.5); }
