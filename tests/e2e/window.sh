#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game in a private X server: a window titled "Korvaxe" opens, and closing it from the title
# screen (Escape) ends the program with status 0, writing nothing to its data folder. (xdotool
# windowclose destroys the window behind SDL's back instead of asking it to close, and no window manager
# runs here to turn a close button into a request.)
set -euo pipefail
name=window
source "$(dirname "$0")/lib/xgame.bash"

start_game
[ "$(xdotool getwindowname "$window")" = Korvaxe ] || fail "the window is titled '$(xdotool getwindowname "$window")'"
geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
[ "$geometry" = 912x660 ] || fail "the window is $geometry, not 912x660"
sleep 1  # a few frames of the title screen

xdotool windowfocus --sync "$window"
press Escape
wait_for_exit
[ -n "$status" ] || fail "the game was still running 5 s after Escape on the title screen"
[ "$status" -eq 0 ] || fail "the game exited with status $status after Escape on the title screen"
[ -z "$(ls -A "$work/assets/data")" ] || fail "the game wrote to assets/data without being asked: $(ls "$work/assets/data")"
echo "window: the Korvaxe window opened and Escape on the title screen ended the game with status 0"
