// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

// A small hall after Schroeder and Moorer: four damped combs in parallel into two all-passes. The
// right channel takes a little longer delays than the left (`side` 1), so the room spreads wide.
// Adds the room's answer to `send` into `into`. With `wrap` the send is played twice and the second
// lap kept, so a loop's last notes ring on into its own start, as they do when it comes round.
void addRoom(const std::vector<float>& send, std::vector<float>& into, int side, bool wrap);
