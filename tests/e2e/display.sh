#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The display choices in the real game: a kept display.txt opens the window at its size with whole-multiple
# scaling on (black around the picture); F10 turns the scaling off (the picture fills the window) and quitting
# keeps that, the size too; a run started with the command line's own choices shows them but changes nothing
# kept.
set -euo pipefail
name=display
source "$(dirname "$0")/lib/xgame.bash" import convert

kept="$work/assets/data/display.txt"
# A pixel as "r,g,b" of the window as shown now.
window_pixel() {
  import -window "$window" "$work/shown.png"
  convert "$work/shown.png" -format "%[fx:round(255*p{$1,$2}.r)],%[fx:round(255*p{$1,$2}.g)],%[fx:round(255*p{$1,$2}.b)]" info:
}
size_of_window() { xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p'; }
quit_from_title() {
  press Escape
  wait_for_exit
  [ "${status:-}" = 0 ] || fail "the game did not quit with status 0 (${status:-still running})"
}

mkdir -p "$work/assets/data"
printf 'integer-scale=1\nwindow=1000x700\n' >"$kept"
start_game
sleep 1
xdotool windowfocus --sync "$window"
[ "$(size_of_window)" = 1000x700 ] || fail "the kept size gave a window of $(size_of_window)"
# Three art pixels a window pixel (912x660) fit in 1000x700, centred: 44 columns of black on the left.
[ "$(window_pixel 10 300)" = 0,0,0 ] || fail "no black frame with scaling kept on: $(window_pixel 10 300)"
press F10
[ "$(window_pixel 10 300)" != 0,0,0 ] || fail "F10 did not turn the scaling off"
quit_from_title
[ "$(cat "$kept")" = $'fullscreen=0\ninteger-scale=0\nwindow=1000x700' ] || fail "display.txt holds: $(cat "$kept")"

before=$(stat -c '%i %Y %s' "$kept")
start_game --window 800x600 --integer-scale
sleep 1
xdotool windowfocus --sync "$window"
[ "$(size_of_window)" = 800x600 ] || fail "--window 800x600 gave a window of $(size_of_window)"
[ "$(window_pixel 10 300)" = 0,0,0 ] || fail "--integer-scale showed no black frame"
quit_from_title
[ "$(stat -c '%i %Y %s' "$kept")" = "$before" ] && [ "$(cat "$kept")" = $'fullscreen=0\ninteger-scale=0\nwindow=1000x700' ] ||
  fail "the command line's choices were kept: $(cat "$kept")"
echo "display: the kept size and scaling came back, F10 was kept, the command line's choices were not"
