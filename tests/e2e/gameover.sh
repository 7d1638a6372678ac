#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Losing Level 1 in the real game: standing still in classic mode, the last life goes in about
# 20 s and the game-over picture comes up; RETRY plays the level again from its start, the second loss
# brings the game-over screen back, RETURN TO MENU leads to the main menu, whose QUIT ends the game. Nothing
# is printed and no result is stored on the way.
set -euo pipefail
name=gameover
source "$(dirname "$0")/lib/xgame.bash" import convert

picture="$KORVAXE_SOURCE_DIR/assets/textures/gameover.bmp"
[ -e "$picture" ] || { echo "$name: skipped, $picture has not been generated"; exit $skip; }

# Points of the game-over picture that no text covers, in picture pixels. The window keeps its first size,
# three times the view, which hides 3 picture rows at the top: picture pixel (x, y) is centred on window
# pixel (3x + 1, 3y - 8).
points=("100 35" "20 130" "150 200")
# A pixel as "r,g,b" in 0..255, whatever the file's format.
pixel() { convert "$1" -format "%[fx:round(255*p{$2,$3}.r)],%[fx:round(255*p{$2,$3}.g)],%[fx:round(255*p{$2,$3}.b)] " info:; }
expected=$(for p in "${points[@]}"; do set -- $p; pixel "$picture" "$1" "$2"; done)

showing_game_over() {
  local seen shot="$work/shot.png"
  import -window "$window" "$shot" 2>/dev/null || return 1
  seen=$(for p in "${points[@]}"; do set -- $p; pixel "$shot" $((3 * $1 + 1)) $((3 * $2 - 8)); done)
  [ "$seen" = "$expected" ]
}

wait_for_game_over() {
  # Each loss takes about 17 s; two waits at most stay inside the test's time limit.
  for _ in $(seq 45); do
    kill -0 "$game" 2>/dev/null || fail "the game exited $1"
    showing_game_over && return
    sleep 1
  done
  fail "no game-over screen within 45 s $1"
}

start_game
sleep 1
xdotool windowfocus --sync "$window"

press Return Return Return Return  # title, PLAY, LEVEL 1, CLASSIC MODE
sleep 2
showing_game_over && fail "the game-over picture showed at the start of the level"
wait_for_game_over "standing still in Level 1"
sleep 1.5                          # the fade from black is over
press Return                       # RETRY
sleep 2
showing_game_over && fail "RETRY left the game-over screen up"
wait_for_game_over "in the retried level"
sleep 1.5
press Down Return                  # RETURN TO MENU
press Down Down Down Down Return   # QUIT on the main menu
wait_for_exit
[ -n "$status" ] || fail "the game was still running 5 s after RETURN TO MENU and QUIT"
[ "$status" -eq 0 ] || fail "the game exited with status $status"
[ ! -s "$work/game.out" ] || fail "the game printed: $(head -3 "$work/game.out")"
[ ! -e "$work/assets/data/data.zelk" ] || fail "a lost run wrote data.zelk"
echo "$name: Level 1 lost twice (the second time after RETRY), then RETURN TO MENU and QUIT, with nothing printed"
