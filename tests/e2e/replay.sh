#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game in a private X server: a run recorded with --record, from the title screen into Level 1,
# running and firing among the soldiers, paused, back through the menus and out, replays with --replay
# from its file alone: at the same moment the paused level looks the same to the pixel, a key pressed
# during the replay changes nothing, and the replay ends the game by itself as the run did.
set -euo pipefail
name=replay
source "$(dirname "$0")/lib/xgame.bash" import compare

# Both runs press the same keys at the same times and take their picture at the same time after the window
# appears; the level stays paused for four seconds around it, so the replay's picture falls in the pause
# however the start-up times differ. The replay's keys reach nothing: its Down in the pause menu, which
# would move the highlight, is not in the recording.
play_to_the_pause() {
  local shot=$1 extra=$2
  sleep 1
  xdotool windowfocus --sync "$window"
  press Return Return Return Return  # title, PLAY, LEVEL 1, CLASSIC MODE
  xdotool keydown --window "$window" Right z
  sleep 3
  xdotool keyup --window "$window" Right z
  press Escape $extra
  sleep 1.5
  import -window "$window" "$work/$shot.png"
  sleep 1.5
}

start_game --record run.kvxr
play_to_the_pause recorded ""
press Down Return  # RETURN TO MENU
press Escape Escape # the title screen, then out
wait_for_exit
[ "${status:-running}" = 0 ] || fail "the recorded run did not end by itself (status ${status:-running})"
[ -s "$work/run.kvxr" ] || fail "no recording was written"

start_game --replay run.kvxr
play_to_the_pause replayed Down
sleep 2
wait_for_exit
[ "${status:-running}" = 0 ] || fail "the replay did not end the game by itself (status ${status:-running})"
differ=$(compare -metric AE "$work/recorded.png" "$work/replayed.png" null: 2>&1) || true
[ "$differ" = 0 ] || fail "the paused level differs in $differ pixels between the run and its replay"
grep -q 'the replay ended' "$work/game.out" && fail "the replay ran out of frames before the run's own quit"
echo "replay: the replayed run paused on the same picture and quit by itself, as recorded"
