// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "audio/engine/Sequencer.h"

// One composed piece per track of the game, each in its own key and tempo.
Song stage1Song();
Song stage2Song();
Song thunderRigSong();
Song survivalSong();
Song mainMenuSong();
Song creditsSong();
Song gameOverSong();
Song stageClearSong();
