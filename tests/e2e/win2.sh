#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Winning Level 2 in the real game with the keyboard: a scripted player (invulnerable in the collider
# overlay's mode) runs right, jumps, fires, aims up now and then, throws grenades and turns round for a moment
# every few seconds, through the beach fight, the harbour side and both road blocks, until the outhouse at
# the far end falls, the view fades and the victory screen comes up. Three confirms store "AAA" with the
# run's time in table 2 and the level's medal in data.zelk; after a restart the LEVEL 2 board shows that row
# and the classic board none. Nothing is printed on the way.
set -euo pipefail
name=win2
source "$(dirname "$0")/lib/xgame.bash" import convert compare

for board in leaderboard1 leaderboard2; do
  [ -e "$KORVAXE_SOURCE_DIR/assets/textures/$board.bmp" ] ||
    { echo "$name: skipped, $board.bmp has not been generated"; exit $skip; }
done

source "$(dirname "$0")/lib/winrun.bash"

# Fire five times a second, jump every second, aim up two seconds in four (the helicopters), a grenade every
# three seconds (the balconies, the road blocks). Every five seconds he faces left for two tenths: at the
# end of the street the view stops with the outhouse in it, and a player who ran past it shoots it from
# there.
keys_at() {
  local tick=$1
  if ((tick % 50 == 45)); then key_up Right; key_down Left; fi
  if ((tick % 50 == 47)); then key_up Left; fi
  ((tick % 50 == 0 || tick % 50 == 47)) && key_down Right
  if ((tick % 2 == 0)); then key_down z; else key_up z; fi
  ((tick % 10 == 0)) && key_down x
  ((tick % 10 == 3)) && key_up x
  ((tick % 40 == 20)) && key_down Up
  ((tick % 40 == 0)) && key_up Up
  ((tick % 30 == 15)) && key_down c
  ((tick % 30 == 17)) && key_up c
  return 0
}

win_from_the_title 2 00000100 Return Return Down Return  # title, PLAY, LEVEL 2
# title, LEADERBOARDS, LEVEL 2; then LEADERBOARDS, LEVEL 1 - CLASSIC MODE
expect_row_after_a_restart "Return Down Return Down Down Return" "Down Return Return"
echo "$name: Level 2 won with the keyboard in $seconds s; AAA and the medal on disk and on the board after a restart"
