#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game in a private X server: in Level 1, the focus moving to the root window (no window
# manager runs here) opens the pause menu, and coming back does not close it. Proven by what the keys do
# next: Down and Return choose RETURN TO MENU only in the pause menu (in play they crouch and do nothing),
# and two Escapes then reach the title screen and end the game, where in play they would pause and resume.
set -euo pipefail
name=focus
source "$(dirname "$0")/lib/xgame.bash"

start_game
sleep 1
xdotool windowfocus --sync "$window"
press Return Return Return Return  # title, PLAY, LEVEL 1, CLASSIC MODE
sleep 2
xdotool windowfocus --sync "$(xwininfo -root | awk '/Window id:/ {print $4}')"
sleep 0.5
xdotool windowfocus --sync "$window"
sleep 0.5
press Down Return   # RETURN TO MENU
sleep 0.5
press Escape Escape # the title screen, then out
wait_for_exit
[ -n "$status" ] || fail "the game was still running: leaving the window did not pause the level"
[ "$status" -eq 0 ] || fail "the game exited with status $status"
echo "focus: the level paused when the window lost the focus and stayed paused when it came back"
