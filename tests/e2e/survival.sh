#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A survival run in the real game: the player stands still in the arena and falls to the first waves; the
# retry screen comes up, SUBMIT CURRENT SCORE and three confirms store "AAA" with the time survived in the
# survival table of data.zelk, and after a restart the SURVIVAL board shows that row where an empty board
# shows nothing. Nothing is printed on the way.
set -euo pipefail
name=survival
source "$(dirname "$0")/lib/xgame.bash" import convert compare

for picture in gameover leaderboard1 leaderboard2; do
  [ -e "$KORVAXE_SOURCE_DIR/assets/textures/$picture.bmp" ] ||
    { echo "$name: skipped, $picture.bmp has not been generated"; exit $skip; }
done

# A pixel as "r,g,b" in 0..255, whatever the file's format.
pixel() { convert "$1" -format "%[fx:round(255*p{$2,$3}.r)],%[fx:round(255*p{$2,$3}.g)],%[fx:round(255*p{$2,$3}.b)] " info:; }
# Points of a screen picture that neither the texts nor the menu's window cover, in picture pixels; picture
# pixel (x, y) is centred on window pixel (3x + 1, 3y - 8) in the first window size.
expected_points() { local file=$1; shift; for p in "$@"; do set -- $p; pixel "$file" "$1" "$2"; done; }
retry_points=("100 35" "20 130" "150 200")
victory_points=("12 20" "290 20" "12 215" "290 215")
retry_pixels=$(expected_points "$KORVAXE_SOURCE_DIR/assets/textures/gameover.bmp" "${retry_points[@]}")
victory_pixels=$(expected_points "$KORVAXE_SOURCE_DIR/assets/textures/leaderboard1.bmp" "${victory_points[@]}")

# showing PIXELS POINT...: the window shows those pixels at those picture points.
showing() {
  local want=$1 seen shot="$work/shot.png"
  shift
  import -window "$window" "$shot" 2>/dev/null || return 1
  seen=$(for p in "$@"; do set -- $p; pixel "$shot" $((3 * $1 + 1)) $((3 * $2 - 8)); done)
  [ "$seen" = "$want" ]
}

wait_for() {
  local what=$1 seconds=$2 want=$3
  shift 3
  for _ in $(seq $((2 * seconds))); do
    kill -0 "$game" 2>/dev/null || fail "the game exited while waiting for the $what"
    showing "$want" "$@" && return
    sleep 0.5
  done
  fail "no $what within $seconds s"
}

start_game
sleep 1
xdotool windowfocus --sync "$window"
press Return Return Down Down Return  # title, PLAY, SURVIVAL
sleep 2
showing "$retry_pixels" "${retry_points[@]}" && fail "the retry screen showed at the start of the run"
# One life: the soldiers of the first waves bring the player down within a minute.
wait_for "retry screen" 60 "$retry_pixels" "${retry_points[@]}"
sleep 1.5                             # the fade from black is over
press Down Return                     # SUBMIT CURRENT SCORE
wait_for "name entry" 10 "$victory_pixels" "${victory_points[@]}"
sleep 1.5
press z z z                           # the three letters, each "A"
sleep 1
data="$work/assets/data/data.zelk"
[ -e "$data" ] || fail "the submitted run wrote no data.zelk"
[ "$(stat -c %s "$data")" -eq 324 ] || fail "data.zelk is $(stat -c %s "$data") bytes"
[ "$(od -An -j240 -N4 -tx1 "$data" | tr -d ' ')" = 41414100 ] ||
  fail "table 3 starts with $(od -An -j240 -N8 -tx1 "$data")"
[ "$(head -c 4 "$data" | od -An -tx1 | tr -d ' ')" = 4e554c00 ] || fail "table 0 changed: $(head -c 8 "$data" | od -An -tx1)"
seconds=$(od -An -j244 -N4 -tf4 "$data" | tr -d ' ')
awk -v s="$seconds" 'BEGIN { exit !(s > 1 && s < 120) }' || fail "the stored time is $seconds s"
[ "$(tail -c 4 "$data" | od -An -tx1 | tr -d ' ')" = 00000000 ] ||
  fail "a run under two minutes earned medals $(tail -c 4 "$data" | od -An -tx1)"
press Return                          # back to the main menu
press Down Down Down Down Return      # QUIT
wait_for_exit
[ "${status:-}" = 0 ] || fail "the game did not quit cleanly after the submission (status '${status:-running}')"
[ ! -s "$work/game.out" ] || fail "the game printed: $(head -3 "$work/game.out")"

# A new start reads the file: the SURVIVAL board shows the row, the still empty classic board nothing.
start_game
sleep 1
xdotool windowfocus --sync "$window"
press Return Down Return Down Down Down Return  # title, LEADERBOARDS, SURVIVAL
sleep 1
import -window "$window" "$work/survival.png"
press Return                                     # back to the main menu
press Down Return Return                         # LEADERBOARDS, LEVEL 1 - CLASSIC MODE
sleep 1
import -window "$window" "$work/classic.png"
# The first row's band, below both boards' titles: only the survival board has ink there.
band=912x40+0+150
differing=$(compare -metric AE -crop "$band" "$work/survival.png" "$work/classic.png" null: 2>&1 || true)
[ "${differing%% *}" -gt 200 ] 2>/dev/null ||
  fail "the survival board's first row differs from the empty classic board by $differing pixels"
echo "$name: survived $seconds s standing still; AAA on disk and on the SURVIVAL board after a restart"
