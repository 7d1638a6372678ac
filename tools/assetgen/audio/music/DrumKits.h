// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "audio/engine/Sequencer.h"

// Each theme plays its own kit, all made the same way (noise for skins and metal, falling sines and
// triangles for bodies), so they differ in character and still sound like one chip.
namespace kits {

// Level 1: a tight rock kit, punchy kick, snappy snare, closed hats and two toms.
DrumKit rock();
// Level 2: a dry street kit, short kick, rim clicks, open hats and a cowbell.
DrumKit street();
// The final boss: deep booming kick, a metal snare that rings, clanking anvils and low toms.
DrumKit foundry();
// Survival: a long sine kick, hand claps and a shaker.
DrumKit electro();
// The menu and the stage-clear fanfare: a bass drum, a rattling field snare and timpani.
DrumKit march();
// Credits and game over: a soft kick, a shaker and a rim.
DrumKit soft();

}
