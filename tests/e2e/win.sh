#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Winning Level 1 in the real game with the keyboard: a scripted player (invulnerable in the collider
# overlay's mode) runs right, jumps, fires, aims up now and then and throws grenades, through the helicopter,
# the houses and the ramp, until the machine on top falls and the victory screen comes up. Three confirms
# store "AAA" with the run's time and the medal in data.zelk; after a restart the classic board shows that
# row and the hard board none. Nothing is printed on the way.
set -euo pipefail
name=win
source "$(dirname "$0")/lib/xgame.bash" import convert compare

for board in leaderboard1 leaderboard2; do
  [ -e "$KORVAXE_SOURCE_DIR/assets/textures/$board.bmp" ] ||
    { echo "$name: skipped, $board.bmp has not been generated"; exit $skip; }
done

source "$(dirname "$0")/lib/winrun.bash"

# Fire five times a second, jump every second, aim up two seconds in four (the helicopters), a grenade every
# three seconds (the soldiers up on the houses).
keys_at() {
  local tick=$1
  ((tick == 0)) && key_down Right
  if ((tick % 2 == 0)); then key_down z; else key_up z; fi
  ((tick % 10 == 0)) && key_down x
  ((tick % 10 == 3)) && key_up x
  ((tick % 40 == 20)) && key_down Up
  ((tick % 40 == 0)) && key_up Up
  ((tick % 30 == 15)) && key_down c
  ((tick % 30 == 17)) && key_up c
  return 0
}

win_from_the_title 0 01000000 Return Return Return Return  # title, PLAY, LEVEL 1, CLASSIC MODE
# title, LEADERBOARDS, LEVEL 1 - CLASSIC MODE; then LEADERBOARDS, LEVEL 1 - HARD MODE
expect_row_after_a_restart "Return Down Return Return" "Down Return Down Return"
echo "$name: Level 1 won with the keyboard in $seconds s; AAA and the medal on disk and on the board after a restart"
